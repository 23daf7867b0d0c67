/*
 * Finds the ReportHeader header and shows one of three check icons on it. SetCheckIcone takes the
 * state: 1 or more gives I_AllCheckKO, -1 gives I_CheckUpdate, 0 and anything below -1 give
 * I_AllCheckOK, and below -1 the header also becomes unavailable.
 */
#include "ZEMCheckIcone.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMCheckIcone, ZEMCommandHeaderWithEditor)
ZEMAfrImplementHeaderResourceFile(ZEMCheckIcone, ZEMCommandHeaderWithEditor, "ZEMCheckIcone")

ZEMCheckIcone::ZEMCheckIcone()
    : ZEMCommandHeaderWithEditor(ZEMString("ReportHeader"), ZEMString("ZEMLieUserView"), ZEMString("ZEMLieReportDlg"),
                                 nullptr, 1) {
  Reset();
}

ZEMCheckIcone::ZEMCheckIcone(ZEMCommandHeader* source) : ZEMCommandHeaderWithEditor(source) { Reset(); }

void ZEMCheckIcone::Reset() {
  // The icon is set while available, then the header waits unavailable.
  BecomeAvailable();
  SetIconName(ZEMString("I_AllCheckOK"), 0);
  BecomeUnavailable();
}

ZEMCheckIcone* ZEMCheckIcone::GetCheckIcone() {
  return dynamic_cast<ZEMCheckIcone*>(GetHeaderFromList(ZEMString("ReportHeader"), 0));
}

void ZEMCheckIcone::SetCheckIcone(int state) {
  BecomeAvailable();
  const char* icon = state > 0 ? "I_AllCheckKO" : state == -1 ? "I_CheckUpdate" : "I_AllCheckOK";
  SetIconName(ZEMString(icon), 0);
  if (state < -1) BecomeUnavailable();
}
