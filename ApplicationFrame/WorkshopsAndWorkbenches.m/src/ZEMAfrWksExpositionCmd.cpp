/*
 * Shows a dialog listing the current frame, workshop, workbench and their add-ins, and writes a
 * text report for each selected row into a directory the user enters. BuildRows fills four
 * parallel lists through AddRow, ShowRows copies them into the multi-list, and PrintCB turns
 * selected rows into positions for Report. The access and kind lists count from 0 and the two name
 * lists from 1, so row 0 goes with position 1. AccessChangedCB rebuilds the rows when the current
 * workshop or workbench changes. OK stores the directory in the settings repository, while Cancel
 * and closing the window do not.
 */
#include "ZEMAfrWksExpositionCmd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "ZEMAfrAccessChangedNotification.h"
#include "ZEMAfrDumpToDeclarativeCmd.h"
#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCallbackManager.h"
#include "ZEMCheck.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgMultiList.h"
#include "ZEMDlgNotify.h"
#include "ZEMEnvironment.h"
#include "ZEMExternalObject.h"
#include "ZEMFile.h"
#include "ZEMMsgCatalog.h"
#include "ZEMRecord.h"
#include "ZEMSettingRepository.h"
#include "l_ZEMApplicationFrame.h"
#include "l_ZEMCmdHeader.h"

ZEMImplementClass(ZEMAfrWksExpositionCmd, Component, ZEMDlgDialog, "ApplicationFrame");

namespace {
constexpr ZEMDlgStyle kDialogStyle = 0x1003c00;
constexpr ZEMDlgStyle kListStyle = 0x40000;
constexpr ZEMDlgStyle kErrorStyle = 0x10000200;
constexpr char kCatalog[] = "ZEMAfrWksExpositionCmd";
// Indexed by the kind given to AddRow: 0, 1 or 2. The frame itself is listed with kind 0, like a
// workshop.
const char* const kKindNames[] = {"Workshop", "Workbench", "Addin"};

ZEMBaseUnknown* fctCreateZEMAfrWksExpositionCmd(void*) { return new ZEMAfrWksExpositionCmd(); }
// The variable exists for its initializer, which registers the factory when the static objects are
// set up.
[[maybe_unused]] const int registered =
    ZEMRegisterExternalFactory("fctCreateZEMAfrWksExpositionCmd", &fctCreateZEMAfrWksExpositionCmd);

// Without a frame the dialog gets a null parent.
ZEMDialog* DocumentWindow() {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  return frame ? frame->GetApplicationDocument() : nullptr;
}

ZEMUnicodeString Message(const char* key, const char* fallback) {
  return ZEMGetCatalogMessage(kCatalog, key, ZEMUnicodeString::FromUTF8(fallback));
}

std::string Alias(const ZEMCmdAccess* access) { return access->GetAliasName().str(); }

// Walks the visible children depth first and indents three spaces per level, so level 1 gives 3
// spaces and level 2 gives 6. An item's line comes before those of its own children.
void MenuListing(ZEMCmdAccess* access, int level, std::string& out) {
  for (ZEMCmdAccess* child = access->GetChild(); child; child = child->GetNextVisible()) {
    // The test comes before the recursion, so whatever lies below START is left out as well.
    if (child->GetName() == "START") continue;
    out += std::string(static_cast<std::size_t>(level) * 3, ' ');
    const std::string kind = child->IsA();
    if (kind == "ZEMCmdStarter") out += "Starter Name=" + Alias(child) + "\n";
    else if (kind == "ZEMCmdSeparator") out += "Separator Name=" + Alias(child) + "\n";
    else out += "Title=" + child->GetTitle().ToUTF8() + " \t Name=" + Alias(child) + " \n";
    MenuListing(child, level + 1, out);
  }
}

// Lists first and its visible siblings, keeping the toolbars whose add-in state matches addins.
// Children that are neither starters nor separators are taken as icon boxes, and their items are
// listed one level deeper.
void ToolbarListing(ZEMCmdAccess* first, bool addins, std::string& out) {
  for (ZEMCmdAccess* toolbar = first; toolbar; toolbar = toolbar->GetNextVisible()) {
    ZEMString addin;
    // GetAddin gives nonzero for a toolbar that belongs to an add-in; comparing that with addins
    // lets one loop serve both kinds of report.
    if ((toolbar->GetAddin(addin) != 0) != addins) continue;
    out += "\n Title of the toolbar=" + toolbar->GetTitle().ToUTF8() + " and is Name=" + Alias(toolbar) + "\n";
    for (ZEMCmdAccess* child = toolbar->GetChild(); child; child = child->GetNextVisible()) {
      const std::string kind = child->IsA();
      if (kind == "ZEMCmdStarter") {
        out += "   Starter Name=" + Alias(child) + "\n";
      } else if (kind == "ZEMCmdSeparator") {
        out += "Separator Name=" + Alias(child) + "\n";
      } else {
        out += "   Title of the Icon Box=" + child->GetTitle().ToUTF8() + " \t Name=" + Alias(child) + " \n";
        for (ZEMCmdAccess* item = child->GetChild(); item; item = item->GetNextVisible())
          out += "      Starter Name=" + Alias(item) + "\n";
      }
    }
  }
}

// Opened for writing (created or emptied) when it is, or becomes, a regular
// file; never through a link.
FILE* OpenReport(const std::string& path) {
  // O_NONBLOCK keeps the call from waiting on a pipe that has no reader; such an open fails at
  // once instead of hanging the dialog.
  const int fd = ::open(ZEMNativePath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                        0644);
  if (fd < 0) return nullptr;
  struct stat info {};
  // Asked of the open descriptor rather than of the path, so the answer concerns the very file
  // that will be written.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  // On success the stream owns the descriptor and fclose closes both. If fdopen fails, the
  // descriptor still has to be closed here.
  FILE* file = ::fdopen(fd, "w");
  if (!file) ::close(fd);
  return file;
}
}  // namespace

