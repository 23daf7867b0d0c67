#include "ZEMFrameCtxMenu.h"

#include <vector>

#include "ZEMAfrFrameServices.h"
#include "ZEMAfrTraces.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdRep.h"
#include "ZEMCmdSeparator.h"
#include "ZEMCommandOptionsHeader.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgIconBox.h"
#include "ZEMHandle.h"
#include "ZEMKeepAlive.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMFrameCtxMenu, Component, ZEMDlgContextualMenu, "ApplicationFrame");

namespace {

// A transient entry naming its header. The header is not made when it is
// missing: the entry then simply does not show.
ZEMCmdStarter* Entry(const char* name, const char* header) {
  auto* starter = new ZEMCmdStarter(ZEMString(name), ZEMCmdAccess::Dynamic);
  starter->SetCommandOnly(ZEMString(header));
  return starter;
}

// The starter under root whose representation's widget is widget. Every
// container below root is searched, each one's own children first, so that
// a button inside an icon box anywhere in a toolbar is found.
ZEMCmdStarter* FindStarterShowing(ZEMCmdContainer* root, const ZEMDialog* widget) {
  if (!root) return nullptr;
  for (ZEMCmdAccess* top = root->GetChild(); top; top = top->GetNext()) {
    auto* topContainer = dynamic_cast<ZEMCmdContainer*>(top);
    if (!topContainer) continue;
    std::vector<ZEMCmdContainer*> pending{topContainer};
    while (!pending.empty()) {
      ZEMCmdContainer* container = pending.back();
      pending.pop_back();
      std::vector<ZEMCmdContainer*> inner;
      for (ZEMCmdAccess* child = container->GetChild(); child; child = child->GetNext()) {
        if (auto* starter = dynamic_cast<ZEMCmdStarter*>(child)) {
          ZEMCmdRep* rep = starter->GetRep();
          if (rep && rep->GetDialog() == widget) return starter;
        } else if (auto* sub = dynamic_cast<ZEMCmdContainer*>(child)) {
          inner.push_back(sub);
        }
      }
      // The first inner container is searched next.
      pending.insert(pending.end(), inner.rbegin(), inner.rend());
    }
  }
  return nullptr;
}

}  // namespace

ZEMFrameCtxMenu::ZEMFrameCtxMenu(ZEMDialog* parent)
    : ZEMDlgContextualMenu(parent, ZEMString("FrameContextualMenu"), 0x20000UL) {
  _advanced = ZEMAfrFrameServices::Get().IsAdvanced();
  AddAnalyseNotificationCB(this, GetVisibilityNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMFrameCtxMenu::VisibilityCB));
}

ZEMFrameCtxMenu::~ZEMFrameCtxMenu() {
  if (_items) _items->Release();
  _items = nullptr;
  for (ZEMCmdAccess** held : {&_messageLog, &_separator, &_options}) {
    if (*held) (*held)->Release();
    *held = nullptr;
  }
}

ZEMString ZEMFrameCtxMenu::GetResourceFilename(int index) const {
  if (index == 0) return ZEMString("ZEMFrameCtxMenu");
  if (index < 0) return ZEMString("");
  return ZEMDlgContextualMenu::GetResourceFilename(index - 1);
}

int ZEMFrameCtxMenu::LogicalDeath() {
  // The items' representations are children of this menu: their starters
  // and headers must hear of it before the children go.
  if (_repsMade) DestroyReps();
  return ZEMDlgContextualMenu::LogicalDeath();
}

void ZEMFrameCtxMenu::VisibilityCB(ZEMCommand*, ZEMNotification*, void*) {
  if (IsDestroyed()) return;
  ZEMKeepAlive hold(this);
  if (GetVisibility() == ZEMDlgShow) Open();
  else Close();
}

void ZEMFrameCtxMenu::BuildItems() {
  std::vector<ZEMCmdAccess*> chain;
  chain.push_back(Entry("toolbarsFrmCtxMenu", "ViewToolbars"));
  if (_advanced) chain.push_back(Entry("ViewToolBars", "ViewToolBars"));
  chain.push_back(Entry("DragDropCustomize", "DragDropCustomize"));
  _messageLog = Entry("MessageLog", "MessageLog");
  chain.push_back(_messageLog);
  _separator = new ZEMCmdSeparator(ZEMString("CommandOptionsSeparator"), ZEMCmdAccess::Dynamic);
  chain.push_back(_separator);
  _options = Entry("ZEMAfrCommandOptionsStr", OptionsHeaderId);
  chain.push_back(_options);
  // The menu's own references on the three, the links taking the others.
  for (ZEMCmdAccess* held : {_messageLog, _separator, _options}) held->AddRef();
  for (size_t i = 0; i + 1 < chain.size(); ++i) chain[i]->SetNext(chain[i + 1]);
  _items = chain.front();
}

ZEMCommandHeader* ZEMFrameCtxMenu::FindHeaderOfWidget(ZEMDialog* widget) {
  if (auto* box = dynamic_cast<ZEMDlgIconBox*>(widget); box && box->GetSelect() >= 0)
    widget = box->GetSelectedChild();
  if (!widget) return nullptr;
  ZEMAfrFrameServices& services = ZEMAfrFrameServices::Get();
  ZEMCmdContainer* workshop = services.GetCurrentWorkshop();
  ZEMCmdContainer* places[] = {services.GetGlobalWorkshop(), workshop, services.GetCurrentWorkbench(workshop)};
  for (ZEMCmdContainer* place : places)
    if (ZEMCmdStarter* starter = FindStarterShowing(place, widget)) return starter->GetHeader(0);
  return nullptr;
}

void ZEMFrameCtxMenu::Open() {
  ZEMAfrMaxiFrameTrace().Trace("FrameCtxMenu Open\n");
  // Opened again without closing: the last opening's entries go first.
  if (_repsMade) DestroyReps();
  if (!_items) BuildItems();

  ZEMCommandHeader* options = ZEMCommandHeader::GetHeaderFromList(ZEMString(OptionsHeaderId), 0);
  ZEMHandle<ZEMCommandHeader> holdOptions(options);
  ZEMString page("");
  if (options) {
    ZEMCommandHeader* underCursor = FindHeaderOfWidget(GetDialog());
    if (underCursor) page = underCursor->GetOptionPage();
  }

  // The separator and the options entry behind it hang after the message
  // log only while there is a page to offer.
  if (_messageLog->GetNext() == _separator && SUCCEEDED(_messageLog->SetNext(nullptr))) _separator->Release();
  if (!page.IsEmpty()) {
    _separator->AddRef();
    if (FAILED(_messageLog->SetNext(_separator))) _separator->Release();
  }

  _repsMade = 1;
  for (ZEMCmdAccess* item = _items; item; item = item->GetNext()) item->CreateCtxMenuRep(this);

  if (!options) return;
  // The page goes to the options header, which opens it when chosen; a
  // header of another kind is only made available or not.
  if (!page.IsEmpty()) {
    if (auto* pageHeader = dynamic_cast<ZEMCommandOptionsHeader*>(options)) pageHeader->SetOptionPageToOpen(page);
    options->BecomeAvailable();
  } else {
    options->BecomeUnavailable();
  }
}

void ZEMFrameCtxMenu::Close() {
  ZEMAfrMaxiFrameTrace().Trace("FrameCtxMenu Close\n");
  if (_repsMade) DestroyReps();
}

void ZEMFrameCtxMenu::DestroyReps() {
  _repsMade = 0;
  for (ZEMCmdAccess* item = _items; item; item = item->GetNext()) item->DestroyCtxMenuRep();
}
