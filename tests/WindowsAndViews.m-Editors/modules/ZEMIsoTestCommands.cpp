// Test module: a command that shows a preview in the current editor's
// interactive set, moves it or takes it away (its header's argument:
// "show", "move" or "remove").
#include <cstring>

#include "ZEM3DRep.h"
#include "ZEM4x4Matrix.h"
#include "ZEMCommand.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmEditor.h"
#include "ZEMI3DGeoVisu.h"
#include "ZEMISO.h"
#include "ZEMRep.h"

namespace {

// The preview: a model object of the module, with its 3D representation.
class ZEMIsoTstPreview : public virtual ZEMBaseUnknown, public ZEMI3DGeoVisu {
public:
  ~ZEMIsoTstPreview() override {
    if (_rep) _rep->Release();
  }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMI3DGeoVisu>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  ZEMRep* BuildRep() override { return new ZEM3DRep; }
  ZEMRep* GiveRep() override {
    if (!_rep) _rep = BuildRep();
    return _rep;
  }
  int ModifyRep(ZEMNotification*) override { return 1; }
  void UnreferenceRep() override {}

private:
  ZEMRep* _rep = nullptr;
};

ZEMIsoTstPreview*& Preview() {
  static ZEMIsoTstPreview* preview = nullptr;
  return preview;
}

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
    ZEMISO* set = editor ? editor->GetISO() : nullptr;
    if (set && what) {
      if (!Preview()) Preview() = new ZEMIsoTstPreview;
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
