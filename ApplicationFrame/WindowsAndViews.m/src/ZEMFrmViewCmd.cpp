/*
 * Runs one named view manipulation in the current window as a shared command. The constructor
 * settles the name, Activate passes it to the window and then waits on the viewer's end-of-action
 * event, and the command ends through Cancel, which does its work once and asks for the object's
 * destruction.
 */
#include "ZEMFrmViewCmd.h"

#include <cstring>

#include "ZEMCommandHeader.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMKeepAlive.h"
#include "ZEMNavigation2DViewer.h"
#include "ZEMNavigation3DViewer.h"

ZEMImplementClass(ZEMFrmViewCmd, Component, ZEMCommand, "ApplicationFrame");

namespace {

ZEMBaseUnknown* fctCreateZEMFrmViewCmd(void* argument) { return new ZEMFrmViewCmd(static_cast<ZEMString*>(argument)); }

[[maybe_unused]] const int registered =
    ZEMRegisterExternalFactory("fctCreateZEMFrmViewCmd", &fctCreateZEMFrmViewCmd);

bool OneOf(const ZEMString& name, std::initializer_list<const char*> names) {
  for (const char* candidate : names)
    if (name.view() == candidate) return true;
  return false;
}

}  // namespace

ZEMFrmViewCmd::ZEMFrmViewCmd(ZEMString* name)
    : ZEMCommand(ZEMString("ZEMFrmViewCmd"), ZEMCommandModeShared), _name(""), _layout(ZEMFrmLayout::GetCurrentLayout()) {
  if (name && !name->IsNull()) _name = *name;
  // The header's current argument is the fallback when the caller gave no name or an empty one.
  if (_name.IsEmpty()) _name = ZEMCommandHeader::GetCurrentArgument();
  if (_name.IsNull()) _name = ZEMString("");
  RequestStatusChange(ZEMCommandMsgRequestSharedMode);
}

ZEMFrmViewCmd::~ZEMFrmViewCmd() = default;

int ZEMFrmViewCmd::Activate(ZEMCommand* from, ZEMNotification* notification) {
  ZEMFrmLayout* layout = _layout.Get();
  ZEMFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  ZEMViewer* viewer = window ? window->GetViewer() : nullptr;
  if (!viewer) return Cancel(from, notification);
  // ExecuteCommand can run other commands and callbacks, so command, window and viewer are held
  // until Activate returns.
  ZEMKeepAlive holdThis(this);
  ZEMKeepAlive holdWindow(window);
  ZEMKeepAlive holdViewer(viewer);
  _window = window;
  _viewer = viewer;
  window->ExecuteCommand(_name);
  // The executed command may already have ended this one through Desactivate; subscribing now
  // would leave callbacks on a finished command.
  if (_ended) return 0;
  const char* ended = nullptr;
  // Just these names have an end event to wait for: Rotate waits in a 3D viewer, but in a 2D
  // viewer it leaves ended null and the command finishes at once.
  if (dynamic_cast<ZEMNavigation3DViewer*>(viewer) &&
      OneOf(_name, {"Translate", "Rotate", "DirectFly", "DirectWalk", "LookAt", "TurnHead", "ZoomArea", "Zoom"}))
    ended = ZEMNavigation3DViewer::NAVIGATION_VIEWPOINT_ACTION_ENDED();
  else if (dynamic_cast<ZEMNavigation2DViewer*>(viewer) && OneOf(_name, {"Translate", "ZoomArea", "Zoom"}))
    ended = ZEMNavigation2DViewer::NAVIGATION_VIEWPOINT_ACTION_ENDED();
  if (!ended) return Cancel(from, notification);
  if (const int cookie = AddCallback(viewer, ended, ZEMSubscriberMethodCast(&ZEMFrmViewCmd::ViewCB)))
    _callback = static_cast<unsigned int>(cookie);
  // A viewer that goes ends the manipulation too: the command must not
  // wait for ever.
  AddCallback(viewer, ZEMViewer::VIEWER_DESTROYED(), ZEMSubscriberMethodCast(&ZEMFrmViewCmd::ViewCB));
  return 0;
}

int ZEMFrmViewCmd::Desactivate(ZEMCommand* from, ZEMNotification* notification) { return Cancel(from, notification); }

void ZEMFrmViewCmd::ViewCB(const char*, void*, ZEMNotification*, void*, int) { Cancel(nullptr, nullptr); }

int ZEMFrmViewCmd::Cancel(ZEMCommand*, ZEMNotification*) {
  // Desactivate and the viewer callbacks can both arrive, so the first call does the work and
  // later ones return here.
  if (_ended) return 0;
  _ended = 1;
  ZEMViewer* viewer = _viewer.Get();
  if (viewer && _callback != 0xFFFFFFFF) RemoveCallback(viewer, static_cast<int>(_callback));
  _callback = 0xFFFFFFFF;
  // If the viewer is gone both casts give null, and there is no motion to stop.
  if (auto* navigation3D = dynamic_cast<ZEMNavigation3DViewer*>(viewer)) navigation3D->StopViewpointChange();
  else if (auto* navigation2D = dynamic_cast<ZEMNavigation2DViewer*>(viewer)) navigation2D->SetManipulationMode(0);
  // Destruction is delayed because Cancel may be running inside Activate or a viewer callback of
  // this same object.
  RequestDelayedDestruction();
  return 0;
}
