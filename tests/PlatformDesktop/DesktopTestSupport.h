#pragma once
// A QApplication on the offscreen platform for the whole test process, and
// an Orvix started in it with the desktop display mirroring its main window.
#include <QApplication>
#include <memory>
#include <string>
#include <string_view>

#include "OrvixTestSupport.h"
#include "ZEMApplicationDocument.h"
#include "ZEMDesktopDisplay.h"
#include "ZEMDialogDriver.h"

// The process's QApplication (offscreen), made before the first test and
// destroyed after the last, while Qt is still whole.
QApplication& TestQtApplication();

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
  // The main window's widget at path, its first name looked for among the
  // main window's own children (a toolbar and its VIEW > Toolbars item share
  // a name).
  static ZEMDialog* Widget(const char* path) {
    const std::string_view whole(path);
    const std::size_t slash = whole.find('/');
    ZEMDialog* top = MainWindow() ? MainWindow()->FindChild(ZEMString(whole.substr(0, slash)), false) : nullptr;
    if (!top || slash == std::string_view::npos) return top;
    return ZEMDialogDriver::Find(top, std::string(whole.substr(slash + 1)).c_str());
  }
  ZEMDesktopDisplay& Display() { return *_display; }
  // Qt's events and the posted actions, then the model's loop until it has
  // nothing left (start requests take idle cycles), then the mirror.
  void Pump() {
    for (int i = 0; i < 3; ++i) {
      _display->Pump();
      ZEMEventLoop::Get().RunUntilIdle(200);
      _display->Flush();
    }
  }

  std::unique_ptr<ZEMDesktopDisplay> _display;
};
