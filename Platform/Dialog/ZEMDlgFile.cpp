/*
 * Hides the box in both constructors and takes a choice or a cancel only while it is shown. Cancel
 * leaves the directory as it was. Neither method changes the visibility itself.
 */
#include "ZEMDlgFile.h"

#include "ZEMDlgDiaCANCELNotification.h"
#include "ZEMDlgDiaOKNotification.h"

ZEMImplementClass(ZEMDlgFile, Component, ZEMDlgWindow, Dialog);

ZEMDlgFile::ZEMDlgFile(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgWindow(parent, name, style) {
  SetVisibility(ZEMDlgHide);
}

ZEMDlgFile::ZEMDlgFile(ZEMInteractiveApplication* application, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgWindow(application, name, style) {
  SetVisibility(ZEMDlgHide);
}

ZEMDlgFile::~ZEMDlgFile() {
  if (_ok) _ok->Release();
  if (_cancel) _cancel->Release();
}

ZEMNotification* ZEMDlgFile::GetDiaOKNotification() { return OwnNotification<ZEMDlgDiaOKNotification>(_ok); }

ZEMNotification* ZEMDlgFile::GetDiaCANCELNotification() {
  return OwnNotification<ZEMDlgDiaCANCELNotification>(_cancel);
}

int ZEMDlgFile::UserChoose(const ZEMUnicodeString& directory) {
  if (GetVisibility() != ZEMDlgShow) return 0;
  // Set before Notify so that whoever receives the OK notification reads the new directory.
  _directory = directory;
  Notify(GetDiaOKNotification());
  return 1;
}

int ZEMDlgFile::UserCancel() {
  if (GetVisibility() != ZEMDlgShow) return 0;
  Notify(GetDiaCANCELNotification());
  return 1;
}