ZEMAfrWksExpositionCmd::ZEMAfrWksExpositionCmd()
    : ZEMDlgDialog(DocumentWindow(), ZEMString("ZEMAfrWksExpositionCmd"), kDialogStyle) {
  SetTitle(Message("ZEMAfrWksExpositionCmd.Title", "Workshops Report"));
  SetButtonTitle(ApplyButton, ZEMUnicodeString::FromUTF8("PRINT"));
  SetVisibility(ZEMDlgShow);
  // This may be null, so reading and saving the directory both test it first.
  _repository = ZEMSettingRepository::GetRepository(kCatalog);
  if (l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame())
    _accessChangedCookie = AddCallback(ZEMGetDefaultCallbackManager(letter), ZEMAfrAccessChangedNotification::ClassName(),
                                       ZEMSubscriberMethodCast(&ZEMAfrWksExpositionCmd::AccessChangedCB));
  // The rows can be collected before the list widget exists, since BuildRows touches only the
  // member lists. ShowRows writes to the widget and so has to wait until it is created.
  BuildRows();

  _workList = new ZEMDlgMultiList(this, ZEMString("WorkList"), kListStyle);
  _workList->SetGridConstraints(0, 0, 2, 1);
  _workList->SetVisibleLineCount(10);
  _workList->SetVisibleColumnCount(2);
  _workList->SetColumnTitles({Message("WorkList.Name", "Name"), Message("WorkList.Type", "Type")});
  _workList->SetColumnTextWidth(0, 20);
  ShowRows();
  auto* label = new ZEMDlgLabel(this, ZEMString("DirLabel"));
  label->SetGridConstraints(1, 0);
  label->SetTitle(Message("DirLabel.Title", "Directory"));
  _dirEditor = new ZEMDlgEditor(this, ZEMString("DirEditor"));
  _dirEditor->SetGridConstraints(1, 1);
  _dirEditor->SetVisibleTextWidth(25);
  // The editor stays empty unless a positive length and the text can both be read back.
  int length = 0;
  ZEMUnicodeString stored;
  // The text is read whole: a stored length never reads past it.
  if (_repository && SUCCEEDED(_repository->ReadSetting(_dirLengthKey.ConvertToChar(), length)) && length > 0 &&
      SUCCEEDED(_repository->ReadSetting(_dirKey.ConvertToChar(), stored)))
    _dirEditor->SetText(stored);

  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMAfrWksExpositionCmd::OKCB));
  // Printing leaves the dialog open, so other rows or another directory can follow; the other
  // three callbacks close it.
  AddAnalyseNotificationCB(this, GetDiaAPPLYNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMAfrWksExpositionCmd::PrintCB));
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMAfrWksExpositionCmd::CloseCB));
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMAfrWksExpositionCmd::CloseCB));
}

