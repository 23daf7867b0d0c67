#pragma once
// A QApplication on the offscreen platform for the whole test process, and
// an Orvix started in it with the desktop display mirroring its main window.
#include <QApplication>
#include <cstdlib>
#include <memory>

#include "OrvixTestSupport.h"
#include "ZEMApplicationDocument.h"
#include "ZEMDesktopDisplay.h"

inline QApplication& TestQtApplication() {
  static int argc = 1;
  static char name[] = "PlatformDesktopTests";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> application = [] {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return std::make_unique<QApplication>(argc, argv);
  }();
  return *application;
}

class DesktopOrvixTest : public OrvixTest {
protected:
  DesktopOrvixTest() { TestQtApplication(); }
  ~DesktopOrvixTest() override {
    End();
    _display.reset();
  }

  // Starts orvix as a person does (the first document in its window) and
  // shows its main window.
  void StartShown() {
    Start({});
    ZEMEventLoop::Get().RunIdleCycles(3);
    _display = std::make_unique<ZEMDesktopDisplay>();
    _display->Mirror(MainWindow());
  }
  static ZEMApplicationDocument* MainWindow() {
    l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
    return letter ? letter->GetApplicationDocument() : nullptr;
  }
  ZEMDesktopDisplay& Display() { return *_display; }
  // What a turn of the desktop does.
  void Pump() {
    for (int i = 0; i < 5; ++i) _display->Pump();
  }

  std::unique_ptr<ZEMDesktopDisplay> _display;
};
