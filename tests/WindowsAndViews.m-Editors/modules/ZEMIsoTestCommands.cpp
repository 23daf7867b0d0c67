// Test module: a command that shows a preview in the current editor's
// interactive set, moves it or takes it away (its header's argument:
// "show", "move" or "remove"), or opens a window of the module on the
// current editor ("lowlight"): a window that shows the rest in lowlight,
// whose 3D viewer shows the top object of the editor's UI-active path.
#include <cstring>

#include "ZEM3DRep.h"
#include "ZEM4x4Matrix.h"
#include "ZEMCommand.h"
#include "ZEMExternalObject.h"
#include "ZEM3DViewer.h"
#include "ZEM3DViewpoint.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmWindow.h"
#include "ZEMI3DGeoVisu.h"
#include "ZEMISO.h"
#include "ZEMRep.h"
#include "ZEMTestShownObject.h"
#include "ZEMVisManager.h"

namespace {

ZEMTestShownObject*& Preview() {
  static ZEMTestShownObject* preview = nullptr;
  return preview;
}

// Shows the rest in lowlight; its viewer shows the editor's document from
// the top object of the UI-active path when it opened.
class ZEMIsoTstLowlightWindow : public ZEMFrmWindow {
public:
  explicit ZEMIsoTstLowlightWindow(ZEMFrmEditor* editor) : ZEMFrmWindow(ZEMString("lowlight"), editor) {
    auto* viewer = new ZEM3DViewer(nullptr, ZEMString("lowlight"));
    SetViewer(viewer);
    viewer->Release();
    ZEMPathElement& active = editor->GetUIActiveObject();
    if (active.GetSize() > 0) _shown.AddChildElement(active[0]);
    if (ZEMVisManager* manager = ZEMVisManager::GetVisManager(); manager && _shown.GetSize() > 0)
      manager->AttachTo(&_shown, viewer->GetMain3DViewpoint(), {IID_ZEMI3DGeoVisu}, editor->GetCommandSelector(), 0, 0,
                        0, 0, 0);
  }
  ~ZEMIsoTstLowlightWindow() override { Hide(); }
  int IsLowlightModeOn() override { return 1; }
  void DeleteWindow() override {
    Hide();
    ZEMFrmWindow::DeleteWindow();
  }

private:
  void Hide() {
    ZEMViewer* viewer = GetViewer();
    ZEMVisManager* manager = ZEMVisManager::GetVisManager();
    if (viewer && manager && _shown.GetSize() > 0)
      manager->DetachFrom(&_shown, viewer->GetMain3DViewpoint(), {IID_ZEMI3DGeoVisu}, 1);
    _shown.Clear();
  }
  ZEMPathElement _shown;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) void ZEMIsoTstReset() {
  if (Preview()) Preview()->Release();
  Preview() = nullptr;
}

// Ends at once, after acting on the current editor's interactive set.
class ZEMIsoTstPreviewCommand : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMIsoTstPreviewCommand(void* argument)
      : ZEMCommand(ZEMString("ZEMIsoTstPreviewCommand"), ZEMCommandModeBackground) {
    const char* what = static_cast<const char*>(argument);
    ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
    if (editor && what && std::strcmp(what, "lowlight") == 0) new ZEMIsoTstLowlightWindow(editor);
    ZEMISO* set = editor ? editor->GetISO() : nullptr;
    if (set && what) {
      if (!Preview()) Preview() = new ZEMTestShownObject;
      if (std::strcmp(what, "show") == 0) set->AddElement(Preview());
      if (std::strcmp(what, "move") == 0) {
        ZEM4x4Matrix moved(std::array<double, 16>{1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
        set->UpdateElement(Preview(), &moved);
      }
      if (std::strcmp(what, "remove") == 0) set->RemoveElement(Preview());
    }
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMIsoTstPreviewCommand, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMIsoTstPreviewCommand);
