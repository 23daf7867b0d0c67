#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMString.h"

class ZEMCmdContainer;
class ZEMCommandGlobalUndo;
class ZEMDocument;
class ZEMFrmDropSource;
class ZEMFrmDropTarget;
class ZEMPathElement;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIUIActivate);

// An object that can be edited in place (UI-activated) inside a document.
// The editor's active object calls ObjectEdition, then UIActivate or
// UIDeactivate, while it walks a new active path.
class ExportedByZEMApplicationFrame ZEMIUIActivate : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIUIActivate);

public:
  // path runs from the editor's document down to this object. A successful
  // activation makes path the editor's UI-active object
  // (ZEMFrmEditor::SetUIActiveObject); the caller activates nothing deeper
  // when the editor's active path is not path afterwards.
  virtual void UIActivate(ZEMPathElement& path) = 0;
  virtual void UIDeactivate() = 0;
  // The workshop current while the object is UI-active; empty for none.
  virtual ZEMString& GetWorkshop() = 0;
  // The editor's default command while the object is UI-active; empty keeps
  // the editor's own.
  virtual ZEMString& GetDefaultCommand() = 0;
  virtual ZEMCmdContainer* GetContextualMenu() = 0;
  // What stands for the whole edition in the undo stack; null for a plain one.
  virtual ZEMCommandGlobalUndo* GetGlobalUndo() = 0;
  virtual ZEMDocument* GetDocument() = 0;
  virtual void SetDocument(ZEMDocument* document) = 0;
  virtual void SetDropSource(ZEMFrmDropSource* source) = 0;
  virtual ZEMFrmDropSource* GetDropSource() = 0;
  virtual void SetDropTarget(ZEMFrmDropTarget* target) = 0;
  virtual ZEMFrmDropTarget* GetDropTarget() = 0;
  // The activate command hands the selected path over before activating
  // it; the object may change it in place.
  virtual void ChangePathToActivate(ZEMPathElement* path) = 0;
  // 1: the next UIActivate or UIDeactivate is an edition with undo
  // management; 0: a smooth change without it.
  virtual void ObjectEdition(unsigned char withUndo) = 0;
};

using ZEMIUIActivate_var = ZEMHandle<ZEMIUIActivate>;
