/*
 * Shows a dialog that dumps the current workshop, its workbench or one of their add-ins to an XML
 * file by way of ZEMAfrDumpToDeclarativeAlgo. The constructor builds the widgets, gathers the
 * names on offer and then connects the callbacks. The radio buttons and combos keep _selection and
 * the proposed path in step. OK compares _selection with the gathered names to find the kind of
 * dump and the access to start from, then shows the result and closes the dialog.
 */
#include "ZEMAfrDumpToDeclarativeCmd.h"

#include <pwd.h>
#include <unistd.h>

#include <string>

#include "ZEMAfrDumpToDeclarativeAlgo.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMDlgAModalWindowIsDisplayed.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgCombo.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgNotify.h"
#include "ZEMDlgRadioButton.h"
#include "ZEMEnvironment.h"
#include "ZEMExternalObject.h"
#include "ZEMFile.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"
#include "ZEMPrivateFolder.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMAfrDumpToDeclarativeCmd, Component, ZEMDlgDialog, "ApplicationFrame");

namespace {
constexpr ZEMDlgStyle kDialogStyle = 0x2040201;
constexpr ZEMDlgStyle kEditorStyle = 0x4000000;
constexpr char kCatalog[] = "ZEMAfrDumpToDeclarativeCmd";

ZEMBaseUnknown* fctCreateZEMAfrDumpToDeclarativeCmd(void*) { return new ZEMAfrDumpToDeclarativeCmd(); }
// Initialised for its effect: the registration runs with the static initialisation, which lets the
// command be made by name. The value itself is not read.
[[maybe_unused]] const int registered =
    ZEMRegisterExternalFactory("fctCreateZEMAfrDumpToDeclarativeCmd", &fctCreateZEMAfrDumpToDeclarativeCmd);

ZEMDialog* MainWindow() {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  return frame ? frame->GetMainWindow() : nullptr;
}

ZEMUnicodeString U(const std::string& text) { return ZEMUnicodeString::FromUTF8(text); }

// Looks up the key made of the widget's name and ".Title", such as "WksRadioButton.Title"; the
// fallback is the English text.
ZEMUnicodeString Title(const char* widget, const char* fallback) {
  return ZEMGetCatalogMessage(kCatalog, (std::string(widget) + ".Title").c_str(), U(fallback));
}

bool Chosen(const ZEMCommand* from, const char* kind) { return from && std::string(from->IsA()) == kind; }

ZEMCmdWorkshop* CurrentWorkshop() {
  l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
  return letter ? letter->GetCurrentWorkshop() : nullptr;
}

// The 1-based position of name in list, 0 when absent.
int Position(const ZEMListValZEMString& list, const ZEMString& name) {
  // These lists count from 1, which leaves 0 free for "absent" and lets callers use the result as
  // a condition.
  for (int i = 1; i <= list.Size(); ++i)
    if (list[i] == name) return i;
  return 0;
}

// The add-in names of the direct children of access, each once, in order.
void AddChildAddins(ZEMCmdAccess* access, ZEMListValZEMString& list) {
  for (ZEMCmdAccess* child = access ? access->GetChild() : nullptr; child; child = child->GetNext()) {
    ZEMString addin;
    if (child->GetAddin(addin) && !Position(list, addin)) list.Append(addin);
  }
}

// The directory of path up to and including the last "ApplicationFrame"
// that is a whole folder name; empty when there is none.
std::string ApplicationFrameFolder(const std::string& path) {
  const std::string word = "ApplicationFrame";
  // Searches backwards until an occurrence is a folder name of its own. In
  // "/x/ApplicationFrame/y/MyApplicationFrame/z.xml" the last one is preceded by "y" and refused,
  // so the answer is "/x/ApplicationFrame".
  for (std::size_t at = path.rfind(word); at != std::string::npos; at = at ? path.rfind(word, at - 1) : std::string::npos) {
    const std::size_t end = at + word.size();
    const bool starts = at == 0 || path[at - 1] == '/' || path[at - 1] == '\\';
    // A separator must follow, so a file that is itself called "ApplicationFrame" does not count
    // as a folder.
    const bool ends = end < path.size() && (path[end] == '/' || path[end] == '\\');
    if (starts && ends) return path.substr(0, end);
    // From 0, at - 1 would wrap round to the largest value and the search would start again at the
    // end.
    if (at == 0) break;
  }
  return "";
}
}  // namespace

