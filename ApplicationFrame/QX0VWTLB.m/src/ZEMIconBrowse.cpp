/*
 * Shows a dialog that pages through icon files, 49 at a time, and reports the one the user clicks.
 * Construction reads the icon size and the mode, builds the buttons, scans the icon folders and
 * fills the first page. The scan feeds two lists: _entries holds names with paths, _shown holds
 * the names that the buttons display. In old mode _shown stays empty until CheckIconsSize measures
 * the images, page by page. A page change refills the same buttons from _shown, and a click sends
 * the name to the callback listeners and to the current customize dialog.
 */
#include "ZEMIconBrowse.h"

#include <algorithm>
#include <cstdio>

#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCallbackManager.h"
#include "ZEMCheck.h"
#include "ZEMDirectory.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgSeparator.h"
#include "ZEMDnDCustomize.h"
#include "ZEMEnvironment.h"
#include "ZEMHeaderResources.h"
#include "ZEMMetaClass.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"
#include "ZEMPathServices.h"
#include "ZEMPixelImage.h"
#include "ZEMSettingRepository.h"

ZEMImplementClass(ZEMIconBrowse, Component, ZEMFrmDialog, "ApplicationFrame");

namespace {
constexpr int kSide = 7;
constexpr int kPerPage = kSide * kSide;
constexpr const char* kSeparator = " , ";

ZEMDialog* ParentWindow() {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  return frame ? frame->GetApplicationDocument() : nullptr;
}

const char* EventName(const char* name) {
  return ZEMMetaClass::DeclareEvent(name, "ZEMNotification", "ApplicationFrame")->GetName();
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Rounds up: 49 icons make one page, 50 make two, and none give 0.
int Pages(std::size_t count) { return static_cast<int>((count + kPerPage - 1) / kPerPage); }
}  // namespace

ZEMIconBrowse::ZEMIconBrowse() : ZEMFrmDialog(ParentWindow(), ZEMString("IconBrowser"), 0x601) {
  SetVisibility(ZEMDlgHide);
  SetTitle(ZEMGetCatalogMessage("ZEMIconBrowse", "IconBrowser.Title", ZEMUStr("Icon Browser")));
  // Set before the lookup so that a size is defined even when the FrameGeneral repository is not
  // found.
  _iconSize = ZEMString("normal");
  if (ZEMSettingRepository* general = ZEMSettingRepository::GetRepository("FrameGeneral"))
    general->ReadSetting("IconSize", _iconSize);
  _oldMode = ZEMGetEnv("ZEMIconBrowseOldBehavior") != nullptr;
  // Kept with its parameters: each page fills them.
  if (const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get("ZEMIconBrowse")) catalog->GetMessage("PageLabel", _pageMessage);
  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMIconBrowse::CancelCB));
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(), ZEMCommandMethodCast(&ZEMIconBrowse::CancelCB));
  SetGridColumnResizable(0, 1);
  ZEMApplicationFrame::SetBusyCursor();
  // Must come last: the scan and the first page use the size, the mode and the page message set
  // above.
  Activate();
}

ZEMIconBrowse::~ZEMIconBrowse() = default;

// Level 0 is this class's own resource file. Higher levels go to the base class counted one lower,
// so level 1 here is level 0 there; negative levels pass unchanged.
ZEMString ZEMIconBrowse::GetResourceFilename(int level) const {
  if (level == 0) return ZEMString("ZEMIconBrowse");
  return ZEMFrmDialog::GetResourceFilename(level > 0 ? level - 1 : level);
}

const char* ZEMIconBrowse::ICON_SELECTED() {
  // The event is declared on the first call only; later calls return the pointer kept in the
  // static.
  static const char* const name = EventName("ZEMIconBrowseICON_SELECTEDEvt");
  return name;
}

const char* ZEMIconBrowse::BROWSER_CLOSED() {
  static const char* const name = EventName("ZEMIconBrowseBROWSER_CLOSEDEvt");
  return name;
}

// Orders by plain string comparison, so upper and lower case differ. A null argument compares as
// equal.
int ZEMIconBrowse::CompareIconName(const ZEMString* a, const ZEMString* b) {
  if (!a || !b || *a == *b) return 0;
  return a->str() < b->str() ? -1 : 1;
}

ZEMDlgPushButton* ZEMIconBrowse::GetIconButton(int row, int column) const {
  if (row < 0 || row >= kSide || column < 0 || column >= kSide) return nullptr;
  return _buttons[row][column];
}

// Keeps the path pieces that contain "icons" and appends the size as a subfolder, so "/a/icons"
// becomes "/a/icons/normal". Existence is not tested here; ScanIcons skips a folder that does not
// open.
void ZEMIconBrowse::ScanPath() {
  _folders.clear();
  const char* list = ZEMGetEnv("ZEMGraphicPath");
  std::vector<std::string> pieces;
  if (!list || !ZEMSysDecomposeConcatenatedPath(list, pieces)) return;
  for (const std::string& piece : pieces)
    if (Contains(piece, "icons")) _folders.push_back(piece + "/" + _iconSize.str());
}

