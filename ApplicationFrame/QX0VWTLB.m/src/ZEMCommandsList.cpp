/*
 * Lists the commands by title and starts the chosen one, or reports the choice to the father. Fill
 * gathers the visible headers, sorts them and keeps one line per command, storing the matching IDs
 * in _ids. The callbacks turn a line into an ID through _ids, so the list and _ids must be filled
 * together. Mode 0 allows one selection and starts the command on OK; any other mode allows
 * several and forwards the notification, after which GetSelectedCommands gives the IDs.
 */
#include "ZEMCommandsList.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ZEMAcceleratorFrame.h"
#include "ZEMAfrDumpToDeclarativeCmd.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDnDCustomize.h"
#include "ZEMExternalObject.h"
#include "ZEMKeepAlive.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMCommandsList, Component, ZEMFrmDialog, "ApplicationFrame");

namespace {
// Returns null when memory runs out instead of throwing. Mode 0 makes this the variant that starts
// commands.
ZEMBaseUnknown* fctCreateZEMCommandsList(void*) { return new (std::nothrow) ZEMCommandsList(0); }

// The variable exists for its initializer, which registers the factory during static
// initialization.
[[maybe_unused]] const int registered =
    ZEMRegisterExternalFactory("fctCreateZEMCommandsList", &fctCreateZEMCommandsList);

ZEMDialog* MainWindow() {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  return frame ? frame->GetMainWindow() : nullptr;
}

ZEMCommandHeader* Find(const ZEMString& id) { return ZEMCommandHeader::GetHeaderFromList(id, 1); }
}  // namespace

ZEMCommandsList::ZEMCommandsList(int mode)
    : ZEMFrmDialog(MainWindow(), ZEMString("List_of_commands"), ZEMDlgWithOKCancelButtons), _mode(mode) {
  _list = new ZEMDlgSelectorList(this, ZEMString("ListOfCommands"), _mode ? ZEMDlgListMultiSelect : 0);
  _list->SetVisibleTextWidth(35);
  _list->SetVisibleLineCount(20);
  SetAttachment(_list, ZEMDlgAttachAllSides);
  auto* helpFrame = new ZEMDlgFrame(this, ZEMString("HelpContainer"));
  SetAttachment(helpFrame, ZEMDlgAttachBottom | ZEMDlgAttachLeft | ZEMDlgAttachRight);
  _help = new ZEMDlgEditor(helpFrame, ZEMString("HelpText"));
  _help->SetVisibleTextWidth(25);
  _help->SetVisibleTextHeight(3);
  AddAnalyseNotificationCB(_list, _list->GetListSelectNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMCommandsList::SelectCB));
  AddAnalyseNotificationCB(_list, _list->GetListActivateNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMCommandsList::OKCB));
  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMCommandsList::OKCB));
  for (ZEMNotification* end : {GetDiaCANCELNotification(), GetWindCloseNotification()})
    AddAnalyseNotificationCB(this, end->IsA(), ZEMCommandMethodCast(&ZEMCommandsList::CloseCB));
  SetTitle(ZEMGetCatalogMessage("ZEMCommandsList", "List_of_commands.Title", ZEMUStr("Commands List")));
  // Fill needs the list widget made above. OK stays disabled until SelectCB reports a selection.
  Fill();
  SetButtonSensitivity(OKButton, ZEMDlgDisable);
  SetVisibility(ZEMDlgShow);
}

ZEMCommandsList::~ZEMCommandsList() = default;

ZEMString ZEMCommandsList::GetResourceFilename(int level) const {
  if (level == 0) return ZEMString("ZEMCommandsList");
  return ZEMFrmDialog::GetResourceFilename(level > 0 ? level - 1 : level);
}

// Returns -1, 0 or 1 by UTF-16 code units, so "Z" comes before "a". A missing header gives 0, the
// same answer as equal titles.
int ZEMCommandsList::CompareCommandTitles(const ZEMString& a, const ZEMString& b) {
  ZEMCommandHeader* first = Find(a);
  ZEMCommandHeader* second = Find(b);
  if (!first || !second) return 0;
  const ZEMUnicodeString& x = first->GetTitle();
  const ZEMUnicodeString& y = second->GetTitle();
  if (x == y) return 0;
  return x.u16() < y.u16() ? -1 : 1;
}

