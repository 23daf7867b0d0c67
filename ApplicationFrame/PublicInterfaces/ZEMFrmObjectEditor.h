#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFrmEditor.h"

// The editor of a document that implements ZEMIDocumentEdit: becoming
// current and stopping being current go through the document, which also
// makes the first window. The first activation makes the document the
// UI-active object.
class ExportedByZEMApplicationFrame ZEMFrmObjectEditor : public ZEMFrmEditor {
  ZEMDeclareClass;

public:
  explicit ZEMFrmObjectEditor(ZEMDocument* document);
  ~ZEMFrmObjectEditor() override;

  // Unless current: the current editor is deactivated, this one made
  // current, and the document told.
  void EditorActivate() override;
  // The document is told, then no editor is current.
  void EditorDeactivate() override;
  ZEMFrmWindow* CreateDefaultWindow() override;
  void* MemoryDraw(unsigned short value, int a, int b) override;
  // The contextual menu of the UI-active object; none here.
  ZEMCmdContainer* GetContextualMenu() override { return nullptr; }
  // The editor's own "EditorMenu".
  virtual ZEMCmdContainer* GetDefaultContextualMenu() { return ZEMFrmEditor::GetContextualMenu(); }
};