void ZEMIconBrowse::ScanIcons(const std::string& folder) {
  ZEMDirectory directory;
  if (FAILED(directory.Open(folder))) return;
  std::string name;
  while (directory.Next(name)) {
    // The pressed, focused and "K2" variants are left out, as is anything
    // whose text after its first dot is not exactly "bmp" or "pm".
    if (!Contains(name, "I_") || Contains(name, "IP") || Contains(name, "IF") || Contains(name, "K2")) continue;
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos || dot == 0) continue;
    const std::string extension = name.substr(dot + 1);
    if (extension != "bmp" && extension != "pm") continue;
    const std::string icon = name.substr(0, dot);
    // For "I_Open.bmp" in folder "/a/icons/normal" the entry is "I_Open ,
    // /a/icons/normal/I_Open.bmp". CheckIconsSize splits it again at the separator.
    _entries.emplace_back(icon + kSeparator + folder + "/" + name);
    // In old mode the name must first pass the size test, so CheckIconsSize adds it instead.
    if (!_oldMode) _shown.emplace_back(icon);
  }
  directory.Close();
  // Sorts the whole list again after each folder, merging the new entries with those of earlier
  // folders. Entries with the same icon name end up side by side, ordered by path.
  std::stable_sort(_entries.begin(), _entries.end(),
                   [](const ZEMString& a, const ZEMString& b) { return CompareIconName(&a, &b) < 0; });
  _pageCount = Pages(_entries.size());
}

void ZEMIconBrowse::Activate() {
  ScanPath();
  _navFrame = new ZEMDlgFrame(this, ZEMString("navFrame"));
  _navFrame->SetGridConstraints(0, 0);
  _prev = new ZEMDlgPushButton(_navFrame, ZEMString("prev"));
  _prev->SetTitle(ZEMUStr("<-"));
  _prev->SetIconName(ZEMString("I_VCRSkipBackward"));
  _prev->SetGridConstraints(0, 0);
  _next = new ZEMDlgPushButton(_navFrame, ZEMString("next"));
  _next->SetTitle(ZEMUStr("->"));
  _next->SetIconName(ZEMString("I_VCRSkipForward"));
  _next->SetGridConstraints(0, 1);
  for (ZEMDlgPushButton* button : {_prev, _next})
    AddAnalyseNotificationCB(button, button->GetPushBActivateNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMIconBrowse::PageChangeCB));
  _navLabel = new ZEMDlgLabel(_navFrame, ZEMString("navLabel"));
  _navLabel->SetGridConstraints(0, 2);
  (new ZEMDlgSeparator(this, ZEMString("navSep")))->SetGridConstraints(1, 0);
  _iconFrame = new ZEMDlgFrame(this, ZEMString("IconFrame"));
  _iconFrame->SetGridConstraints(2, 0);
  // Without icon folders the dialog keeps its empty frame and stays hidden, since only the end of
  // this method shows it.
  if (_folders.empty()) return;
  for (int row = 0; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column) {
      auto* button = new ZEMDlgPushButton(_iconFrame, ZEMString("iconButton" + std::to_string(row) + std::to_string(column)));
      button->SetGridConstraints(row, column);
      AddAnalyseNotificationCB(button, button->GetPushBActivateNotification()->IsA(),
                               ZEMCommandMethodCast(&ZEMIconBrowse::OKCB));
      _buttons[row][column] = button;
    }
  // All folders are scanned before the first page is filled, so the page count covers them
  // together. The null sender tells PageChangeCB to stay on the current page.
  for (const std::string& folder : _folders) ScanIcons(folder);
  PageChangeCB(nullptr, nullptr, nullptr);
  SetVisibility(ZEMDlgShow);
}