// Takes the first folder of the catalogue path and puts "ApplicationFrame" in place of
// "msgcatalog": "/opt/msgcatalog;/b" gives "/opt/ApplicationFrame". A first folder without that
// word is used unchanged.
ZEMUnicodeString ZEMAfrDumpToDeclarativeCmd::DefaultOutputDirectory() {
  const char* value = ZEMGetEnv("ZEMMsgCatalogPath");
  std::string first = value ? value : "";
  first = first.substr(0, first.find(';'));
  const std::string from = "msgcatalog", to = "ApplicationFrame";
  if (const std::size_t at = first.find(from); at != std::string::npos) first.replace(at, from.size(), to);
  if (first.empty()) {
    // Without a catalogue path, the home folder, never the root.
    const char* home = ZEMGetEnv("HOME");
    // An unset or empty HOME, or one that is the root, leads to the user's password entry, and the
    // private user folder is the last resort.
    if (home && *home && std::string(home) != "/") first = home;
    else if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && std::string(user->pw_dir) != "/")
      first = user->pw_dir;
    else first = ZEMPrivateUserFolder();
  }
  return U(first);
}

ZEMAfrDumpToDeclarativeCmd::ZEMAfrDumpToDeclarativeCmd()
    : ZEMDlgDialog(MainWindow(), ZEMString("ZEMAfrDumpToDeclarativeCmdId"), kDialogStyle) {
  SetTitle(Title("ZEMAfrDumpToDeclarativeCmdId", "Write Command Model"));
  _mainFrame = new ZEMDlgFrame(this, ZEMString("MainFrame"));
  _mainFrame->SetGridConstraints(0, 0);
  _wksRadioButton = new ZEMDlgRadioButton(_mainFrame, ZEMString("WksRadioButton"));
  _wksRadioButton->SetGridConstraints(0, 0);
  _wksRadioButton->SetTitle(Title("WksRadioButton", "Workshop"));
  // The callbacks are connected at the end of the constructor, so this does not reach
  // OnWksRadioBtnSelect; _selection is set by hand further down to match.
  _wksRadioButton->SetState(ZEMDlgChecked, 0);
  _wksNameEditor = new ZEMDlgEditor(_mainFrame, ZEMString("WksNameEditor"), kEditorStyle);
  _wksNameEditor->SetGridConstraints(0, 1);
  _wksNameEditor->SetVisibleTextWidth(20);
  _wkbRadioButton = new ZEMDlgRadioButton(_mainFrame, ZEMString("WkbRadioButton"));
  _wkbRadioButton->SetGridConstraints(1, 0);
  _wkbRadioButton->SetTitle(Title("WkbRadioButton", "Workbench"));
  _wkbNameEditor = new ZEMDlgEditor(_mainFrame, ZEMString("WkbNameEditor"), kEditorStyle);
  _wkbNameEditor->SetGridConstraints(1, 1);
  _wkbNameEditor->SetVisibleTextWidth(20);
  _addinWksRadioButton = new ZEMDlgRadioButton(_mainFrame, ZEMString("AddinWksRadioButton"));
  _addinWksRadioButton->SetGridConstraints(2, 0);
  _addinWksRadioButton->SetTitle(Title("AddinWksRadioButton", "Workshop add-in"));
  _addinWksToDump = new ZEMDlgCombo(_mainFrame, ZEMString("AddinWksToDump"));
  _addinWksToDump->SetGridConstraints(2, 1);
  _addinWksToDump->SetVisibleTextWidth(20);
  // Stays disabled until its radio button is chosen, when ChooseAddins enables it. The workbench
  // combo below follows the same rule.
  _addinWksToDump->SetSensitivity(ZEMDlgDisable);
  _addinWkbRadioButton = new ZEMDlgRadioButton(_mainFrame, ZEMString("AddinWkbRadioButton"));
  _addinWkbRadioButton->SetGridConstraints(3, 0);
  _addinWkbRadioButton->SetTitle(Title("AddinWkbRadioButton", "Workbench add-in"));
  _addinWkbToDump = new ZEMDlgCombo(_mainFrame, ZEMString("AddinWkbToDump"));
  _addinWkbToDump->SetGridConstraints(3, 1);
  _addinWkbToDump->SetVisibleTextWidth(20);
  _addinWkbToDump->SetSensitivity(ZEMDlgDisable);

  _mainFrame2 = new ZEMDlgFrame(this, ZEMString("MainFrame2"));
  _mainFrame2->SetGridConstraints(1, 0);
  _pathEditor = new ZEMDlgEditor(_mainFrame2, ZEMString("PathEditor"), kEditorStyle);
  _pathEditor->SetGridConstraints(0, 0);
  _pathEditor->SetVisibleTextWidth(40);
  _outputDirectory = DefaultOutputDirectory();
  const std::u16string& directory = _outputDirectory.u16();
  // Either kind of slash counts as an ending, so a directory that has one gets no second.
  if (directory.empty() || (directory.back() != u'\\' && directory.back() != u'/'))
    _outputDirectory = ZEMUnicodeString(directory + u'\\');
  _fileName = U(".xml");
  // Without a selection the proposal is the directory with a bare ".xml"; SetOutputPath puts the
  // name in as soon as there is one.
  _pathEditor->SetText(U(ZEMPathJoin(_outputDirectory.ToUTF8(), _fileName.ToUTF8()).str()));

  _mainFrame3 = new ZEMDlgFrame(this, ZEMString("MainFrame3"));
  _mainFrame3->SetGridConstraints(2, 0);
  _forceRepTypeBtn = new ZEMDlgCheckButton(_mainFrame3, ZEMString("ForceRepTypeBtn"));
  _forceRepTypeBtn->SetGridConstraints(0, 0);
  _forceRepTypeBtn->SetTitle(Title("ForceRepTypeBtn", "Force the representation types"));

  // Fills the two names and the two add-in lists, so it has to come before the lines below, which
  // enable, disable and fill the widgets from them.
  ComputeWksWkbAddinList();
  // An empty name means there is nothing of that kind to dump, so its button and editor are both
  // shut off.
  if (_workshopName.IsEmpty()) {
    _wksRadioButton->SetSensitivity(ZEMDlgDisable);
    _wksNameEditor->SetSensitivity(ZEMDlgDisable);
  } else {
    _wksNameEditor->SetText(U(_workshopName.str()));
  }
  if (_workbenchName.IsEmpty()) {
    _wkbRadioButton->SetSensitivity(ZEMDlgDisable);
    _wkbNameEditor->SetSensitivity(ZEMDlgDisable);
  } else {
    _wkbNameEditor->SetText(U(_workbenchName.str()));
  }
  // The lists are held by reference, so nothing is copied, and workshop and workbench add-ins get
  // the same treatment in one loop.
  const struct {
    const ZEMListValZEMString& list;
    ZEMDlgRadioButton* button;
    ZEMDlgCombo* combo;
  } addins[] = {{_wksAddins, _addinWksRadioButton, _addinWksToDump}, {_wkbAddins, _addinWkbRadioButton, _addinWkbToDump}};
  for (const auto& a : addins) {
    // The lines must keep the order of the list, because PickAddin turns the selected line back
    // into a list position.
    for (int i = 1; i <= a.list.Size(); ++i) a.combo->SetLine(U(a.list[i].str()));
    if (a.list.Size() == 0) {
      a.button->SetSensitivity(ZEMDlgDisable);
      a.combo->SetSensitivity(ZEMDlgDisable);
    }
  }
  // The selection starts as the checked button shows.
  _selection = _workshopName;
  if (!_selection.IsEmpty()) SetOutputPath();

  SetVisibility(ZEMDlgShow);
  // One name serves all four buttons, as they are of the same class; the combos below share theirs
  // in the same way.
  const char* radio = _wksRadioButton->GetRadBModifyNotification()->IsA();
  AddAnalyseNotificationCB(_wksRadioButton, radio, ZEMCommandMethodCast(&ZEMAfrDumpToDeclarativeCmd::OnWksRadioBtnSelect));
  AddAnalyseNotificationCB(_wkbRadioButton, radio, ZEMCommandMethodCast(&ZEMAfrDumpToDeclarativeCmd::OnWkbRadioBtnSelect));
  AddAnalyseNotificationCB(_addinWksRadioButton, radio,
                           ZEMCommandMethodCast(&ZEMAfrDumpToDeclarativeCmd::OnAddinWksRadioBtnSelect));
  AddAnalyseNotificationCB(_addinWkbRadioButton, radio,
                           ZEMCommandMethodCast(&ZEMAfrDumpToDeclarativeCmd::OnAddinWkbRadioBtnSelect));
  const char* combo = _addinWksToDump->GetComboSelectNotification()->IsA();
  AddAnalyseNotificationCB(_addinWksToDump, combo,
                           ZEMCommandMethodCast(&ZEMAfrDumpToDeclarativeCmd::OnAddinWksComboSelect));
  AddAnalyseNotificationCB(_addinWkbToDump, combo,
                           ZEMCommandMethodCast(&ZEMAfrDumpToDeclarativeCmd::OnAddinWkbComboSelect));
  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMAfrDumpToDeclarativeCmd::OK));
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMAfrDumpToDeclarativeCmd::CloseCB));
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMAfrDumpToDeclarativeCmd::CloseCB));
}

