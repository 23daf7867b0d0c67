#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeaderWithEditor.h"

// The header "ReportHeader" (library "ZEMLieUserView", command
// "ZEMLieReportDlg"), whose icon tells the last check that a module ran:
// made (or copied) unavailable with "I_AllCheckOK"; a module that runs a
// check tells its state through SetCheckIcone.
class ExportedByZEMApplicationFrame ZEMCheckIcone : public ZEMCommandHeaderWithEditor {
  ZEMDeclareClass;

public:
  ZEMCheckIcone();
  ~ZEMCheckIcone() override;

  // The header "ReportHeader" of the current list, found without loading
  // workbenches; null when there is none of this class.
  static ZEMCheckIcone* GetCheckIcone();

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  // Above 0 "I_AllCheckKO", 0 "I_AllCheckOK", -1 "I_CheckUpdate": available;
  // below -1 "I_AllCheckOK" and unavailable.
  void SetCheckIcone(int state);

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMCheckIcone(ZEMCommandHeader* source);

private:
  void Reset();
};
