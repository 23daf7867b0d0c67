/*
 * A dialog that lists the functions known to the space calibration and lets the user choose one.
 * _ids runs parallel to the lines of the list, so FillList rebuilds both together and
 * GetSelectedFunctionID turns the selected line into an id. A sync notification refills the list;
 * OK, or activating a line, notifies the father, while cancel or close hides the dialog and
 * schedules its destruction.
 */
#include "DriverFunctionsListDlg.h"

#include "ZEMDlgSelectorList.h"
#include "ZEMKeepAlive.h"
#include "ZEMMsgCatalog.h"
#include "ZEMSpaceCalibration.h"
#include "ZEMSpaceSyncNotification.h"

ZEMImplementClass(DriverFunctionsListDlg, Component, ZEMFrmDialog, "ApplicationFrame");

DriverFunctionsListDlg::DriverFunctionsListDlg(ZEMDialog* father, const ZEMString& name)
    : ZEMFrmDialog(father, name, ZEMDlgWithOKCancelButtons) {
  SetTitle(ZEMGetCatalogMessage("ZEMVRButtonFrame", "DriverFunctionsTitle", ZEMUnicodeString(u"Driver Functions")));
  _list = new ZEMDlgSelectorList(this, ZEMString("ListOfFunctions"));
  _list->SetVisibleTextWidth(15);
  _list->SetVisibleLineCount(20);
  SetAttachment(_list, ZEMDlgAttachAllSides);
  if ((_calibration = ZEMSpaceCalibration::GetInstance())) {
    _callback = AddCallback(_calibration, ZEMSpaceCalibration::SYNC_FUNCTION_LIST_EVENT(),
                            ZEMSubscriberMethodCast(&DriverFunctionsListDlg::SyncCB));
    FillList();
  }
  // OK stays disabled until SelectCB or OKCB runs.
  SetButtonSensitivity(OKButton, ZEMDlgDisable);
  AddAnalyseNotificationCB(_list, _list->GetListSelectNotification()->IsA(),
                           ZEMCommandMethodCast(&DriverFunctionsListDlg::SelectCB));
  AddAnalyseNotificationCB(_list, _list->GetListActivateNotification()->IsA(),
                           ZEMCommandMethodCast(&DriverFunctionsListDlg::OKCB));
  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), ZEMCommandMethodCast(&DriverFunctionsListDlg::OKCB));
  for (ZEMNotification* end : {GetDiaCANCELNotification(), GetWindCloseNotification()})
    AddAnalyseNotificationCB(this, end->IsA(), ZEMCommandMethodCast(&DriverFunctionsListDlg::CloseCB));
  SetVisibility(ZEMDlgShow);
}

DriverFunctionsListDlg::~DriverFunctionsListDlg() {
  // The callback is removed while the calibration is still held, and only then is the reference
  // given back.
  if (_calibration) {
    if (_callback) RemoveCallback(_calibration, _callback);
    _calibration->Release();
  }
}

void DriverFunctionsListDlg::FillList() {
  if (!_calibration || !_list) return;
  _list->SetVisibility(ZEMDlgHide);
  _list->ClearLine();
  _ids.clear();
  for (int i = 1; i <= _calibration->GetFunctionCount(); ++i) {
    int id = 0;
    ZEMUnicodeString title;
    _calibration->GetFunctionData(i, id, title);
    if (id <= 0 || title.IsEmpty()) continue;
    _ids.push_back(id);
    _list->SetLine(title);
  }
  _list->SetVisibility(ZEMDlgShow);
}

int DriverFunctionsListDlg::GetSelectedFunctionID() const {
  // An answer of 0 means no usable selection, which is unambiguous because FillList keeps only ids
  // above 0.
  if (!_list || _list->GetSelectCount() != 1) return 0;
  const int line = _list->GetSelect();
  return line >= 0 && line < static_cast<int>(_ids.size()) ? _ids[static_cast<std::size_t>(line)] : 0;
}

void DriverFunctionsListDlg::SyncCB(const char*, void*, ZEMNotification* notification, void*, int) {
  if (dynamic_cast<ZEMSpaceSyncNotification*>(notification)) FillList();
}

void DriverFunctionsListDlg::SelectCB(ZEMCommand*, ZEMNotification*, void*) { SetButtonSensitivity(OKButton, ZEMDlgEnable); }

void DriverFunctionsListDlg::OKCB(ZEMCommand*, ZEMNotification* notification, void*) {
  // The father may drop the dialog while it handles the notification, so the dialog is kept alive
  // until this method returns. Unlike CloseCB, it neither hides nor destroys the dialog itself.
  ZEMKeepAlive hold(this);
  SetButtonSensitivity(OKButton, ZEMDlgEnable);
  if (ZEMCommand* father = GetFather(); father && notification) SendNotification(father, GetDiaOKNotification());
}

void DriverFunctionsListDlg::CloseCB(ZEMCommand*, ZEMNotification*, void*) {
  SetVisibility(ZEMDlgHide);
  RequestDelayedDestruction();
}