ZEMAfrDumpToDeclarativeCmd::~ZEMAfrDumpToDeclarativeCmd() = default;

// Puts this dialog's catalogue in front of those of the base class. Index 0 is its own, so index 1
// asks the base for 0, index 2 for 1; a negative index is passed on as it is.
ZEMString ZEMAfrDumpToDeclarativeCmd::GetResourceFilename(int index) const {
  if (index == 0) return ZEMString(kCatalog);
  return ZEMDlgDialog::GetResourceFilename(index > 0 ? index - 1 : index);
}

// Can be called more than once: a dialog already hidden or destroyed is left alone, so its
// destruction is not requested again. The destruction is delayed because the callers are callbacks
// of the dialog itself, which still have to return.
void ZEMAfrDumpToDeclarativeCmd::Close(ZEMDlgDialog* dialog) {
  if (!dialog || dialog->IsDestroyed() || dialog->GetVisibility() == ZEMDlgHide) return;
  dialog->SetVisibility(ZEMDlgHide);
  dialog->RequestDelayedDestruction();
}

void ZEMAfrDumpToDeclarativeCmd::CloseCB(ZEMCommand*, ZEMNotification*, void*) { Close(this); }

// Gathers add-ins from both the direct children and the menu, since an add-in may have contributed
// to just one of them. With no current workshop the global one takes its place and the workbench
// name stays empty, which disables the workbench choices.
void ZEMAfrDumpToDeclarativeCmd::ComputeWksWkbAddinList() {
  ZEMCmdWorkshop* workshop = CurrentWorkshop();
  if (!workshop) {
    // OK and the algorithm's CreateCmdInterfaceNode compare with this very text, so the three must
    // change together.
    _workshopName = ZEMString("GlobalWorkshop");
    ComputeGlobalAddinsList();
    return;
  }
  _workshopName = workshop->GetName();
  AddChildAddins(workshop, _wksAddins);
  IterateOverMenu(workshop->GetMenu(), _wksAddins);
  if (ZEMCmdWorkbench* workbench = workshop->GetCurrentWorkbench()) {
    _workbenchName = workbench->GetName();
    AddChildAddins(workbench, _wkbAddins);
    IterateOverMenu(workbench->GetMenu(), _wkbAddins);
  }
}

