/*
 * Carries out one window action, named by a text, on the layout that was current when the command
 * was built. The factory picks the text, the constructor stores it with the layout, and Activate
 * compares it with the known actions. After that single activation the command asks for its own
 * delayed destruction.
 */
#include "ZEMFrmWindowCmd.h"

#include "ZEMCommandHeader.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMKeepAlive.h"

ZEMImplementClass(ZEMFrmWindowCmd, Component, ZEMCommand, "ApplicationFrame");

namespace {

// The creation argument is the header's argument text (a ZEMString).
ZEMBaseUnknown* fctCreateZEMFrmWindowCmd(void* argument) {
  // A current argument that is not empty wins over the one passed in, and a null argument ends in
  // an empty text.
  const ZEMString& current = ZEMCommandHeader::GetCurrentArgument();
  const auto* given = static_cast<const ZEMString*>(argument);
  return new ZEMFrmWindowCmd(!current.IsEmpty() ? current : given ? *given : ZEMString(""));
}

[[maybe_unused]] const int registered =
    ZEMRegisterExternalFactory("fctCreateZEMFrmWindowCmd", &fctCreateZEMFrmWindowCmd);

}  // namespace

ZEMFrmWindowCmd::ZEMFrmWindowCmd(const ZEMString& action)
    : ZEMCommand(ZEMString("ZEMFrmWindowCmd"), ZEMCommandModeShared),
      _action(action),
      _layout(ZEMFrmLayout::GetCurrentLayout()) {
  RequestStatusChange(ZEMCommandMsgRequestSharedMode);
}

ZEMFrmWindowCmd::~ZEMFrmWindowCmd() = default;

int ZEMFrmWindowCmd::Activate(ZEMCommand*, ZEMNotification*) {
  ZEMFrmLayout* layout = _layout.Get();
  if (!layout) return 0;
  ZEMKeepAlive holdLayout(layout);
  ZEMFrmWindow* window = layout->GetCurrentWindow();
  _window = window;
  ZEMKeepAlive holdWindow(window);
  const std::string& action = _action.str();
  // These four act on the layout as a whole, so they are tested before the check for a current
  // window. The others do nothing without one, yet the command still ends normally.
  if (action == "CascadeWin") layout->FrmMDICascade(4);
  else if (action == "TileWinH") layout->FrmMDITile(5);
  else if (action == "TileWinV") layout->FrmMDITile(6);
  else if (action == "ArrangeIcon") layout->FrmMDIIconArrange();
  else if (window) {
    if (action == "DeleteWin") window->DeleteWindow();
    else if (action == "NewWindow") layout->SetCurrentWindow(window->DuplicateWindow());
    else if (action == "MaximizeWin") layout->FrmMDIMaximize(window);
    else if (action == "MinimizeWin") layout->FrmMDIMinimize(window);
    else if (action == "RestoreWin") layout->FrmMDIRestore(window);
  }
  _window = nullptr;
  RequestDelayedDestruction();
  return 0;
}
