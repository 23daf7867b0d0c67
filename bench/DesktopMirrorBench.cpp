// The desktop display (Qt, offscreen platform): mirroring a start-up main
// window (a menu bar of 8 menus and 200 items, 5 toolbars of 10 to 20
// buttons), and one availability change seen by 2,000 buttons, without a
// display (the toolkit's own cost) and with the mirror brought up to date;
// a dialog window of 10, 100 and 1,000 controls mirrored, and one control's
// change reaching Qt.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>
#include <vector>

#include "ZEMDesktopDisplay.h"
#include "ZEMDlgBarMenu.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgPushButton.h"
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

// A main window with a shown dialog of count controls, ten to a frame: a
// label, an editor, a check button and a push button in turn; editors
// collects the editors.
ZEMDlgDocument* WindowWithDialog(int count, std::vector<ZEMDlgEditor*>* editors) {
  ZEMDlgDocument* document = StartUpWindow(1, 10, nullptr);
  auto* dialog = new ZEMDlgDialog(document, ZEMString("Dialog"), ZEMDlgWithOKButton);
  dialog->SetTitle(ZEMUnicodeString::FromUTF8("Dialog"));
  ZEMDlgFrame* frame = nullptr;
  for (int i = 0; i < count; ++i) {
    if (i % 10 == 0) frame = new ZEMDlgFrame(dialog, Name("Frame", i / 10));
    const ZEMString name = Name("Control", i);
    ZEMDialog* control = nullptr;
    switch (i % 4) {
      case 0: control = new ZEMDlgLabel(frame, name); break;
      case 1: {
        auto* editor = new ZEMDlgEditor(frame, name);
        if (editors) editors->push_back(editor);
        control = editor;
        break;
      }
      case 2: control = new ZEMDlgCheckButton(frame, name); break;
      default: control = new ZEMDlgPushButton(frame, name); break;
    }
    control->SetTitle(ZEMUnicodeString::FromUTF8("Control " + std::to_string(i)));
  }
  dialog->SetVisibility(ZEMDlgShow);
  return document;
}

// range(0): the dialog's controls.
void BM_MirrorDialogOfControls(benchmark::State& state) {
  NeedQt();
  ZEMDlgDocument* document = WindowWithDialog(static_cast<int>(state.range(0)), nullptr);
  for (auto _ : state) {
    ZEMDesktopDisplay display;
    display.Mirror(document);
    benchmark::DoNotOptimize(display.GetMirrorCount());
  }
  state.SetComplexityN(state.range(0));
  document->Deletion();
  ZEMEventLoop::Get().RunUntilIdle();
}
BENCHMARK(BM_MirrorDialogOfControls)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// One editor's text changed, then the mirror brought up to date; range(0)
// the dialog's controls.
void BM_OneControlChangeReachesQt(benchmark::State& state) {
  NeedQt();
  std::vector<ZEMDlgEditor*> editors;
  ZEMDlgDocument* document = WindowWithDialog(static_cast<int>(state.range(0)), &editors);
  ZEMDesktopDisplay display;
  display.Mirror(document);
  int n = 0;
  for (auto _ : state) {
    editors.front()->SetText(ZEMUnicodeString::FromUTF8("text " + std::to_string(++n)));
    display.Flush();
  }
  document->Deletion();
  ZEMEventLoop::Get().RunUntilIdle();
}
BENCHMARK(BM_OneControlChangeReachesQt)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
