#pragma once
// The frame with its own headers and a layout (as the editor tests make
// them), an editor in a window whose viewer has a core viewer, and the
// select and trap commands of the test module ZEMIAApplicationFrame.
#include <string>
#include <vector>

#include "EditorTestSupport.h"
#include "ZEM3DViewer.h"
#include "ZEMCheckHeader.h"
#include "ZEMCmdStarter.h"
#include "ZEMDlgDocument.h"
#include "ZEMFrmToolBar.h"
#include "ZEMFrmWindow.h"
#include "ZEMIndicator.h"
#include "ZEMVizViewer.h"

extern "C" int ZEMSelTstCreated(const char* className);
extern "C" int ZEMSelTstEndTrap();
extern "C" void ZEMSelTstReset();

class SelectionTest : public EditorTest {
protected:
  SelectionTest() { ZEMSelTstReset(); }
  ~SelectionTest() override {
    DropButtons();
    if (_main.Get()) _main->Deletion();
    Idle();
    ZEMSelTstReset();
  }

  // A button of identifier in a toolbar of a main window.
  ZEMCmdStarter* Button(const char* identifier) {
    if (!_main.Get()) _main = new ZEMDlgDocument(nullptr, ZEMString("Main"));
    if (!_toolbar.Get()) _toolbar = new ZEMFrmToolBar(_main.Get(), ZEMString("Tools"), 0x80000000UL);
    auto starter = ZEMHandle<ZEMCmdStarter>::Take(new ZEMCmdStarter(ZEMString(identifier), ZEMCmdAccess::Declared));
    _starters.push_back(starter);
    starter->CreateToolbarRep(_toolbar.Get());
    return starter.get();
  }
  void DropButtons() {
    for (auto& starter : _starters) starter->DestroyToolbarRep();
    _starters.clear();
    Idle();
  }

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

private:
  ZEMWeakRef<ZEMDlgDocument> _main;
  ZEMWeakRef<ZEMFrmToolBar> _toolbar;
  std::vector<ZEMHandle<ZEMCmdStarter>> _starters;
};
