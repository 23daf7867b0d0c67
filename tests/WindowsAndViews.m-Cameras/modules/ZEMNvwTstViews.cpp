// Test feature module of the named views panel. Its general add-in declares
// "NvwTstWindow" (a window on a new document with camera lists, showing a
// navigation 3D viewer, made current), "NvwTstSave" (the current document
// saved to the file the environment variable NvwTstFile names) and
// "NvwTstOpen" (that file opened in a new window of the same kind) and
// "NvwTstPanels" (a window as the first, the named views panel shown with
// two views added, the first one's properties open), for a picture of both.
// "NvwTstJournal" turns journalling on, and the next time off again, telling
// in the status bar how many automation calls were journalled and the last.
#include <cstdlib>
#include <string>
#include <vector>

#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMEventLoop.h"
#include "ZEMSysWeakRef.h"
#include "ZEMFrmViewManager.h"
#include "ZEMDocumentServices.h"
#include "ZEMExtension.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMApplicationFrame.h"
#include "ZEMFrmWindow.h"
#include "ZEMIAViewer.h"
#include "ZEMIAfrGeneralWksAddin.h"
#include "ZEMIExecLogEnv.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMOmbStoredDocument.h"
#include "ZEMTestViewerWindow.h"

namespace {
const char* const kLibrary = "ZEMNvwTstViews";

std::vector<ZEMHandle<ZEMDocument>>& Documents() {
  static std::vector<ZEMHandle<ZEMDocument>> documents;
  return documents;
}

ZEMUnicodeString File() {
  const char* file = std::getenv("NvwTstFile");
  return ZEMUnicodeString::FromUTF8(file ? file : "");
}

void OpenWindowOn(ZEMOmbStoredDocument* document, const char* name) {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  if (!layout || !document) return;
  Documents().emplace_back(document);
  ZEMTestOpenViewerWindow(layout, document, name);
}
}  // namespace

class ZEMNvwTstViewsAddin : public ZEMExtension, public ZEMIAfrGeneralWksAddin {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAfrGeneralWksAddin>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  void CreateCommands() override {
    for (const char* id : {"NvwTstWindow", "NvwTstSave", "NvwTstOpen", "NvwTstPanels", "NvwTstJournal"})
      new ZEMCommandHeader(ZEMString(id), ZEMString(kLibrary), ZEMString((std::string("ZEM") + id).c_str()), nullptr, 1);
  }
  ZEMCmdContainer* CreateToolbars() override { return nullptr; }
};
ZEMImplementExtension(ZEMNvwTstViewsAddin, CodeExtension, ZEMExtension, ZEMNvwTstViews, "Tests");
ZEMImplementTIE(ZEMIAfrGeneralWksAddin, ZEMNvwTstViews, ZEMNvwTstViewsAddin);

class ZEMNvwTstWindow : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMNvwTstWindow(void*) : ZEMCommand(ZEMString("ZEMNvwTstWindow")) {
    // A document type whose documents keep saved views.
    auto document = ZEMHandle<ZEMOmbStoredDocument>::Take(new ZEMOmbStoredDocument("toto"));
    document->GetContainer("cameraContainer");
    OpenWindowOn(document.get(), "house");
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMNvwTstWindow, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMNvwTstWindow);

class ZEMNvwTstSave : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMNvwTstSave(void*) : ZEMCommand(ZEMString("ZEMNvwTstSave")) {
    if (ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor())
      ZEMDocumentServices::SaveAs(editor->GetDocument(), File(), ZEMUnicodeString(), 0);
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMNvwTstSave, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMNvwTstSave);

class ZEMNvwTstOpen : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMNvwTstOpen(void*) : ZEMCommand(ZEMString("ZEMNvwTstOpen")) {
    auto document = ZEMHandle<ZEMOmbStoredDocument>::Take(ZEMOmbStoredDocument::Open(File()));
    OpenWindowOn(document.get(), "reopened");
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMNvwTstOpen, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMNvwTstOpen);

class ZEMNvwTstPanels : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMNvwTstPanels(void*) : ZEMCommand(ZEMString("ZEMNvwTstPanels")) {
    auto document = ZEMHandle<ZEMOmbStoredDocument>::Take(new ZEMOmbStoredDocument("toto"));
    document->GetContainer("cameraContainer");
    OpenWindowOn(document.get(), "house");
    ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
    if (ZEMFrmViewManager* views = layout ? layout->GetViewManager() : nullptr) {
      views->SetVisibility(2);
      // As the user would, one action after the other.
      ZEMWeakRef<ZEMFrmViewManager> panel(views);
      ZEMEventLoop& loop = ZEMEventLoop::Get();
      for (int i = 0; i < 2; ++i)
        loop.PostInputEvent([panel] {
          if (ZEMFrmViewManager* views = panel.Get()) ZEMDialogDriver::Press(views->FindChild(ZEMString("addBtn"), true));
        });
      loop.PostInputEvent([panel] {
        ZEMFrmViewManager* views = panel.Get();
        auto* list = views ? dynamic_cast<ZEMDlgSelectorList*>(views->FindChild(ZEMString("viewList"), true)) : nullptr;
        if (list) ZEMDialogDriver::SelectListLine(list, list->GetLineCount() - 2);
      });
      loop.PostInputEvent([panel] {
        if (ZEMFrmViewManager* views = panel.Get())
          ZEMDialogDriver::Press(views->FindChild(ZEMString("propertiesBtn"), true));
      });
    }
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMNvwTstPanels, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMNvwTstPanels);

class ZEMNvwTstJournal : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMNvwTstJournal(void*) : ZEMCommand(ZEMString("ZEMNvwTstJournal")) {
    std::vector<std::string>& journal = ZEMIAViewer::AutomationJournal();
    std::string text;
    if (!ZEMIExecLogEnv::IsLogActive()) {
      journal.clear();
      ZEMIExecLogEnv::SetLogActive(true);
      text = "Journalling on";
    } else {
      ZEMIExecLogEnv::SetLogActive(false);
      text = "Journalling off: " + std::to_string(journal.size()) + " calls" +
             (journal.empty() ? std::string() : ", last " + journal.back());
    }
    if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame()) frame->SetMessage(0, ZEMUnicodeString::FromUTF8(text));
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMNvwTstJournal, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMNvwTstJournal);
