#pragma once
// The frame with its own headers and a layout (as the editor tests make
// them), an editor in a window whose viewer has a core viewer, and the
// select and trap commands of the test module ZEMIAApplicationFrame.
#include <string>

#include "EditorTestSupport.h"
#include "ZEM3DViewer.h"
#include "ZEMCheckHeader.h"
#include "ZEMFrmWindow.h"
#include "ZEMIndicator.h"
#include "ZEMVizViewer.h"

extern "C" int ZEMSelTstCreated(const char* className);
extern "C" int ZEMSelTstEndTrap();
extern "C" void ZEMSelTstReset();

class SelectionTest : public EditorTest {
protected:
  SelectionTest() { ZEMSelTstReset(); }
  ~SelectionTest() override { ZEMSelTstReset(); }

  // An editor made current, in a window of a 3D viewer.
  ZEMFrmEditor* OpenWindow() {
    ZEMFrmEditor* editor = NewEditor();
    MakeCurrent(editor);
    window = new ZEMFrmWindow(ZEMString("a.model"), editor);
    viewer = new ZEM3DViewer(nullptr, ZEMString("viewer"));
    window->SetViewer(viewer);
    viewer->Release();
    Layout()->SetCurrentWindow(window);
    return editor;
  }
  ZEMIndicator* Indicator() const { return viewer->GetVizViewer()->GetBackgroundIndicator(); }
  static ZEMCommandHeader* Header(const char* id) { return ZEMCommandHeader::GetHeaderFromList(ZEMString(id), 0); }
  static ZEMCheckHeader* Check(const char* id) { return dynamic_cast<ZEMCheckHeader*>(Header(id)); }

  ZEMFrmWindow* window = nullptr;
  ZEM3DViewer* viewer = nullptr;
};
