/*
 * Decides whether a run can have a window on screen, then owns the Qt application and the display
 * that mirrors the frame's document. Wanted must be asked before construction, as the constructor
 * makes the QApplication without checking again. Run needs the frame and its application document
 * to exist already. Without ZEM_HAVE_DESKTOP, Wanted refuses and Run does nothing.
 */
#include "ZEMOrvixDesktop.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>

#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMEnvironment.h"

#ifdef ZEM_HAVE_DESKTOP
#include <QApplication>

#include "ZEMDesktopDisplay.h"
#else
// No desktop in this build: the members are never made.
class QApplication {};
// Complete types are still needed here, because the unique_ptr members delete through them.
class ZEMDesktopDisplay {};
#endif

#ifdef ZEM_HAVE_DESKTOP
namespace {

bool Set(const char* name) {
  const char* value = ZEMGetEnv(name);
  return value && *value;
}

// Qt ends the process when it cannot open its display; ask the X server
// first (through libxcb, loaded only for this question).
bool XDisplayAnswers() {
  void* xcb = ::dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
  if (!xcb) return false;
  using Connect = void* (*)(const char*, int*);
  using HasError = int (*)(void*);
  using Disconnect = void (*)(void*);
  auto connect = reinterpret_cast<Connect>(::dlsym(xcb, "xcb_connect"));
  auto hasError = reinterpret_cast<HasError>(::dlsym(xcb, "xcb_connection_has_error"));
  auto disconnect = reinterpret_cast<Disconnect>(::dlsym(xcb, "xcb_disconnect"));
  bool answers = false;
  if (connect && hasError && disconnect) {
    void* connection = connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, so only the error code tells, and a failed
    // connection is disconnected too.
    answers = connection && hasError(connection) == 0;
    if (connection) disconnect(connection);
  }
  ::dlclose(xcb);
  return answers;
}

}  // namespace
#endif

bool ZEMOrvixDesktop::Wanted() {
#ifdef ZEM_HAVE_DESKTOP
  if (const char* choice = ZEMGetEnv("ZEM_DISPLAY"); choice && std::strcmp(choice, "console") == 0) return false;
  // A non-empty WAYLAND_DISPLAY is enough, even if DISPLAY is dead; only X is probed.
  if (Set("WAYLAND_DISPLAY")) return true;
  if (!Set("DISPLAY")) return false;
  if (XDisplayAnswers()) return true;
  std::fprintf(stderr, "orvix: the display %s does not answer; the console is used\n", ZEMGetEnv("DISPLAY"));
  return false;
#else
  return false;
#endif
}

ZEMOrvixDesktop::ZEMOrvixDesktop(const char* program) {
  // Qt sees only the program: orvix's own options are not Qt's.
  _argv[0] = const_cast<char*>(program);
#ifdef ZEM_HAVE_DESKTOP
  // QApplication keeps references to both arguments, so they are members that outlive it.
  _application = std::make_unique<QApplication>(_argc, _argv);
  _display = std::make_unique<ZEMDesktopDisplay>();
#endif
}

ZEMOrvixDesktop::~ZEMOrvixDesktop() {
  _display.reset();
  _application.reset();
}

void ZEMOrvixDesktop::Run() {
#ifdef ZEM_HAVE_DESKTOP
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  if (!frame || !frame->GetApplicationDocument()) return;
  _display->Mirror(frame->GetApplicationDocument());
  _display->Run();
#endif
}
