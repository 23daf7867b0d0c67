/*
 * Shows the button mapping dialog, one at a time, and stores or drops what was edited in it. The
 * constructor sets a static open flag and builds the dialog around a ZEMVRButtonFrame. OK saves
 * that frame and reloads the dispatcher, cancel or close puts the stored mapping back on the
 * driver, and both finish in End, which restores the drag availability and frees the flag. The
 * destructor clears up the dialog, and the flag too if End has not run.
 */
#include "ZEMSpaceCmdShowMapping.h"

#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMDlgConstants.h"
#include "ZEMDlgDialog.h"
#include "ZEMExternalObject.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"
#include "ZEMSpaceCalibration.h"
#include "ZEMVRButtonConfiguration.h"
#include "ZEMVRButtonDispatcher.h"
#include "ZEMVRButtonFrame.h"

ZEMImplementClass(ZEMSpaceCmdShowMapping, Component, ZEMCommand, "ApplicationFrame");
ZEMDeclareExternalFactory(ZEMSpaceCmdShowMapping);

namespace {
int& DialogOpen() {
  static int open = 0;
  return open;
}

// The stored mapping back on the driver, as the dispatcher gives it.
void PushStoredMapping(int deviceID) {
  // A Reload result of 0 means the dispatcher has done the job. Without a dispatcher, or with any
  // other result, the settings are read here and pushed directly.
  if (ZEMVRButtonDispatcher* dispatcher = ZEMVRButtonDispatcher::GetInstance(); dispatcher && dispatcher->Reload() == 0)
    return;
  ZEMSpaceCalibration* calibration = ZEMSpaceCalibration::GetInstance();
  if (!calibration) return;
  ZEMVRButtonConfiguration stored;
  if (stored.ReadSettings(deviceID)) ZEMVRButtonDispatcher::PushToDriver(calibration, stored);
  calibration->Release();
}
}  // namespace

int ZEMSpaceCmdShowMapping::IsDialogOpen() { return DialogOpen(); }

ZEMSpaceCmdShowMapping::ZEMSpaceCmdShowMapping(void*)
    : ZEMCommand(ZEMString("ShowButtonMapping"), ZEMCommandModeShared) {
  if (DialogOpen()) {
    RequestDelayedDestruction();
    return;
  }
  DialogOpen() = 1;
  // Marks this command as the one that set the flag, so that a second command turned away above
  // does not clear it when destroyed.
  _ownsFlag = 1;
  _application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication());
  // Has to come before the button frame is built, or End would restore the wrong value.
  if (ZEMInteractiveApplication* application = _application.Get())
    _savedDragAvailability = application->GetDragAvailability();
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  ZEMDialog* parent = frame ? frame->GetApplicationDocument() : nullptr;
  auto* dialog = new ZEMDlgDialog(parent, ZEMString("ButtonMappingDialog"), ZEMDlgWithOKCancelButtons);
  dialog->SetFather(this);
  _dialog = dialog;
  auto* buttons = new ZEMVRButtonFrame(dialog, ZEMString("ButtonFrame"), 0x80000);
  _frame = buttons;
  dialog->SetTitle(ZEMGetCatalogMessage("ZEMVRButtonFrame", "Title", ZEMUnicodeString(u"Button Mapping")));
  dialog->SetAttachment(buttons, ZEMDlgAttachAllSides);
  AddAnalyseNotificationCB(dialog, dialog->GetDiaOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMSpaceCmdShowMapping::OKCB));
  for (ZEMNotification* end : {dialog->GetDiaCANCELNotification(), dialog->GetWindCloseNotification()})
    AddAnalyseNotificationCB(dialog, end->IsA(), ZEMCommandMethodCast(&ZEMSpaceCmdShowMapping::CancelCB));
  dialog->SetVisibility(ZEMDlgShow);
}

ZEMSpaceCmdShowMapping::~ZEMSpaceCmdShowMapping() {
  // The callbacks go first: the dialog's destruction is delayed, and until then it must not call
  // into a command that no longer exists.
  if (ZEMDlgDialog* dialog = _dialog.Get(); dialog && !dialog->IsDestroyed()) {
    RemoveAnalyseNotificationCB(dialog);
    dialog->RequestDelayedDestruction();
  }
  if (_ownsFlag) DialogOpen() = 0;
}

int ZEMSpaceCmdShowMapping::Activate(ZEMCommand* from, ZEMNotification* notification) {
  // The availability from before the dialog was saved at construction: the
  // frame has turned it on since.
  if (ZEMInteractiveApplication* application = _application.Get()) application->SetDragAvailability(1);
  return ZEMCommand::Activate(from, notification);
}

void ZEMSpaceCmdShowMapping::End() {
  // Whoever still holds the command, the dialog is over.
  if (_ownsFlag) DialogOpen() = 0;
  // Another command may open its dialog before this one is destroyed; with ownership given up
  // here, the destructor leaves that command's flag alone.
  _ownsFlag = 0;
  if (ZEMInteractiveApplication* application = _application.Get())
    application->SetDragAvailability(_savedDragAvailability);
  if (ZEMDlgDialog* dialog = _dialog.Get()) {
    RemoveAnalyseNotificationCB(dialog);
    // The dialog is only hidden here; its destruction is requested by the destructor.
    dialog->SetVisibility(ZEMDlgHide);
  }
  RequestDelayedDestruction();
}

void ZEMSpaceCmdShowMapping::OKCB(ZEMCommand*, ZEMNotification*, void*) {
  // Saving comes before the reload so that the dispatcher picks up the new mapping.
  if (ZEMVRButtonFrame* frame = _frame.Get()) frame->SaveConfiguration();
  if (ZEMVRButtonDispatcher* dispatcher = ZEMVRButtonDispatcher::GetInstance()) dispatcher->Reload();
  End();
}

void ZEMSpaceCmdShowMapping::CancelCB(ZEMCommand*, ZEMNotification*, void*) {
  // What the frame told the driver goes back to what is stored, with or
  // without a dispatcher.
  ZEMVRButtonFrame* frame = _frame.Get();
  // Device 0 is used when the frame is already gone.
  PushStoredMapping(frame ? frame->GetDeviceID() : 0);
  End();
}
