#include "ZEMFrmViewManager.h"

#include "ZEMFrmLayout.h"
#include "ZEMKeepAlive.h"
#include "ZEMNotification.h"
#include "ZEMViewer.h"

ZEMImplementClass(ZEMFrmViewManager, Component, ZEMDlgDialog, "ApplicationFrame");

namespace {
constexpr unsigned long kPanelStyle = 0x1003C00;
}  // namespace

ZEMFrmViewManager::ZEMFrmViewManager(ZEMDialog* parent)
    : ZEMDlgDialog(parent, ZEMString("ViewManagerPanel"), kPanelStyle), _parent(parent) {
  _layout = ZEMFrmLayout::GetCurrentLayout();
  _prefix = ZEMUnicodeString::FromUTF8("Camera");
}

ZEMFrmViewManager::~ZEMFrmViewManager() = default;

void ZEMFrmViewManager::SetVisibility(unsigned long state) { ZEMDlgDialog::SetVisibility(state); }

ZEMString ZEMFrmViewManager::GetResourceFilename(int index) const {
  return index <= 0 ? ZEMString("ZEMFrmViewManager") : ZEMDlgDialog::GetResourceFilename(index - 1);
}

int ZEMFrmViewManager::IsStdCamera(ZEMICamera*) const { return 0; }

ZEMICamera* ZEMFrmViewManager::GetWaitingCamera() { return nullptr; }

void ZEMFrmViewManager::OkCB(ZEMCommand*, ZEMNotification*, void*) {}
void ZEMFrmViewManager::ApplyViewCB(ZEMCommand*, ZEMNotification*, void*) {}
void ZEMFrmViewManager::CloseCB(ZEMCommand*, ZEMNotification*, void*) {}
void ZEMFrmViewManager::ModifyViewCB(ZEMCommand*, ZEMNotification*, void*) {}
void ZEMFrmViewManager::AddViewCB(ZEMCommand*, ZEMNotification*, void*) {}
void ZEMFrmViewManager::DeleteViewCB(ZEMCommand*, ZEMNotification*, void*) {}
void ZEMFrmViewManager::ReverseCB(ZEMCommand*, ZEMNotification*, void*) {}
void ZEMFrmViewManager::PropertiesCB(ZEMCommand*, ZEMNotification*, void*) {}
void ZEMFrmViewManager::SelectViewCB(ZEMCommand*, ZEMNotification*, void*) {}
void ZEMFrmViewManager::ActivateViewCB(ZEMCommand*, ZEMNotification*, void*) {}
void ZEMFrmViewManager::EditViewCB(ZEMCommand*, ZEMNotification*, void*) {}
void ZEMFrmViewManager::EditPrefixCB(ZEMCommand*, ZEMNotification*, void*) {}
void ZEMFrmViewManager::WindowCB(const char*, void*, ZEMNotification*, void*, int) {}
void ZEMFrmViewManager::CameraCB(const char*, void*, ZEMNotification*, void*, int) {}
