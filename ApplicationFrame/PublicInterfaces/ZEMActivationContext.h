#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMHandle.h"
#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMCommand;
class ZEMCommandHeader;
class ZEMCommandHeaderList;
class ZEMCommandSelector;
class ZEMFrmEditor;
class ZEMNotification;
class ZEMPathElement;
class ZEMStackableCommandSet;

// The stacked activation mode of one editor. Install keeps the user inside
// one object: a selector of its own ("StackedCS") is current, only the
// headers of the command set stay available, undo is out of reach, and the
// UI activation cannot leave the object (CheckPath) until Dispose. Every
// ZEMActiveObject owns one for its editor and forwards to it.
class ExportedByZEMApplicationFrame ZEMActivationContext : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  explicit ZEMActivationContext(ZEMFrmEditor* editor);
  ~ZEMActivationContext() override;

  // Asked before any change of the active path; non-zero refuses it. While
  // an object is stacked only paths whose deepest UI-activable object is
  // the stacked object, below the same parents, pass. E_FAIL for a null
  // path, -5 for a path without UI-activable object.
  virtual HRESULT CheckPath(ZEMPathElement* path);

  // Stacks the UI-activable object of path, keeping the headers of commands
  // (held with a reference; null locks every header) available; workbench,
  // when not empty, is asked for in the object's workshop. False when an
  // object is stacked already, for a null path, or when the editor refused
  // the path (then the editor is as it was and no event is sent).
  unsigned char Install(ZEMPathElement* path, ZEMStackableCommandSet* commands, const ZEMString& workbench);
  // Back to the selector, path and availability of before Install; false
  // when nothing is stacked.
  unsigned char Dispose();
  // Ends the command that ran before stacking (so that it does not come
  // back over the stacked one) and shows the undo stack again; does not
  // unstack.
  void Cancel();
  unsigned char IsObjectStacked() const { return _stacked; }
  unsigned char IsCancelled() const { return _cancelled; }

  // Once the stacked object's UI activation is complete: the undo stack is
  // hidden.
  void OnPostInstall(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

  // Sent on the editor's callback manager, with the editor as sender, when
  // an object is stacked and when it is unstacked.
  static const char* ObjectStacked();
  static const char* ObjectUnstacked();

  // While stacked: the selector made for the mode, and the path of the
  // stacked object.
  ZEMCommandSelector* GetStackedSelector() const { return _stackedSelector.Get(); }
  ZEMPathElement* GetStackedObjectPath() const { return _stackedPath.get(); }

private:
  // The editor given back its previous selector, path and availability
  // (steps shared by Dispose and a refused Install).
  void Restore();
  // A command in the previous selector that takes the focus from the
  // command running there, then goes.
  void ReplacePreviousCommand();
  void Send(const char* event);

  ZEMHandle<ZEMStackableCommandSet> _commands;
  // The headers this Install locked, and only those: a header locked by
  // someone else before stays locked after Dispose.
  std::vector<ZEMWeakRef<ZEMCommandHeader>> _lockedHeaders;
  ZEMWeakRef<ZEMFrmEditor> _editor;
  ZEMHandle<ZEMPathElement> _savedActivePath;
  ZEMHandle<ZEMPathElement> _stackedPath;
  ZEMWeakRef<ZEMCommandSelector> _previousSelector;
  ZEMWeakRef<ZEMCommand> _previousCommand;
  // Whether a command ran when stacking: it may have ended since.
  unsigned char _hadPreviousCommand = 0;
  ZEMWeakRef<ZEMCommandSelector> _stackedSelector;
  unsigned char _stacked = 0;
  unsigned char _cancelled = 0;
  int _postInstallCookie = 0;
};