// Goes further than the lists of an ordinary workshop: the menus of the add-ins' own containers
// are searched too, then the global menu. A missing global workshop leaves the list empty.
void ZEMAfrDumpToDeclarativeCmd::ComputeGlobalAddinsList() {
  _wksAddins.RemoveAll();
  ZEMCmdWorkshop* global = ZEMCmdWorkshop::GetGlobal();
  AddChildAddins(global, _wksAddins);
  for (ZEMCmdAccess* child = global ? global->GetChild() : nullptr; child; child = child->GetNext()) {
    ZEMString addin;
    if (!child->GetAddin(addin)) continue;
    // A child that is no container has no menu to search; a container without one is covered by
    // the null test in IterateOverMenu.
    if (auto* container = dynamic_cast<ZEMCmdContainer*>(child)) IterateOverMenu(container->GetMenu(), _wksAddins);
  }
  IterateOverMenu(global ? global->GetMenu() : nullptr, _wksAddins);
}

// Visits access itself and then its descendants, depth first, so add-ins are listed in the order
// in which the menu shows them first. Names already present are skipped, which lets several calls
// fill the same list.
void ZEMAfrDumpToDeclarativeCmd::IterateOverMenu(ZEMCmdAccess* access, ZEMListValZEMString& list) {
  if (!access) return;
  ZEMString addin;
  if (access->GetAddin(addin) == 1 && !Position(list, addin)) list.Append(addin);
  for (ZEMCmdAccess* child = access->GetChild(); child; child = child->GetNext()) IterateOverMenu(child, list);
}