// Extends _shown until it covers the current page, starting at that page's first entry; pages
// advance one at a time, so earlier ones have been through this already. Erasing an entry moves
// the next one into the same position, which is why the index advances only when an entry is kept.
void ZEMIconBrowse::CheckIconsSize() {
  const std::size_t wanted = static_cast<std::size_t>(_page) * kPerPage;
  std::size_t at = static_cast<std::size_t>(_page - 1) * kPerPage;
  const bool normal = _iconSize == "normal", small = _iconSize == "small";
  while (_shown.size() < wanted && at < _entries.size()) {
    const std::string& entry = _entries[at].str();
    const std::size_t cut = entry.find(kSeparator);
    const std::string name = entry.substr(0, cut);
    // The 3 is the length of kSeparator and must change with it. Name and path are copies, so they
    // survive the erasures below.
    const std::string path = cut == std::string::npos ? std::string() : entry.substr(cut + 3);
    if (!_seen.insert(name).second) {
      _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(at));
      continue;
    }
    // An image that cannot be loaded keeps the size 0 by 0 and so fails both size ranges below.
    int width = 0, height = 0;
    if (ZEMPixelImage* image = ZEMPixelImage::CreateFromFile(ZEMString(path), 1)) {
      image->GetSize(width, height);
      image->Release();
    }
    // Both limits are inclusive and apply to width and height: 22 by 22 passes as normal, 32 by 32
    // is dropped.
    const int low = normal ? 21 : 16, high = normal ? 29 : 18;
    if (!normal && !small) {
      ++at;
    } else if (width >= low && width <= high && height >= low && height <= high) {
      _shown.emplace_back(name);
      ++at;
    } else {
      _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(at));
    }
  }
  // Erased entries can lower the number of pages, so it is computed anew.
  _pageCount = Pages(_entries.size());
}

// Handles both arrows and the initial fill, where the sender is null. It moves the page number
// first, then updates the arrows, the label and the buttons from it.
void ZEMIconBrowse::PageChangeCB(ZEMCommand* from, ZEMNotification*, void*) {
  if (ZEMCheckFailed(ZEMApplicationFrame::GetFrame()) || ZEMCheckFailed(_prev) || ZEMCheckFailed(_next)) return;
  ZEMApplicationFrame::SetBusyCursor();
  _prev->SetSensitivity(ZEMDlgEnable);
  _next->SetSensitivity(ZEMDlgEnable);
  if (!from) _prev->SetSensitivity(ZEMDlgDisable);
  else if (from == _next && _page < std::max(_pageCount, 1)) ++_page;
  else if (from == _prev && _page > 1) --_page;
  // Has to run before the tests below, because it can change _pageCount.
  if (_oldMode) CheckIconsSize();
  if (_page >= _pageCount) _next->SetSensitivity(ZEMDlgDisable);
  if (_page == 1) _prev->SetSensitivity(ZEMDlgDisable);
  ZEMUnicodeString label;
  if (!_pageMessage.IsEmpty()) {
    label = ZEMMsgCatalog::SubstituteParameters(
        _pageMessage, {ZEMUStr(std::to_string(_page).c_str()), ZEMUStr(std::to_string(_pageCount).c_str())});
    label = ZEMUnicodeString(label.u16() + u"  ");
  }
  if (_navLabel) _navLabel->SetTitle(label);
  // The index runs on through the grid row by row. On page 2 it starts at 49, so row 1, column 3
  // shows _shown[59]. Slots past the end of the list are hidden, not destroyed, so that another
  // page can use them.
  std::size_t index = static_cast<std::size_t>(_page - 1) * kPerPage;
  for (int row = 0; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column, ++index) {
      ZEMDlgPushButton* button = _buttons[row][column];
      if (!button) continue;
      if (index < _shown.size()) {
        button->SetIconName(_shown[index]);
        button->SetShortHelp(ZEMUnicodeString::FromUTF8(_shown[index].str()));
        button->SetVisibility(ZEMDlgShow);
      } else {
        button->SetVisibility(ZEMDlgHide);
      }
    }
}

void ZEMIconBrowse::OKCB(ZEMCommand* from, ZEMNotification*, void*) {
  if (ZEMCheckFailed(from)) return;
  auto* button = dynamic_cast<ZEMDlgPushButton*>(from);
  if (!button) return;
  // The icon name is read back from the button's short help, where PageChangeCB stored it;
  // changing that help text would change the reported choice. It is stored before the callbacks
  // run, and the browser stays open afterwards.
  _chosen = ZEMString(button->GetShortHelp().ToUTF8());
  if (ZEMCallbackManager* manager = GetCallbackManager()) manager->DispatchCallbacks(ICON_SELECTED(), nullptr, this);
  if (ZEMDnDCustomize* dialog = ZEMCurrentCustomizeDialog; dialog && !dialog->IsDestroyed())
    dialog->IconSelected(_chosen);
}

// Reached from both the OK and the window close notification, since icons are chosen by clicking
// them. Listeners are told before destruction is requested.
void ZEMIconBrowse::Cancel() {
  if (ZEMCallbackManager* manager = GetCallbackManager()) manager->DispatchCallbacks(BROWSER_CLOSED(), nullptr, this);
  RequestDelayedDestruction();
  // The panel's pointer is cleared only if it refers to this browser, so another browser
  // registered there is left alone.
  if (ZEMDnDCustomize* dialog = ZEMCurrentCustomizeDialog)
    if (ZEMHeaderResources* panel = dialog->GetResourcesPanel(); panel && panel->GetIconBrowser() == this)
      panel->SetIconBrowser(nullptr);
}

void ZEMIconBrowse::CancelCB(ZEMCommand*, ZEMNotification*, void*) { Cancel(); }
