#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMCommand;
class ZEMCommandSelectorK3;
class ZEMCommandSelectorTOM;
class ZEMFrmEditor;
class ZEMK3Editor;

// The letter behind ZEMK3Editor. It keeps the K3 commands that are active
// (each once, earliest first): when the running one ends the earliest one
// takes the focus again, and when none is left the level ends (the focus
// goes back to the editor's selector). While the K3 commands are disabled,
// "ZEMK3DefaultCmd" is the editor's default command and the previous one is
// kept to be given back.
class ExportedByZEMApplicationFrame l_ZEMK3Editor : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  explicit l_ZEMK3Editor(ZEMFrmEditor* editor);
  ~l_ZEMK3Editor() override;

  ZEMFrmEditor* GetEditor() const { return _editor.Get(); }
  ZEMCommandSelectorK3* GetK3CommandSelector() const { return _k3Selector.Get(); }
  ZEMCommandSelectorTOM* GetTOMCommandSelector() const { return _tomSelector.Get(); }
  // The envelope, while it lives.
  void SetEnvelope(ZEMK3Editor* envelope) { _envelope = envelope; }
  ZEMK3Editor* GetEnvelope() const { return _envelope; }

  // The active K3 commands that still live, earliest first.
  std::vector<ZEMCommand*> GetActiveK3Commands() const;
  const ZEMString& GetSavedDefaultCommand() const { return _savedDefault; }

private:
  void NoMoreCommandsCB(const char*, void*, ZEMNotification*, void*, int);
  void DisabledCB(const char*, void*, ZEMNotification*, void*, int);
  void EnabledCB(const char*, void*, ZEMNotification*, void*, int);
  void ActivatedCB(const char*, void*, ZEMNotification*, void*, int);
  void CanceledCB(const char*, void*, ZEMNotification*, void*, int);
  void UIActivationCompletedCB(const char*, void*, ZEMNotification*, void*, int);

  void Prune();
  // DestroyK3Commands on the envelope, then the end of the level.
  void EndLevel();
  // The earliest active command asks for the focus, exclusively.
  void ResumeFirst();
  void SaveDefault();

  ZEMWeakRef<ZEMFrmEditor> _editor;
  ZEMWeakRef<ZEMCommandSelectorK3> _k3Selector;
  ZEMWeakRef<ZEMCommandSelectorTOM> _tomSelector;
  int _selectorCallbacks[5] = {0, 0, 0, 0, 0};
  int _uiActivationCallback = 0;
  ZEMString _savedDefault;
  // Whether _savedDefault holds one (the editor may have had none).
  bool _defaultSaved = false;
  std::vector<ZEMWeakRef<ZEMCommand>> _active;
  ZEMK3Editor* _envelope = nullptr;
};
