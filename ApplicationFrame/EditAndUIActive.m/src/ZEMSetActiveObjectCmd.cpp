/*
 * Sets a path as the active path of an editor from a background command that asks for exclusive
 * mode. Normally Activate applies the path; if activation arrives during construction, a second
 * command takes over and can apply it at the end of its own constructor.
 */
#include "ZEMSetActiveObjectCmd.h"

#include "ZEMFrmEditor.h"

ZEMImplementClass(ZEMSetActiveObjectCmd, Component, ZEMCommand, "ApplicationFrame");

ZEMSetActiveObjectCmd::ZEMSetActiveObjectCmd(ZEMFrmEditor* editor, const ZEMPathElement& path)
    : ZEMSetActiveObjectCmd(editor, path, false) {}

ZEMSetActiveObjectCmd::ZEMSetActiveObjectCmd(ZEMFrmEditor* editor, const ZEMPathElement& path, bool retry)
    : ZEMCommand(ZEMString("ZEMSetActiveObjectCmd"), ZEMCommandModeBackground),
      _path(path),
      _editor(editor),
      _retry(retry) {
  // The request below can reach Activate before it returns, and this flag lets Activate tell that
  // case apart.
  _constructing = 1;
  RequestStatusChange(ZEMCommandMsgRequestExclusiveMode);
  _constructing = 0;
  // The retry: the change deferred to the end of the construction.
  if (_activatedWhileConstructing) SetPath();
}

ZEMSetActiveObjectCmd::~ZEMSetActiveObjectCmd() = default;

void ZEMSetActiveObjectCmd::SetPath() {
  if (ZEMFrmEditor* editor = _editor.Get()) {
    ZEMHandle<ZEMFrmEditor> hold(editor);
    editor->SetActivePath(&_path, 1);
  }
  RequestDelayedDestruction();
}

int ZEMSetActiveObjectCmd::Activate(ZEMCommand*, ZEMNotification*) {
  if (IsDestroyed()) return 0;
  ZEMFrmEditor* editor = _editor.Get();
  if (!editor) {
    RequestDelayedDestruction();
    return 0;
  }
  if (!_constructing) {
    SetPath();
    return 0;
  }
  // The second command does not create a third: it notes the activation, and its constructor calls
  // SetPath afterwards.
  if (_retry) {
    _activatedWhileConstructing = true;
    return 0;
  }
  new ZEMSetActiveObjectCmd(editor, _path, true);
  RequestDelayedDestruction();
  return 0;
}
