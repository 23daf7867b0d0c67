/*
 * Supplies the entries of the window list menu and keeps the open menus in step with the windows.
 * BuildTitles copies window and auxiliary window titles into the header's arrays, from which the
 * getters answer. Window callbacks from the layout lead to SetWindowList, which rebuilds the menus
 * that exist or, if there is none, marks the titles stale for the next getter. Menu reps are held
 * weakly, and headers stay in a process-wide list from construction to destruction.
 */
#include "ZEMWindowChooserHeader.h"

#include <algorithm>
#include <new>
#include <string>

#include "ZEMAfrHeaderFamily.h"
#include "ZEMCmdAccess.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWindowChooserRep.h"
#include "ZEMFrmAuxWindow.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMHandle.h"
#include "ZEMKeepAlive.h"
#include "ZEMMsgCatalog.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMWindowChooserHeader, Component, ZEMCommandHeader, "ApplicationFrame");
ZEMAfrImplementHeaderResourceFile(ZEMWindowChooserHeader, ZEMCommandHeader, "ZEMWindowChooserHeader")

namespace {
// Holds plain pointers without ownership; the destructor has to take the header out again, or
// GetAll would return dangling ones.
std::vector<ZEMWindowChooserHeader*>& Headers() {
  static std::vector<ZEMWindowChooserHeader*> headers;
  return headers;
}

ZEMUnicodeString CatalogText(const ZEMMsgCatalog* catalog, const char* key) {
  ZEMUnicodeString text;
  if (catalog) catalog->GetMessage(key, text);
  return text;
}
}  // namespace

ZEMWindowChooserHeader::ZEMWindowChooserHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) { FollowWindows(); }

ZEMWindowChooserHeader::ZEMWindowChooserHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 1) {
  FollowWindows();
}

ZEMCommandHeader* ZEMWindowChooserHeader::Clone() { return new (std::nothrow) ZEMWindowChooserHeader(this); }

ZEMWindowChooserHeader::~ZEMWindowChooserHeader() {
  std::erase(Headers(), this);
  for (auto& held : _reps)
    if (ZEMCmdWindowChooserRep* rep = held.Get()) rep->ForgetHeader();
  // While the main window closes the callbacks are left alone; otherwise they are removed if the
  // layout still exists.
  if (!ZEMAfrMainWindowClosing)
    if (ZEMFrmLayout* layout = _layout.Get()) RemoveSubscriberCallbacks(layout->GetCallbackManager());
}

void ZEMWindowChooserHeader::FollowWindows() {
  Headers().push_back(this);
  BuildTitles();
}

const std::vector<ZEMWindowChooserHeader*>& ZEMWindowChooserHeader::GetAll() { return Headers(); }

bool ZEMWindowChooserHeader::ShowsAMenu() const {
  return std::any_of(_reps.begin(), _reps.end(), [](const ZEMWeakRef<ZEMCmdWindowChooserRep>& held) { return bool(held); });
}

ZEMFrmLayout* ZEMWindowChooserHeader::GetLayout() {
  ZEMFrmLayout* layout = _layout.Get();
  if (!layout) {
    layout = ZEMFrmLayout::GetCurrentLayout();
    _layout = layout;
  }
  // Guards against subscribing twice, as each title build comes through here. The constructors
  // also reach this through BuildTitles, so a new header listens at once if a layout is current.
  if (layout && layout != _subscribedTo) {
    _subscribedTo = layout;
    ZEMCallbackManager* manager = layout->GetCallbackManager();
    AddCallback(manager, ZEMFrmWindow::WINDOW_CREATED(),
                ZEMSubscriberMethodCast(&ZEMWindowChooserHeader::WindowCreatedCB));
    AddCallback(manager, ZEMFrmAuxWindow::AUXWINDOW_CREATED(),
                ZEMSubscriberMethodCast(&ZEMWindowChooserHeader::WindowCreatedCB));
    // A deleted auxiliary window leaves the submenu at once (no layout
    // rebuild follows it).
    AddCallback(manager, ZEMFrmAuxWindow::AUXWINDOW_DELETED(),
                ZEMSubscriberMethodCast(&ZEMWindowChooserHeader::WindowCreatedCB));
  }
  return layout;
}

