// The desktop display (Qt, offscreen platform): mirroring a start-up main
// window (a menu bar of 8 menus and 200 items, 5 toolbars of 10 to 20
// buttons), and one availability change seen by 2,000 buttons, without a
// display (the toolkit's own cost) and with the mirror brought up to date.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>
#include <vector>

#include "ZEMDesktopDisplay.h"
#include "ZEMDlgBarMenu.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgDocument.h"
#include "ZEMDlgPushItem.h"
#include "ZEMDlgStatusBar.h"
#include "ZEMDlgSubMenu.h"
#include "ZEMDlgToolBar.h"
#include "ZEMEventLoop.h"

namespace {

void NeedQt() {
  // Made once and kept until the process ends: Qt's own statics go first.
  static QApplication* application = [] {
    // Another benchmark of the run may have made it.
    if (auto* made = qobject_cast<QApplication*>(QApplication::instance())) return made;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "zem_bench";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  (void)application;
}

ZEMString Name(const char* prefix, int n) { return ZEMString(prefix + std::to_string(n)); }

// A main window; buttons collects the toolbar buttons.
ZEMDlgDocument* StartUpWindow(int toolbars, int buttonsPerToolbar, std::vector<ZEMDialog*>* buttons) {
  auto* document = new ZEMDlgDocument(nullptr, ZEMString("ORVIX"), 0x10000);
  document->SetTitle(ZEMUnicodeString::FromUTF8("Orvix"));
  new ZEMDlgStatusBar(document, ZEMString("StatusBar"));
  auto* bar = new ZEMDlgBarMenu(document, ZEMString("MenuBar"));
  for (int m = 0; m < 8; ++m) {
    auto* menu = new ZEMDlgSubMenu(bar, Name("Menu", m));
    menu->SetTitle(ZEMUnicodeString::FromUTF8("Menu " + std::to_string(m)));
    for (int i = 0; i < 25; ++i) {
      auto* item = new ZEMDlgPushItem(menu, Name("Item", i));
      item->SetTitle(ZEMUnicodeString::FromUTF8("Item " + std::to_string(i)));
    }
  }
  for (int t = 0; t < toolbars; ++t) {
    auto* toolbar = new ZEMDlgToolBar(document, Name("Toolbar", t), ZEMDlgDockTop);
    const int count = buttonsPerToolbar > 0 ? buttonsPerToolbar : 10 + (t * 5) % 11;
    for (int b = 0; b < count; ++b) {
      auto* button = new ZEMDlgCheckButton(toolbar, Name("Button", b));
      button->SetTitle(ZEMUnicodeString::FromUTF8("Button " + std::to_string(b)));
      if (buttons) buttons->push_back(button);
    }
  }
  return document;
}

void BM_MirrorStartUpMainWindow(benchmark::State& state) {
  NeedQt();
  ZEMDlgDocument* document = StartUpWindow(5, 0, nullptr);
  for (auto _ : state) {
    ZEMDesktopDisplay display;
    display.Mirror(document);
    benchmark::DoNotOptimize(display.GetMirrorCount());
  }
  document->Deletion();
  ZEMEventLoop::Get().RunUntilIdle();
}
BENCHMARK(BM_MirrorStartUpMainWindow)->Unit(benchmark::kMillisecond);

// range(0): 0 the toolkit alone, 1 with the mirror brought up to date.
void BM_AvailabilityChangeOf2000Buttons(benchmark::State& state) {
  NeedQt();
  std::vector<ZEMDialog*> buttons;
  ZEMDlgDocument* document = StartUpWindow(100, 20, &buttons);
  std::unique_ptr<ZEMDesktopDisplay> display;
  if (state.range(0)) {
    display = std::make_unique<ZEMDesktopDisplay>();
    display->Mirror(document);
  }
  bool enabled = true;
  for (auto _ : state) {
    enabled = !enabled;
    for (ZEMDialog* button : buttons) button->SetSensitivity(enabled ? ZEMDlgEnable : ZEMDlgDisable);
    if (display) display->Flush();
  }
  state.SetLabel(state.range(0) ? "mirrored" : "toolkit only");
  display.reset();
  document->Deletion();
  ZEMEventLoop::Get().RunUntilIdle();
}
BENCHMARK(BM_AvailabilityChangeOf2000Buttons)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