ZEMAfrWksExpositionCmd::~ZEMAfrWksExpositionCmd() {
  // The subscription points at a method of this object, so it must not outlive it. A zero cookie
  // means that the constructor found no frame to subscribe to.
  if (_accessChangedCookie)
    if (l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame())
      RemoveCallback(ZEMGetDefaultCallbackManager(letter), _accessChangedCookie);
}

// Puts this dialog's own catalog at index 0 and moves the base class's entries up by one, so index
// 2 here is index 1 there. A negative index reaches the base unchanged.
ZEMString ZEMAfrWksExpositionCmd::GetResourceFilename(int index) const {
  if (index == 0) return ZEMString(kCatalog);
  return ZEMDlgDialog::GetResourceFilename(index > 0 ? index - 1 : index);
}

// Rows are added only here, one entry to each of the four lists, which keeps them the same length
// and makes one position mean the same row in all of them.
void ZEMAfrWksExpositionCmd::AddRow(ZEMCmdAccess* access, int kind, const ZEMString& accessName,
                                    const ZEMString& displayName) {
  _accesses.emplace_back(access);
  _kinds.push_back(kind);
  _accessNames.Append(accessName);
  _displayNames.Append(displayName);
}

// An add-in's name serves twice: as the name that Report matches against header origins and as the
// name displayed.
void ZEMAfrWksExpositionCmd::AddAddinRows(ZEMCmdAccess* container) {
  for (ZEMCmdAccess* child = container->GetChild(); child; child = child->GetNextVisible()) {
    ZEMString addin;
    if (child->IsAddin() && child->GetAddin(addin)) AddRow(child, 2, addin, addin);
  }
}

// Rows come in a fixed order: frame, workshop, workshop add-ins, workbench, workbench add-ins. A
// missing workshop or workbench ends the collection and keeps the rows found so far. Rows are only
// appended, so a rebuild has to call ClearRows first.
void ZEMAfrWksExpositionCmd::BuildRows() {
  l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
  if (!letter) {
    ZEMReportCheck("l_ZEMApplicationFrame::GetFrame()", __FILE__, __LINE__);
    return;
  }
  AddRow(letter, 0, letter->GetName(), letter->GetAliasName());
  ZEMCmdWorkshop* workshop = letter->GetCurrentWorkshop();
  ZEMCmdWorkbench* workbench = workshop ? workshop->GetCurrentWorkbench() : nullptr;
  // Remembered before the early returns, so that AccessChangedCB has something to compare with
  // even when one of them is null.
  _workshop = workshop;
  _workbench = workbench;
  if (!workshop) return;
  AddRow(workshop, 0, workshop->GetName(), workshop->GetAliasName());
  AddAddinRows(workshop);
  if (!workbench) return;
  AddRow(workbench, 1, workbench->GetName(), workbench->GetAliasName());
  AddAddinRows(workbench);
}

void ZEMAfrWksExpositionCmd::ClearRows() {
  _accesses.clear();
  _kinds.clear();
  _accessNames.RemoveAll();
  _displayNames.RemoveAll();
  if (_workList) _workList->ClearLine();
}

void ZEMAfrWksExpositionCmd::ShowRows() {
  std::size_t count = _accesses.size();
  const auto names = static_cast<std::size_t>(_displayNames.Size());
  // A mismatch is reported, and then only the rows present in all three lists are shown: sizes 5,
  // 4 and 5 give 4 rows.
  if (count != names || count != _kinds.size()) {
    ZEMReportCheck("Size == Size2", __FILE__, __LINE__);
    count = std::min({count, names, _kinds.size()});
  }
  _workList->ClearLine();
  for (std::size_t i = 0; i < count; ++i) {
    const int row = static_cast<int>(i);
    // The name lists count from 1 and the kinds from 0, so row 0 takes name 1 and kind 0.
    _workList->SetColumnItem(0, ZEMUnicodeString::FromUTF8(_displayNames[row + 1].str()));
    const int kind = _kinds[i];
    _workList->SetColumnItem(1, ZEMUnicodeString::FromUTF8(kind >= 0 && kind <= 2 ? kKindNames[kind] : ""), row);
  }
  if (count) _workList->SetSelect(0, 0);
}