// Replaces the whole text of the editor, including a path typed by the user. With _selection
// "Part" the file proposed in _outputDirectory is "Part.xml".
void ZEMAfrDumpToDeclarativeCmd::SetOutputPath() {
  _pathEditor->SetText(U(ZEMPathJoin(_outputDirectory.ToUTF8(), _selection.str() + ".xml").str()));
}

bool ZEMAfrDumpToDeclarativeCmd::PickAddin(const ZEMDlgCombo* combo, const ZEMListValZEMString& list) {
  const int position = combo->GetSelect() + 1;
  if (position < 1 || position > list.Size()) return false;
  _selection = list[position];
  return true;
}

// Runs for a button being checked as well as for one being unchecked. Since unchecking empties
// _selection, the button that is left has to report before the one that is chosen, or the new
// choice would be lost.
void ZEMAfrDumpToDeclarativeCmd::ChooseName(const ZEMDlgRadioButton* button, const ZEMString& name) {
  if (button->GetState() != ZEMDlgUnchecked) {
    _selection = name;
    SetOutputPath();
  } else {
    _selection = ZEMString("");
  }
}

void ZEMAfrDumpToDeclarativeCmd::ChooseAddins(const ZEMDlgRadioButton* button, ZEMDlgCombo* combo,
                                              const ZEMListValZEMString& list) {
  if (button->GetState() != ZEMDlgUnchecked) {
    combo->SetSensitivity(ZEMDlgEnable);
    // The path changes just when a line is selected; until then the selection callbacks of the
    // combo are awaited.
    if (PickAddin(combo, list)) SetOutputPath();
  } else {
    // Emptied for both lists: a target the user left is never dumped.
    _selection = ZEMString("");
    combo->SetSensitivity(ZEMDlgDisable);
  }
}

// The sender is tested for its class alone; which button is meant follows from the callback, and
// its state is read from the member. The other three radio callbacks work in the same way.
void ZEMAfrDumpToDeclarativeCmd::OnWksRadioBtnSelect(ZEMCommand* from, ZEMNotification*, void*) {
  if (Chosen(from, "ZEMDlgRadioButton")) ChooseName(_wksRadioButton, _workshopName);
}

void ZEMAfrDumpToDeclarativeCmd::OnWkbRadioBtnSelect(ZEMCommand* from, ZEMNotification*, void*) {
  if (Chosen(from, "ZEMDlgRadioButton")) ChooseName(_wkbRadioButton, _workbenchName);
}