// Works in two passes: it collects titles and IDs and sorts them, then drops entries that name a
// command already listed. The stable sort lets the first header in list order win among equal
// titles.
void ZEMCommandsList::Fill() {
  const ZEMUnicodeString macroTitle = ZEMGetCatalogMessage("ZEMDnDCustomize", "Macros.Category.Title", ZEMUnicodeString());
  std::vector<std::pair<ZEMUnicodeString, ZEMString>> entries;
  std::unordered_set<std::string> taken;
  int refresh = 1;
  ZEMCommandHeader::GetHeaderCount(1);  // loads every workbench first
  // In list order, walked once: a lookup by position walks the list again.
  ZEMCommandHeaderList* current = ZEMCommandHeaderList::GetCurrentList();
  for (ZEMCommandHeader* header : current ? current->GetHeaders() : std::vector<ZEMCommandHeader*>()) {
    if (!header || header->GetVisibility() == 0) continue;
    // Without a catalogue title for macros this filter is off. Otherwise a header in that category
    // stays only when IsMacroCommandId answers 0.
    if (!macroTitle.IsEmpty() && header->GetCategory2() == macroTitle) {
      const int answer = IsMacroCommandId(header->GetID(), refresh);
      // Only the first macro header asks for a refresh; the following calls pass 0.
      refresh = 0;
      if (answer != 0) continue;
    }
    // An ID that occurs twice is taken once, from its first visible header.
    if (!taken.insert(header->GetID().str()).second) continue;
    entries.emplace_back(header->GetTitle(), header->GetID());
  }
  // Titles read once: a comparison finds no header.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.first.u16() < b.first.u16(); });

  const bool tracking = std::getenv("ZEMCommandHeaderDuplicates") != nullptr;
  if (tracking) std::printf("\n---> Tracking command headers with same title :\n");
  std::unordered_set<std::u16string> seen1, seen2;
  bool lastListed = true;
  _list->ClearLine();
  _ids = ZEMListValZEMString();
  // One known key is enough to drop a header: the same long help and title, for example, hide a
  // second header even if its argument differs.
  for (const auto& [title, id] : entries) {
    ZEMCommandHeader* header = Find(id);
    if (!header) continue;
    ZEMUnicodeString key1, key2;
    ZEMAcceleratorFrame::IdentityKeys(header, key1, key2);
    // An empty key names no command.
    const bool known = (!key1.IsEmpty() && seen1.count(key1.u16())) || (!key2.IsEmpty() && seen2.count(key2.u16()));
    if (!known) {
      if (!key1.IsEmpty()) seen1.insert(key1.u16());
      if (!key2.IsEmpty()) seen2.insert(key2.u16());
      _ids.Append(id);
      _list->SetLine(header->GetTitle());
      lastListed = true;
      continue;
    }
    if (tracking) {
      // The first header dropped after a listed one opens a new title line; those that follow
      // directly only add their IDs.
      if (lastListed) std::printf("\nTitle : %s\n    IDs : %s ; ", header->GetTitle().ToUTF8().c_str(), id.str().c_str());
      else std::printf("%s ; ", id.str().c_str());
    }
    lastListed = false;
  }
  if (tracking) {
    std::printf("\nEnd of tracking <---\n");
    std::fflush(stdout);
  }
}

// Returns null when nothing is selected, otherwise a list made with new that the caller must
// delete. Lines count from 0 and _ids from 1, and a line without an ID is left out.
ZEMListValZEMString* ZEMCommandsList::GetSelectedCommands() {
  if (!_list || _list->GetSelectCount() == 0) return nullptr;
  std::vector<int> lines(static_cast<std::size_t>(_list->GetSelectCount()));
  const int n = _list->GetSelect(lines.data(), static_cast<int>(lines.size()));
  auto* ids = new ZEMListValZEMString();
  for (int k = 0; k < n; ++k)
    if (lines[k] + 1 <= _ids.Size()) ids->Append(_ids[lines[k] + 1]);
  return ids;
}

// Enables OK and shows the long help of the selected command, or its short help when the long one
// is empty.
void ZEMCommandsList::SelectCB(ZEMCommand*, ZEMNotification*, void*) {
  SetButtonSensitivity(OKButton, ZEMDlgEnable);
  if (!_list || !_help) return;
  const int line = _list->GetSelect();
  if (line < 0 || line + 1 > _ids.Size()) return;
  ZEMCommandHeader* header = Find(_ids[line + 1]);
  if (!header) return;
  ZEMUnicodeString help = header->GetDialogLongHelp();
  if (help.IsEmpty()) help = header->GetHelp();
  _help->SetText(help);
}

// Serves both the OK button and activation of a line. With no line selected, mode 0 just closes
// and the other modes do nothing.
void ZEMCommandsList::OKCB(ZEMCommand*, ZEMNotification* notification, void*) {
  ZEMKeepAlive hold(this);
  SetButtonSensitivity(OKButton, ZEMDlgEnable);
  const int line = _list ? _list->GetSelect() : -1;
  if (line < 0) {
    if (_mode == 0) ZEMAfrDumpToDeclarativeCmd::Close(this);
    return;
  }
  if (_mode != 0) {
    if (ZEMCommand* father = GetFather(); father && notification) SendNotification(father, notification);
    return;
  }
  // The ID is copied before Close, because the dialog and its _ids may not outlast it. The command
  // starts last, and only if its header can still be found.
  const ZEMString id = line + 1 <= _ids.Size() ? _ids[line + 1] : ZEMString();
  ZEMAfrDumpToDeclarativeCmd::Close(this);
  if (!id.IsEmpty() && Find(id)) ZEMCommandHeader::StartCommand(id);
}

// Cancel and the window's close button both end here, and no command is started.
void ZEMCommandsList::CloseCB(ZEMCommand*, ZEMNotification*, void*) { ZEMAfrDumpToDeclarativeCmd::Close(this); }