void ZEMAfrWksExpositionCmd::AccessChangedCB(const char*, void*, ZEMNotification*, void*, int) {
  l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
  ZEMCmdWorkshop* workshop = letter ? letter->GetCurrentWorkshop() : nullptr;
  ZEMCmdWorkbench* workbench = workshop ? workshop->GetCurrentWorkbench() : nullptr;
  // When neither has changed, the rows are left alone and the user's selection survives the
  // notification.
  if (workshop == _workshop.Get() && static_cast<ZEMBaseUnknown*>(workbench) == _workbench.Get()) return;
  ClearRows();
  BuildRows();
  ShowRows();
}

// Turns a display name into a single file name without separators, control characters or double
// dots. For example, "a/../b" first becomes "a_.._b" and then "a____b". An empty name becomes "_",
// so there is a file name in every case.
std::string ZEMAfrWksExpositionCmd::FileNameOf(const ZEMString& displayName) {
  std::string name = displayName.str();
  for (char& c : name)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '_';
  // Each pass takes away two dots, so the loop ends; three dots in a row become two underscores
  // and one dot.
  for (std::size_t at = name.find(".."); at != std::string::npos; at = name.find("..")) name.replace(at, 2, "__");
  return name.empty() ? std::string("_") : name;
}

// Position counts from 1, as in the name lists, so the vectors are read at position - 1. A
// position outside the lists tested here gives an empty report.
std::string ZEMAfrWksExpositionCmd::Report(int position) {
  if (position < 1 || position > static_cast<int>(_accesses.size()) || position > _displayNames.Size() ||
      position > static_cast<int>(_kinds.size()))
    return "";
  auto* access = dynamic_cast<ZEMCmdAccess*>(_accesses[static_cast<std::size_t>(position - 1)].Get());
  return Report(access, _kinds[static_cast<std::size_t>(position - 1)], _accessNames[position], _displayNames[position]);
}

// Builds two sections: the visible headers whose origin equals the access name, then the menus and
// toolbars under the access. With a null access the header section is still written and the second
// one stays empty.
std::string ZEMAfrWksExpositionCmd::Report(ZEMCmdAccess* access, int kind, const ZEMString& origin,
                                           const ZEMString& displayName) {
  const std::string& accessName = origin.str();
  std::string out = "Workshop Exposition of " + displayName.str() + " \n\n";
  out += "1- Header List \n\n";
  if (ZEMCommandHeaderList* list = ZEMCommandHeaderList::GetCurrentList()) {
    // Counted with loading first, so that lazy workbenches declare theirs;
    // then walked in table order in one pass.
    list->GetCount(1);
    for (ZEMCommandHeader* header : list->GetHeaders()) {
      if (!header || !header->GetVisibility() || header->GetOrigin().str() != accessName) continue;
      out += "Title= " + header->GetTitle().ToUTF8() + "\n";
      out += "   Id \t= " + header->GetAlias().str() + "\n";
      out += "   DLL \t= " + header->GetName().str() + "\n";
      out += "   Cmd \t= " + header->GetClass().str() + "\n";
      if (const l_ZEMCmdHeader* letter = header->GetCmdLetterObject()) {
        // A marker, never the address itself: reports are shared.
        if (letter->GetPtrArgument() && !letter->IsOwnArgument()) out += "   Arg \t= <an address>\n";
        else out += "   Arg \t= " + letter->GetArgument().str() + "\n";
        out += "   State Initial\t= " + std::to_string(letter->GetInitialState()) + "\n";
        out += "   State Current\t= " + std::to_string(header->IsAvailable()) + "\n";
      }
    }
  }
  out += "\n2- Access List \n";
  if (!access) return out;
  // The class test has to come first, because the static_cast below checks nothing at run time.
  // Accesses that are not workbenches get no menubar part.
  if (access->IsAKindOf("ZEMCmdWorkbench"))
    if (ZEMCmdContainer* menu = static_cast<ZEMCmdContainer*>(access)->GetMenu()) {
      out += "\n Name of the menubar=" + Alias(menu) + " \n";
      MenuListing(menu, 1, out);
    }
  // An add-in row holds a toolbar, so the walk starts at the access itself. Workshop and workbench
  // rows hold a container, so it starts at the first child and leaves add-in toolbars out.
  if (kind == 2) ToolbarListing(access, true, out);
  else ToolbarListing(access->GetChild(), false, out);
  return out;
}