void ZEMAfrDumpToDeclarativeCmd::OnAddinWksRadioBtnSelect(ZEMCommand* from, ZEMNotification*, void*) {
  if (Chosen(from, "ZEMDlgRadioButton")) ChooseAddins(_addinWksRadioButton, _addinWksToDump, _wksAddins);
}

void ZEMAfrDumpToDeclarativeCmd::OnAddinWkbRadioBtnSelect(ZEMCommand* from, ZEMNotification*, void*) {
  if (Chosen(from, "ZEMDlgRadioButton")) ChooseAddins(_addinWkbRadioButton, _addinWkbToDump, _wkbAddins);
}

void ZEMAfrDumpToDeclarativeCmd::OnAddinWksComboSelect(ZEMCommand* from, ZEMNotification*, void*) {
  // Reacts to a new line while the radio button stays checked, a case in which ChooseAddins is not
  // called.
  if (Chosen(from, "ZEMDlgCombo") && PickAddin(_addinWksToDump, _wksAddins)) SetOutputPath();
}

void ZEMAfrDumpToDeclarativeCmd::OnAddinWkbComboSelect(ZEMCommand* from, ZEMNotification*, void*) {
  if (Chosen(from, "ZEMDlgCombo") && PickAddin(_addinWkbToDump, _wkbAddins)) SetOutputPath();
}

// Takes the path from the editor, so changes made by hand count. The dialog closes whether the
// dump succeeded or not, after the user has seen the result.
void ZEMAfrDumpToDeclarativeCmd::OK(ZEMCommand*, ZEMNotification*, void*) {
  const ZEMUnicodeString path = _pathEditor->GetText();
  // Created ahead of the write: for "/opt/ApplicationFrame/Part.xml" it is
  // "/opt/ApplicationFrame". For a path without such a folder no directory is made.
  if (const std::string folder = ApplicationFrameFolder(path.ToUTF8()); !folder.empty()) ZEMCreateDirectory(folder);
  const int option = _forceRepTypeBtn->GetState() == ZEMDlgChecked ? 1 : 0;

  // Asked for again instead of being kept since the constructor, because another workshop or
  // workbench may have become current while the dialog was open.
  ZEMCmdWorkshop* workshop = CurrentWorkshop();
  ZEMCmdAccess* workshopAccess = _workshopName == "GlobalWorkshop" ? static_cast<ZEMCmdAccess*>(ZEMCmdWorkshop::GetGlobal())
                                                                    : workshop;
  // May be null, as may workshopAccess; DumpToDeclarativeFile answers a null access with 0, which
  // ends in the error text.
  ZEMCmdAccess* workbench = workshop ? workshop->GetCurrentWorkbench() : nullptr;
  int result = 0;
  if (!_selection.IsEmpty()) {
    ZEMAfrDumpToDeclarativeAlgo algo;
    const ZEMUnicodeString name = U(_selection.str());
    using Algo = ZEMAfrDumpToDeclarativeAlgo;
    // The order settles equal names: workshop, then workbench, then workshop add-in, then
    // workbench add-in. An add-in found in both lists is therefore dumped from the workshop.
    if (_selection == _workshopName) result = algo.DumpToDeclarativeFile(path, name, Algo::Workshop, workshopAccess, option);
    else if (_selection == _workbenchName)
      result = algo.DumpToDeclarativeFile(path, name, Algo::Workbench, workbench, option);
    else if (Position(_wksAddins, _selection))
      result = algo.DumpToDeclarativeFile(path, name, Algo::Addin, workshopAccess, option);
    else if (Position(_wkbAddins, _selection))
      result = algo.DumpToDeclarativeFile(path, name, Algo::Addin, workbench, option);
  }
  auto* box = new ZEMDlgNotify(this, ZEMString("errorMessage"), ZEMDlgWndModal);
  // With an empty _selection no dump is tried and result is still 0, so the error text is shown.
  box->DisplayBlocked(result == 1 ? U("The dump was correctly done.") : U("Errors occured during the dump process."),
                      U("Result of the dump"));
  box->RequestDelayedDestruction();
  Close(this);
}