void ZEMWindowChooserHeader::FreshTitles() const {
  if (_titlesStale) const_cast<ZEMWindowChooserHeader*>(this)->BuildTitles();
}

void ZEMWindowChooserHeader::BuildTitles() {
  _titlesStale = false;
  ZEMFrmLayout* layout = GetLayout();
  if (!layout) return;
  const ZEMListPtrZEMFrmWindow& windows = layout->GetWindowList(0, 0);
  const int count = windows.Size();
  // With 12 windows, entries 1 to 9 get titles and mnemonics '1' to '9', and the one at Entries
  // becomes More Windows. With 4, entries from 5 on are cleared, so that no title of a closed
  // window remains.
  for (int i = 1; i <= Entries; ++i) {
    _titles[i] = i <= std::min(count, 9) ? windows[i]->GetTitle() : ZEMUnicodeString();
    _mnemonics[i] = i <= std::min(count, 9) ? static_cast<char>('0' + i) : '\0';
  }
  if (count > 9) GetMoreWindowsText(_titles[Entries], _mnemonics[Entries]);
  // The auxiliary windows of every window, in the order of their windows.
  std::vector<ZEMFrmAuxWindow*> auxiliary;
  for (ZEMFrmWindow* window : windows)
    for (ZEMFrmAuxWindow* aux : window->GetAuxWindowList()) auxiliary.push_back(aux);
  const int auxCount = static_cast<int>(auxiliary.size());
  for (int i = 1; i <= Entries; ++i) {
    _auxTitles[i] = i <= std::min(auxCount, 9) ? auxiliary[static_cast<std::size_t>(i - 1)]->GetTitle()
                                               : ZEMUnicodeString();
    _auxMnemonics[i] = i <= std::min(auxCount, 9) ? static_cast<char>('0' + i) : '\0';
  }
  if (auxCount > 9) GetMoreWindowsText(_auxTitles[Entries], _auxMnemonics[Entries]);
  _auxSubMenuTitle = ZEMUnicodeString(u"Secondary Window");
  if (const ZEMUnicodeString title =
          CatalogText(ZEMMsgCatalog::Get("ZEMWindowChooserHeader"), "AuxWindowSubMenu.Title");
      !title.IsEmpty())
    _auxSubMenuTitle = title;
}

void ZEMWindowChooserHeader::GetMoreWindowsText(ZEMUnicodeString& title, char& mnemonic) {
  const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get("ZEMWindowChooserHeader");
  title = ZEMUnicodeString(u"More Windows ...");
  mnemonic = 'M';
  // The built-in 'M' belongs to the built-in title: a catalog title without its own mnemonic text
  // gets none.
  if (const ZEMUnicodeString text = CatalogText(catalog, "MoreWindows.Title"); !text.IsEmpty()) {
    title = text;
    const ZEMUnicodeString letter = CatalogText(catalog, "MoreWindows.Mnemonic");
    mnemonic = letter.IsEmpty() ? '\0' : letter.ToUTF8()[0];
  }
}

ZEMUnicodeString ZEMWindowChooserHeader::GetEntryTitle(int entry) const {
  FreshTitles();
  return entry >= 1 && entry <= Entries ? _titles[entry] : ZEMUnicodeString();
}

char ZEMWindowChooserHeader::GetEntryMnemonic(int entry) const {
  FreshTitles();
  return entry >= 1 && entry <= Entries ? _mnemonics[entry] : '\0';
}

ZEMUnicodeString ZEMWindowChooserHeader::GetAuxEntryTitle(int entry) const {
  FreshTitles();
  // Entry 0 is the title of the submenu itself.
  if (entry == 0) return _auxSubMenuTitle;
  return entry >= 1 && entry <= Entries ? _auxTitles[entry] : ZEMUnicodeString();
}

