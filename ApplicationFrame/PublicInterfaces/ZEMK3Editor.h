#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"

class ZEMCommandSelectorK3;
class ZEMCommandSelectorTOM;
class ZEMFrmEditor;
class l_ZEMK3Editor;

// An editor's second level of command selection, for a family of module
// commands (the K3 commands): its letter (l_ZEMK3Editor) keeps a K3 selector
// under the editor's selector and a TOM selector under that one. The editor
// makes it on first request (ZEMFrmEditor::GetK3Editor), closes it when it
// closes and destroys it with itself. Its events go out on its own
// callback manager; the frame sends the first three, the other ten are
// named for the modules that use the second level.
class ExportedByZEMApplicationFrame ZEMK3Editor : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  explicit ZEMK3Editor(ZEMFrmEditor* editor);
  ~ZEMK3Editor() override;

  l_ZEMK3Editor* GetLetter() const { return _letter; }
  // Null without a letter or when the editor had no command selector.
  ZEMCommandSelectorK3* GetK3CommandSelector() const;
  ZEMCommandSelectorTOM* GetTOMCommandSelector() const;

  // The K3 selector asks the editor's selector for the focus, exclusively.
  void GrabFocus();
  // Sends DestroyK3Commands.
  void Close();

  // The class factory: never made by name.
  static ZEMBaseUnknown* CreateItself();

  static const char* DestroyK3Commands();
  static const char* DisableK3Commands();
  static const char* EnableK3Commands();
  static const char* K3BeginTransaction();
  static const char* K3Commit();
  static const char* K3DeclineTransaction();
  static const char* K3DoTransaction();
  static const char* K3EndTransaction();
  static const char* K3Redo();
  static const char* K3RequestTransaction();
  static const char* K3Undo();
  static const char* K3Update();
  static const char* K3UpdateUI();

private:
  l_ZEMK3Editor* _letter = nullptr;
};
