/*
 * Builds viewers of five kinds in windows of their own, on top of the window fixture, and gives
 * short ways to run view commands on them and read the result. A test opens a viewer by kind,
 * sends it commands by name, then compares its dump line and logged calls, or the state of the
 * shared command headers. The headers and mode switches outlast a single fixture, so the
 * constructor makes the headers only when they are absent and the destructor puts the switches
 * back.
 */
#pragma once
// The window fixture's frame with the frame's header table, and viewers of
// each kind in windows of their own.
#include <string>
#include <vector>

#include "WindowsTestSupport.h"
#include "ZEM2DViewer.h"
#include "ZEM2DViewpoint.h"
#include "ZEM3DViewer.h"
#include "ZEM3DViewpoint.h"
#include "ZEMAfrCreateGlobalHeaders.h"
#include "ZEMCheckHeader.h"
#include "ZEMDocument.h"
#include "ZEMFrmMenuManager.h"
#include "ZEMIAViewer.h"
#include "ZEMIExecLogEnv.h"
#include "ZEMNavigation2DViewer.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMRadioHeader.h"
#include "ZEMViewModeSettings.h"
#include "ZEMViewpointAnimation.h"
#include "ZEMVisuSwitches.h"

enum class Kind { Plain, TwoD, ThreeD, Nav2D, Nav3D };

// The names stand in the enumerators' order because the kind's value is the index: Nav2D is 3 and
// gives "navigation 2D".
inline const char* KindName(Kind kind) {
  static const char* const names[] = {"plain", "2D", "3D", "navigation 2D", "navigation 3D"};
  return names[static_cast<int>(kind)];
}

class ViewsTest : public WindowsTest {
protected:
  ViewsTest() {
    Main();
    // One header stands for the whole table: if ViewModeOption is found, the table is taken as
    // made and is not made twice.
    if (!Header("ViewModeOption")) ZEMAfrCreateGlobalHeaders();
  }
  ~ViewsTest() override {
    ZEMIExecLogEnv::SetLogActive(false);
    ZEMSetViewpointAnimationMode(0);
    ZEMSetHiddenEdgeMode(0);
    ZEMSetFlySpeedMode(0);
    ZEMIAViewer::AutomationJournal().clear();
    if (Application()) Application()->SetUIClass(0);
  }

  static ZEMViewer* Make(Kind kind, ZEMDialog* parent) {
    switch (kind) {
      case Kind::Plain: return new ZEMViewer(parent, ZEMString("Viewer"));
      case Kind::TwoD: return new ZEM2DViewer(parent, ZEMString("Viewer"));
      case Kind::ThreeD: return new ZEM3DViewer(parent, ZEMString("Viewer"));
      case Kind::Nav2D: return new ZEMNavigation2DViewer(parent, ZEMString("Viewer"));
      case Kind::Nav3D: return new ZEMNavigation3DViewer(parent, ZEMString("Viewer"));
    }
    return nullptr;
  }
  // A viewer of that kind in a new current window of editor, else of the
  // editor of a new document.
  ZEMViewer* Open(Kind kind, const char* name = "View", ZEMFrmEditor* editor = nullptr) {
    // The handle in _documents keeps the new document alive as long as the fixture, since the
    // editor is given only a plain pointer to it.
    if (!editor) {
      _documents.push_back(ZEMHandle<ZEMDocument>::Take(new ZEMDocument()));
      editor = NewEditorOf(_documents.back().get(), name);
    }
    return OpenIn(kind, name, editor);
  }
  // The same in a window without editor.
  ZEMViewer* OpenBare(Kind kind, const char* name = "View") { return OpenIn(kind, name, nullptr); }
  ZEMViewer* OpenIn(Kind kind, const char* name, ZEMFrmEditor* editor) {
    ZEMFrmWindow* window = OpenWindow(name, editor);
    ZEMViewer* viewer = Make(kind, window);
    window->SetViewer(viewer);
    // Drops the calls logged while the viewer was made and attached, so that a test sees only
    // those its own commands cause.
    viewer->ClearCalls();
    return viewer;
  }
  template <class V>
  V* OpenAs(Kind kind) {
    // Null when the viewer of that kind is not a V.
    return dynamic_cast<V*>(Open(kind));
  }

  static ZEMCommandHeader* Header(const char* id) { return ZEMCommandHeader::GetHeaderFromList(ZEMString(id), 1); }
  static ZEMRadioHeader* Radio(const char* id) { return dynamic_cast<ZEMRadioHeader*>(Header(id)); }
  static int Selected(const char* id) {
    ZEMRadioHeader* radio = Radio(id);
    return radio ? radio->GetSelected() : -1;
  }
  // The header's own availability: 1 available, 0 not, -1 no header.
  static int Own(const char* id) {
    ZEMCommandHeader* header = Header(id);
    return header ? header->GetAvailability(1) : -1;
  }
  static void Run(ZEMViewer* viewer, const char* name) { ZEMFrmMenuManager::ExecuteCommand(viewer, ZEMString(name)); }

  // What shows of a viewer: its dump line and its calls.
  static std::string State(ZEMViewer* viewer) {
    std::string line;
    viewer->DumpState(line);
    for (const std::string& call : viewer->GetCalls()) line += " " + call;
    return line;
  }

  void Record(bool replay, bool capture, int level) {
    _record = std::make_unique<ZEMRecord>();
    _record->SetReplay(replay);
    _record->SetCapture(capture);
    _record->SetSoftwareRecordLevel("IADRecordLevel", level);
    ZEMRecord::SetMain(_record.get());
  }

private:
  std::unique_ptr<ZEMRecord> _record;
  std::vector<ZEMHandle<ZEMDocument>> _documents;
};

// The tolerance is absolute: 1.00005 is near 1, 1.0002 is not.
inline bool Near(double a, double b) { return std::abs(a - b) < 1e-4; }
inline bool Near(const ZEMMathPoint& p, double x, double y, double z) {
  return Near(p.GetX(), x) && Near(p.GetY(), y) && Near(p.GetZ(), z);
}
inline bool Near(const ZEMMathDirection& d, double x, double y, double z) {
  return Near(d.GetX(), x) && Near(d.GetY(), y) && Near(d.GetZ(), z);
}