char ZEMWindowChooserHeader::GetAuxEntryMnemonic(int entry) const {
  FreshTitles();
  return entry >= 1 && entry <= Entries ? _auxMnemonics[entry] : '\0';
}

ZEMCmdRep* ZEMWindowChooserHeader::CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  if (!starter) return nullptr;
  // Done even if the titles are not marked stale, so the new menu starts from the current ones.
  BuildTitles();
  auto* rep = new ZEMCmdWindowChooserRep(starter, parent, this);
  std::erase_if(_reps, [](const ZEMWeakRef<ZEMCmdWindowChooserRep>& held) { return !held; });
  _reps.emplace_back(rep);
  return rep;
}

void ZEMWindowChooserHeader::DestroyMenuRep(ZEMCmdStarter* starter) {
  if (!starter) return;
  auto* rep = dynamic_cast<ZEMCmdWindowChooserRep*>(starter->GetRep());
  // A rep of another class is just detached from the starter.
  if (rep) {
    std::erase_if(_reps, [rep](const ZEMWeakRef<ZEMCmdWindowChooserRep>& held) { return !held || held.Get() == rep; });
    // Its items go now, so that a rep made again in their place is alone.
    rep->DestroyItems();
    // The rep itself is destroyed later, but its reference has already been taken out of _reps, so
    // SetWindowList no longer rebuilds it.
    rep->RequestDelayedDestruction();
  }
  starter->SetRep(nullptr);
}

ZEMCmdRep* ZEMWindowChooserHeader::CreateToolbarRep(ZEMCmdStarter*, ZEMDialog*) { return nullptr; }

ZEMCommand* ZEMWindowChooserHeader::StartCommand() { return nullptr; }

void ZEMWindowChooserHeader::SetWindowList() {
  ZEMKeepAlive hold(this);
  std::erase_if(_reps, [](const ZEMWeakRef<ZEMCmdWindowChooserRep>& held) { return !held; });
  // Without a menu the rebuild is put off; FreshTitles does it when a title or mnemonic is next
  // asked for.
  if (_reps.empty()) {
    _titlesStale = true;
    return;
  }
  BuildTitles();
  // A copy is walked because callbacks run in the loop may change _reps, which would invalidate
  // the iteration; a rep that has gone meanwhile is skipped through its weak reference.
  std::vector<ZEMWeakRef<ZEMCmdWindowChooserRep>> reps(_reps);
  for (auto& held : reps) {
    ZEMCmdWindowChooserRep* rep = held.Get();
    if (!rep) continue;
    ZEMKeepAlive holdRep(rep);
    ZEMHandle<ZEMCmdAccess> access(rep->GetAccess());
    ZEMHandle<ZEMCmdAccess> next(access ? access->GetNext() : nullptr);
    // Listeners are told that the link to the next access is unset before the rebuild and set
    // again after it. The handles and holdRep keep the objects alive in between. Without a next
    // access, just the rebuild runs.
    if (next) next->DispatchCallbacks(ZEMCmdAccess::UnsetNextEvent(), nullptr, static_cast<void*>(next.get()));
    rep->Build();
    if (next && access) access->DispatchCallbacks(ZEMCmdAccess::SetNextEvent(), nullptr, static_cast<void*>(access.get()));
  }
}

// Passes window to each living menu as the one to check; titles are not rebuilt.
void ZEMWindowChooserHeader::UpdateWindowList(ZEMFrmWindow* window) {
  std::vector<ZEMWeakRef<ZEMCmdWindowChooserRep>> reps(_reps);
  for (auto& held : reps)
    if (ZEMCmdWindowChooserRep* rep = held.Get()) rep->SetCheck(window);
}

void ZEMWindowChooserHeader::WindowCreatedCB(const char*, void*, ZEMNotification*, void*, int) { SetWindowList(); }
