#pragma once
#include <string>

#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMDialog.h"
#include "ZEMDlgNotify.h"
#include "ZEMMsgCatalog.h"
#include "ZEMSysWeakRef.h"
#include "l_ZEMApplicationFrame.h"

// The three places the toolbar dialogs look for a toolbar, taken when a
// dialog is built: 0 the global workshop (the frame letter), 1 the current
// workshop, 2 its current workbench.
class ZEMToolbarLevels {
public:
  ZEMToolbarLevels() {
    l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
    ZEMCmdWorkshop* workshop = frame ? frame->GetCurrentWorkshop() : nullptr;
    _levels[0] = frame;
    _levels[1] = workshop;
    _levels[2] = workshop ? workshop->GetCurrentWorkbench() : nullptr;
  }

  ZEMCmdContainer* Get(int level) const { return level >= 0 && level < 3 ? _levels[level].Get() : nullptr; }
  l_ZEMApplicationFrame* Frame() const { return static_cast<l_ZEMApplicationFrame*>(Get(0)); }
  ZEMCmdWorkshop* Workshop() const { return static_cast<ZEMCmdWorkshop*>(Get(1)); }
  ZEMCmdWorkbench* Workbench() const { return static_cast<ZEMCmdWorkbench*>(Get(2)); }

  // The first level holding toolbar as a direct child, with its previous
  // sibling (null for the first child); -1 when none does.
  int Find(ZEMCmdAccess* toolbar, ZEMCmdAccess*& previous) const {
    previous = nullptr;
    for (int level = 0; toolbar && level < 3; ++level) {
      ZEMCmdContainer* owner = Get(level);
      ZEMCmdAccess* before = nullptr;
      for (ZEMCmdAccess* child = owner ? owner->GetChild() : nullptr; child; before = child, child = child->GetNext())
        if (child == toolbar) {
          previous = before;
          return level;
        }
    }
    return -1;
  }

  // Takes toolbar out of the level's chain: its successor takes its place.
  // The caller receives the chain's reference on toolbar.
  bool Unlink(int level, ZEMCmdAccess* previous, ZEMCmdAccess* toolbar) const {
    ZEMCmdContainer* owner = Get(level);
    if (!owner || !toolbar) return false;
    ZEMCmdAccess* next = toolbar->GetNext();
    if (next && FAILED(toolbar->SetNext(nullptr))) return false;
    const HRESULT done = previous ? previous->SetNext(next) : owner->SetChild(next);
    if (FAILED(done)) {
      if (next) toolbar->SetNext(next);
      return false;
    }
    return true;
  }

  // The toolbar, out of the tree, tells its subscribers and goes.
  static void Release(ZEMCmdAccess* toolbar) {
    toolbar->DispatchCallbacks(ZEMCmdAccess::DeleteEvent(), nullptr, toolbar);
    toolbar->Release();
  }

  // The frame's main window, the satellites' parent; null without frame.
  static ZEMDialog* MainWindow() {
    ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
    return frame ? frame->GetMainWindow() : nullptr;
  }
  static ZEMApplicationDocument* ApplicationDocument() {
    l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
    return frame ? frame->GetApplicationDocument() : nullptr;
  }

  // The box named box under parent telling that title is shown already:
  // the catalogue's message key with the title ("?" when empty), titled by
  // "<box>.Title". Not shown yet; null when the catalogue does not load.
  static ZEMDlgNotify* NameTakenBox(ZEMDialog* parent, const char* catalog, const char* box, const char* key,
                                    const ZEMUnicodeString& title) {
    const ZEMMsgCatalog* messages = ZEMMsgCatalog::Get(catalog);
    if (!messages) return nullptr;
    ZEMUnicodeString message;
    messages->GetMessage(key, message);
    message = ZEMMsgCatalog::SubstituteParameters(message, {title});
    auto* notify = new ZEMDlgNotify(parent, ZEMString(box));
    notify->SetTitle(ZEMGetCatalogMessage(catalog, (std::string(box) + ".Title").c_str(), ZEMUStr("Warning")));
    notify->SetText(message.IsEmpty() ? ZEMUStr("?") : message);
    return notify;
  }

private:
  ZEMWeakRef<ZEMCmdContainer> _levels[3];
};
