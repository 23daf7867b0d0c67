#pragma once
#include <memory>

class QApplication;
class ZEMDesktopDisplay;

// The desktop front end of orvix: the main window on screen (Qt), when the
// build has it, a display is there (DISPLAY or WAYLAND_DISPLAY, and an X
// display answers) and ZEM_DISPLAY is not "console". It lives until the end
// of main, so that what the frame shows while it closes is still seen.
class ZEMOrvixDesktop {
public:
  // Whether this run should use the desktop rather than the console.
  static bool Wanted();

  explicit ZEMOrvixDesktop(const char* program);
  ~ZEMOrvixDesktop();

  // Shows the frame's main window and runs until the application ends.
  void Run();

private:
  int _argc = 1;
  char* _argv[2] = {nullptr, nullptr};
  std::unique_ptr<QApplication> _application;
  std::unique_ptr<ZEMDesktopDisplay> _display;
};
