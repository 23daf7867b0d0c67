#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMFrmDialog.h"

class ZEMDlgSelectorList;
class ZEMSpaceCalibration;

// The functions of the 3D mouse's driver, one line each by title: OK (or a
// double click) hands the OK notification to the father, which reads
// GetSelectedFunctionID; Cancel and closing end the dialog. It follows the
// driver's function list while it is open.
class ExportedByZEMApplicationFrame DriverFunctionsListDlg : public ZEMFrmDialog {
  ZEMDeclareClass;

public:
  DriverFunctionsListDlg(ZEMDialog* father, const ZEMString& name);
  ~DriverFunctionsListDlg() override;

  void FillList();
  // The identifier of the single selected line; 0 for none or several.
  int GetSelectedFunctionID() const;
  ZEMDlgSelectorList* GetList() const { return _list; }

  void SyncCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void SelectCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void OKCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CloseCB(ZEMCommand* from, ZEMNotification* notification, void* data);

private:
  ZEMDlgSelectorList* _list = nullptr;
  std::vector<int> _ids;
  ZEMSpaceCalibration* _calibration = nullptr;
  int _callback = 0;
};
