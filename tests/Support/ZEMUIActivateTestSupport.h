#pragma once
// A UI-activable object for the tests of any module: its activation makes
// the path it is given the current editor's UI-active object, as the
// default behaviour does when its site accepts; its workshop and default
// command are the test's.
#include "ZEMFrmEditor.h"
#include "ZEMIUIActivate.h"
#include "ZEMPathElement.h"
#include "ZEMString.h"

class ZEMTstUIActivable : public ZEMIUIActivate {
public:
  explicit ZEMTstUIActivable(const char* workshop = "", const char* defaultCommand = "")
      : workshop(workshop), defaultCommand(defaultCommand) {}

  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIUIActivate>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  void UIActivate(ZEMPathElement& path) override {
    if (ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor()) editor->SetUIActiveObject(path);
  }
  void UIDeactivate() override {}
  ZEMString& GetWorkshop() override { return workshop; }
  ZEMString& GetDefaultCommand() override { return defaultCommand; }
  ZEMCmdContainer* GetContextualMenu() override { return nullptr; }
  ZEMCommandGlobalUndo* GetGlobalUndo() override { return nullptr; }
  ZEMDocument* GetDocument() override { return document; }
  void SetDocument(ZEMDocument* value) override { document = value; }
  void SetDropSource(ZEMFrmDropSource* value) override { dropSource = value; }
  ZEMFrmDropSource* GetDropSource() override { return dropSource; }
  void SetDropTarget(ZEMFrmDropTarget* value) override { dropTarget = value; }
  ZEMFrmDropTarget* GetDropTarget() override { return dropTarget; }
  void ChangePathToActivate(ZEMPathElement*) override {}
  void ObjectEdition(unsigned char withUndo) override { edition = withUndo; }

  ZEMString workshop;
  ZEMString defaultCommand;
  ZEMDocument* document = nullptr;
  ZEMFrmDropSource* dropSource = nullptr;
  ZEMFrmDropTarget* dropTarget = nullptr;
  unsigned char edition = 1;
};