void ZEMAfrWksExpositionCmd::OKCB(ZEMCommand*, ZEMNotification*, void*) {
  const ZEMUnicodeString text = _dirEditor->GetText();
  if (!text.IsEmpty() && _repository) {
    // The length goes first and the text only if that worked, because the constructor asks for a
    // positive length before it reads the text. An empty editor never gets here, so the stored
    // directory is then kept.
    if (SUCCEEDED(_repository->WriteSetting(_dirLengthKey.ConvertToChar(), static_cast<int>(text.u16().size()))))
      _repository->WriteSetting(_dirKey.ConvertToChar(), text);
    _repository->SaveRepository();
  }
  ZEMAfrDumpToDeclarativeCmd::Close(this);
}

void ZEMAfrWksExpositionCmd::CloseCB(ZEMCommand*, ZEMNotification*, void*) { ZEMAfrDumpToDeclarativeCmd::Close(this); }

// Writes one file for each selected row and stops at the first one that cannot be opened. Files
// written before that stay in place.
void ZEMAfrWksExpositionCmd::PrintCB(ZEMCommand*, ZEMNotification*, void*) {
  const std::string directory = _dirEditor->GetText().ToUTF8();
  if (directory.empty()) {
    ShowError(1);
    return;
  }
  // Sized from the selection count so that GetSelect has room for each row. With nothing selected
  // the loop below does not run and no file is made.
  std::vector<int> rows(static_cast<std::size_t>(_workList->GetSelectCount()));
  _workList->GetSelect(rows.data(), static_cast<int>(rows.size()));
  std::string prefix;
  // The environment variable counts only while a session is being captured or replayed; it then
  // puts an output directory in front of the one entered.
  if (ZEMRecord* record = ZEMRecord::GetMain(); record && (record->IsCapture() || record->IsReplay()))
    if (const char* out = ZEMGetEnv("VBL_VDT_OUT")) prefix = std::string(out) + "\\";
  for (int row : rows) {
    const int position = row + 1;
    if (position < 1 || position > _displayNames.Size()) continue;
    const std::string path = prefix + directory + "\\" + FileNameOf(_displayNames[position]) + ".txt";
    // Opened before the report is put together, so an unusable path costs no walk through the
    // command headers.
    FILE* file = OpenReport(path);
    if (!file) {
      ShowError(2);
      return;
    }
    const std::string report = Report(position);
    std::fwrite(report.data(), 1, report.size(), file);
    std::fclose(file);
  }
}

void ZEMAfrWksExpositionCmd::ShowError(int reason) {
  // There is one error box at a time: it is made on demand and used again until ErrorBoxCB lets go
  // of it. Title and text are set on each call, since the reason may differ from the last one; 1
  // means an empty path and other values the bad path.
  if (!_errorBox) {
    _errorBox = new ZEMDlgNotify(this, ZEMString("ErrorDialogBox"), kErrorStyle);
    AddAnalyseNotificationCB(_errorBox, _errorBox->GetNfyOKNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMAfrWksExpositionCmd::ErrorBoxCB));
    AddAnalyseNotificationCB(_errorBox, _errorBox->GetWindCloseNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMAfrWksExpositionCmd::ErrorBoxCB));
  }
  _errorBox->SetTitle(Message("ErrorDialogBox.Title", "Error"));
  _errorBox->SetText(reason == 1 ? Message("ErrorDialogBox.NullPath", "The directory path is empty")
                                 : Message("ErrorDialogBox.BadPath", "The directory doesn't exist"));
  _errorBox->SetVisibility(ZEMDlgShow);
}

void ZEMAfrWksExpositionCmd::ErrorBoxCB(ZEMCommand*, ZEMNotification*, void*) {
  if (!_errorBox) return;
  _errorBox->SetVisibility(ZEMDlgHide);
  // Destruction is delayed because the box's own notification is still being handled here.
  // Clearing the pointer makes the next ShowError create a new box.
  _errorBox->RequestDelayedDestruction();
  _errorBox = nullptr;
}
