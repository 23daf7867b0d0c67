/*
 * Ends the UI activation of the current editor's active object when the editor's deactivation site
 * is not the document itself. The command does its work at its first activation and is then
 * finished. The factory registered here creates it in exclusive mode, and the constructor turns
 * the mode it is given into the matching status request.
 */
#include "ZEMFrmDeactivateCommand.h"

#include "ZEMDocument.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmEditor.h"
#include "ZEMIUIActivate.h"
#include "ZEMInPlaceSite.h"
#include "ZEMPathElement.h"

ZEMImplementClass(ZEMFrmDeactivateCommand, Component, ZEMCommand, "ApplicationFrame");

namespace {
ZEMBaseUnknown* fctCreateZEMFrmDeactivateCommand(void*) { return new ZEMFrmDeactivateCommand(ZEMCommandModeExclusive); }
[[maybe_unused]] const int registered =
    ZEMRegisterExternalFactory("fctCreateZEMFrmDeactivateCommand", &fctCreateZEMFrmDeactivateCommand);
}  // namespace

ZEMFrmDeactivateCommand::ZEMFrmDeactivateCommand(int mode) : ZEMCommand(ZEMString("DEACTIVE"), mode) {
  RequestStatusChange(mode == ZEMCommandModeExclusive ? ZEMCommandMsgRequestExclusiveMode
                                                      : ZEMCommandMsgRequestSharedMode);
}

ZEMFrmDeactivateCommand::~ZEMFrmDeactivateCommand() = default;

int ZEMFrmDeactivateCommand::Activate(ZEMCommand*, ZEMNotification*) {
  // One shot, with or without an editor: it never lingers in the tree.
  RequestDelayedDestruction();
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  if (!editor) return 0;
  // Holds the editor across the calls below, UIDeactivate included.
  ZEMHandle<ZEMFrmEditor> hold(editor);
  ZEMInPlaceSite_var site = editor->GetDeactivationSite();
  ZEMDocument* document = editor->GetDocument();
  // Implementations are compared because interface pointers to one object can have different
  // addresses.
  if (site && document && site->GetImpl(0) != static_cast<ZEMBaseUnknown*>(document)->GetImpl(0)) {
    const ZEMPathElement uiActive(editor->GetUIActiveObject());
    // The leaf is the last element; an empty path would give index -1.
    if (uiActive.GetSize() > 0)
      if (ZEMIUIActivate_var activable(uiActive[uiActive.GetSize() - 1]); activable) activable->UIDeactivate();
  }
  return 0;
}

int ZEMFrmDeactivateCommand::Cancel(ZEMCommand*, ZEMNotification*) { return 0; }
