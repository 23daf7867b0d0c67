/*
 * Creates a user toolbar through a dialog with a live preview. The constructor finds a free number
 * for the default name, builds the widgets and then the preview toolbar. Choosing a workbench
 * fills the toolbar list, and choosing a toolbar there puts a clone of its buttons in the preview.
 * OK adds the preview itself to the workbench, workshop or frame, while Cancel or closing the
 * preview discards it. A set _preview means that the dialog still owns the toolbar, so each way
 * out must either hand it over or release it.
 */
#include "ZEMAddToolBar.h"

#include <cstdio>
#include <string>

#include "ZEMApplicationDocument.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdRep.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgNotify.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDlgSeparator.h"
#include "ZEMDnDCustomize.h"
#include "ZEMEnvironment.h"
#include "ZEMHandle.h"
#include "ZEMKeepAlive.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"
#include "ZEMRecord.h"
#include "ZEMToolbarLevels.h"
#include "ZEMTrace.h"

ZEMImplementClass(ZEMAddToolBar, Component, ZEMFrmDialog, "ApplicationFrame");

namespace {
constexpr const char* kCatalog = "ZEMAddToolBar";

// One root shared by all instances and returned by GetInternalNameRoot. The constructor may change
// it, and the change lasts for later dialogs.
ZEMString& NameRoot() {
  static ZEMString root("CustomizeCreatedDefaultToolbarName");
  return root;
}

// Pads to three digits, so 7 gives "007". The callers stay within 1 to 999, which fits the buffer.
ZEMString Number(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%.3d", n);
  return ZEMString(text);
}

// Each workshop of the chain that starts at first, and each workbench of it.
template <class Visit>
void ForEachPlace(ZEMCmdAccess* first, Visit visit) {
  // A chain may hold accesses that are not workshops; these are passed over together with what is
  // below them.
  for (ZEMCmdAccess* access = first; access; access = access->GetNext()) {
    auto* workshop = dynamic_cast<ZEMCmdWorkshop*>(access);
    if (!workshop) continue;
    visit(workshop);
    for (ZEMCmdAccess* bench = workshop->GetWorkbench(); bench; bench = bench->GetNext())
      if (auto* container = dynamic_cast<ZEMCmdContainer*>(bench)) visit(container);
  }
}

// The catalogue key is the widget name plus ".Title"; text is the fallback passed with it. The
// label belongs to parent.
ZEMDlgLabel* Label(ZEMDialog* parent, const char* name, const char* text, int row, int column, int span = 1) {
  auto* label = new ZEMDlgLabel(parent, ZEMString(name));
  label->SetTitle(ZEMGetCatalogMessage(kCatalog, (std::string(name) + ".Title").c_str(), ZEMUStr(text)));
  label->SetGridConstraints(row, column, span);
  return label;
}

// Does nothing when the toolbar, its representation or its window is absent.
void SetWindowTitle(ZEMCmdContainer* toolbar, const ZEMUnicodeString& title) {
  if (ZEMCmdRep* rep = toolbar ? toolbar->GetRep() : nullptr)
    if (ZEMDialog* window = rep->GetDialog()) window->SetTitle(title);
}
}  // namespace

const ZEMString& ZEMAddToolBar::GetInternalNameRoot() { return NameRoot(); }

// Tries 001 to 999 and returns the first number for which no place has a child with the internal
// name or the displayed title. If 001 is taken under either one, 002 is tried. The same number
// serves both names, so both must be free.
ZEMString ZEMAddToolBar::GetFreeNumber(const ZEMString& internalRoot, const ZEMUnicodeString& displayedRoot,
                                        bool& found) {
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  for (int n = 1; n <= 999; ++n) {
    const ZEMString number = Number(n);
    const ZEMString name(internalRoot.str() + number.str());
    const ZEMUnicodeString title = displayedRoot + ZEMUnicodeString::FromUTF8(number.str());
    bool taken = false;
    // Once a match is found, the places still to come are visited without a lookup.
    auto test = [&](ZEMCmdContainer* place) {
      if (!taken) taken = place->GetChild(name) || place->GetChild(title);
    };
    // Both the frame's chain and that of its preferences count. Without a frame nothing is
    // searched, and 001 is returned as free.
    ForEachPlace(frame, test);
    if (frame) ForEachPlace(frame->GetPreferences(), test);
    if (!taken) {
      found = true;
      return number;
    }
  }
  // The returned "999" is in use here, so callers must look at found; the constructor turns it
  // into _noFreeNumber, and OKCB then refuses to create the toolbar.
  found = false;
  return ZEMString("999");
}

ZEMAddToolBar::ZEMAddToolBar()
    : ZEMFrmDialog(ZEMToolbarLevels::MainWindow(), ZEMString("NewToolbar"), ZEMDlgWithOKCancelButtons) {
  ZEMToolbarLevels levels;
  // The three levels at which OKCB may add the toolbar. They are read once, when the dialog opens.
  _frame = levels.Frame();
  _workshop = levels.Workshop();
  _workbench = levels.Workbench();
  _developer = ZEMGetEnv("FRAMESOURCEDIR") ? 1 : 0;
  SetTitle(ZEMGetCatalogMessage(kCatalog, "NewToolbar.Title", ZEMUStr("New Toolbar")));

  ZEMUnicodeString displayedRoot;
  if (const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get(kCatalog)) {
    const ZEMRecord* record = ZEMRecord::GetMain();
    // During capture or replay the internal root becomes "NewToolBar" and the displayed root comes
    // from its own catalogue key. If the catalogue gives no text, the internal root is displayed
    // as well.
    const bool recorded = record && (record->IsCapture() || record->IsReplay());
    if (recorded) NameRoot() = ZEMString("NewToolBar");
    catalog->GetMessage(recorded ? "ToolbarNameRoot.Title" : "ToolbarDefaultName.Title", displayedRoot);
    if (displayedRoot.IsEmpty()) displayedRoot = ZEMUnicodeString::FromUTF8(NameRoot().str());
  }
  bool found = false;
  const ZEMString number = GetFreeNumber(NameRoot(), displayedRoot, found);
  _noFreeNumber = !found;
  _defaultName = displayedRoot + ZEMUnicodeString::FromUTF8(number.str());
  ZEMTrace("ViewToolBars").Trace("Create %s\n", _defaultName.ToUTF8().c_str());

  // The order matters: BuildWidgets creates the editors, the default name is then written to them,
  // and BuildPreview reads its title from _newName.
  BuildWidgets();
  _newName->SetText(_defaultName);
  if (_devName) _devName->SetText(_defaultName);
  BuildPreview(ZEMString(NameRoot().str() + number.str()));

  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMAddToolBar::OKCB));
  for (ZEMNotification* end : {GetDiaCANCELNotification(), GetWindCloseNotification()})
    AddAnalyseNotificationCB(this, end->IsA(), ZEMCommandMethodCast(&ZEMAddToolBar::CancelCB));
  RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  SetVisibility(ZEMDlgShow);
}

// Finds _preview still set when the dialog ends without Cancel or when the toolbar could not be
// added. The callback goes first, so that clearing the views cannot reach CloseBarCB on an object
// being destroyed.
ZEMAddToolBar::~ZEMAddToolBar() {
  if (_preview) {
    if (_closeCookie) RemoveCallback(_preview, _closeCookie);
    _preview->ClearViews(1);
    _preview->Release();
    _preview = nullptr;
  }
  // The dialog's own reference; the preview was given a clone, not this object.
  if (_template) _template->Release();
  if (ZEMCurrentCustomizeDialog) ZEMCurrentCustomizeDialog->UpdatePages();
}

ZEMString ZEMAddToolBar::GetResourceFilename(int level) const {
  if (level == 0) return ZEMString(kCatalog);
  return ZEMFrmDialog::GetResourceFilename(level > 0 ? level - 1 : level);
}

// Lays out the grid from the top, with row as the next free line: 2 without the lists, 5 with
// them, 6 when the check button is added. The developer widgets follow from there.
void ZEMAddToolBar::BuildWidgets() {
  Label(this, "NewNameLabel", "Toolbar name:", 0, 0, 2);
  _newName = new ZEMDlgEditor(this, ZEMString("NewName"));
  _newName->SetVisibleTextWidth(12);
  _newName->SetGridConstraints(1, 0, 2, 1, ZEMDlgAttachLeft | ZEMDlgAttachRight);
  int row = 2;
  ZEMCmdWorkshop* workshop = _workshop.Get();
  ZEMCmdWorkbench* current = _workbench.Get();
  // The copy lists need both a workshop and a current workbench. Otherwise their pointers stay
  // unset, which the callbacks test for.
  if (workshop && current) {
    Label(this, "blankLabel", "", 2, 0, 2)->SetVisibility(ZEMDlgHide);
    Label(this, "workbenchLabel", "Workbenches", 3, 0);
    Label(this, "toolbarsLabel", "Toolbars", 3, 1);
    _workbenchList = new ZEMDlgSelectorList(this, ZEMString("WorkbenchList"));
    _workbenchList->SetVisibleTextWidth(14);
    _workbenchList->SetGridConstraints(4, 0, 1, 1, ZEMDlgAttachAllSides);
    _copyName = new ZEMDlgSelectorList(this, ZEMString("CopyName"));
    _copyName->SetVisibleTextWidth(17);
    _copyName->SetGridConstraints(4, 1, 1, 1, ZEMDlgAttachAllSides);
    row = 5;
    const ZEMRecord* record = ZEMRecord::GetMain();
    // The check button exists only in a replay with record level 0, so _copyFrom is usually null
    // and CopyCB is not connected.
    if (record && record->IsReplay() && record->GetSoftwareRecordLevel("IADRecordLevel") == 0) {
      _copyFrom = new ZEMDlgCheckButton(this, ZEMString("CopyFrom"));
      _copyFrom->SetTitle(ZEMGetCatalogMessage(kCatalog, "CopyFrom.Title", ZEMUStr("Copy from")));
      _copyFrom->SetGridConstraints(row++, 0, 2);
      AddAnalyseNotificationCB(_copyFrom, _copyFrom->GetChkBModifyNotification()->IsA(),
                               ZEMCommandMethodCast(&ZEMAddToolBar::CopyCB));
    }
    // The current workbench is left out, matching GetSelectedToolbar, which refuses to copy from
    // it.
    for (ZEMCmdAccess* bench = workshop->GetWorkbench(); bench; bench = bench->GetNextVisible())
      if (bench != current) _workbenchList->SetLine(bench->GetTitle());
    AddAnalyseNotificationCB(_workbenchList, _workbenchList->GetListSelectNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMAddToolBar::BenchListCB));
    AddAnalyseNotificationCB(_copyName, _copyName->GetListSelectNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMAddToolBar::LSelectCB));
    _workbenchList->SetSelect(0, 0);
    // Called directly so that the toolbar list is filled for the first workbench before the dialog
    // is shown.
    BenchListCB(nullptr, nullptr, nullptr);
  }
  if (_developer) {
    (new ZEMDlgSeparator(this, ZEMString("devSep")))->SetGridConstraints(row++, 0, 2);
    Label(this, "devNameLabel", "Developer name:", row++, 0, 2);
    _devName = new ZEMDlgEditor(this, ZEMString("devName"));
    _devName->SetGridConstraints(row, 0, 2, 1, ZEMDlgAttachLeft | ZEMDlgAttachRight);
  }
}

// Makes the toolbar that OK will add, starting with one "NoCmd" button in an undocked view.
// Without an application document it returns before the views are filled.
void ZEMAddToolBar::BuildPreview(const ZEMString& internalName) {
  _preview = new ZEMCmdContainer(internalName, ZEMCmdAccess::User);
  _preview->SetTitle(_newName->GetText(), 0);
  // Hiding the preview counts as Cancel through CloseBarCB. The cookie is needed to drop this
  // callback before the toolbar is cleared or handed over.
  _closeCookie = AddCallback(_preview, ZEMCmdContainer::HideEvent(), ZEMSubscriberMethodCast(&ZEMAddToolBar::CloseBarCB));
  int n = 1;
  while (n < 999 && _preview->GetChild(ZEMString("FirstButton" + Number(n).str()))) ++n;
  // _template stays with the dialog and only a clone enters the preview, so CopyCB can put the
  // starting button back later.
  _template = new ZEMCmdStarter(ZEMString("FirstButton" + Number(n).str()), ZEMCmdAccess::User);
  _template->SetCommand(ZEMString("NoCmd"), 0);
  _preview->AddChild(_template->Clone(0, nullptr));
  _preview->AddView(1, ZEMCmdContainer::Undocked);
  ZEMApplicationDocument* document = ZEMToolbarLevels::ApplicationDocument();
  if (!document) return;
  _preview->FillViews(document);
  ZEMCmdRep* rep = _preview->GetRep();
  if (auto* window = rep ? dynamic_cast<ZEMDlgWindow*>(rep->GetDialog()) : nullptr) {
    int x = 0, y = 0, width = 0, height = 0;
    document->GetRectangle(x, y, width, height);
    int wx = 0, wy = 0, wdx = 0, wdy = 0;
    window->GetRectangle(wx, wy, wdx, wdy);
    // Places the window by the document's size and keeps its own: a document of 900 by 600 gives
    // position 600, 200.
    window->SetRectangle(2 * width / 3, height / 3, wdx, wdy);
  }
}

// Replaces the preview's children with chain and takes over the caller's reference: the preview
// keeps it on success, and it is released here on failure.
void ZEMAddToolBar::SetPreviewChildren(ZEMCmdAccess* chain) {
  if (!_preview || !chain) return;
  ZEMHandle<ZEMCmdContainer> hold(_preview);
  _preview->BeginTransaction();
  ZEMCmdAccess* former = _preview->GetChild();
  // This extra reference keeps the former children alive across SetChild. On success two releases
  // follow, one for the link and one for this reference; on failure only the second, as the link
  // still stands.
  if (former) former->AddRef();
  if (SUCCEEDED(_preview->SetChild(chain))) {
    // The link's reference on the former children came back.
    if (former) former->Release();
  } else {
    chain->Release();
  }
  if (former) former->Release();
  // The new children are attached to the preview and marked User, as are their direct children.
  // Deeper levels are not touched.
  for (ZEMCmdAccess* child = _preview->GetChild(); child; child = child->GetNext()) {
    child->SetParent(_preview);
    child->SetPersistence(ZEMCmdAccess::User);
    for (ZEMCmdAccess* below = child->GetChild(); below; below = below->GetNext())
      below->SetPersistence(ZEMCmdAccess::User);
  }
  _preview->EndTransaction();
}

void ZEMAddToolBar::SetPreviewTitle(const ZEMUnicodeString& title) {
  if (!_preview) return;
  _preview->SetTitle(title, 0);
  SetWindowTitle(_preview, title);
}

// Returns the first workbench with this title, so a second one with an equal title cannot be
// reached. Null means no match or another kind of access.
ZEMCmdWorkbench* ZEMAddToolBar::WorkbenchOfTitle(const ZEMUnicodeString& title) const {
  ZEMCmdWorkshop* workshop = _workshop.Get();
  for (ZEMCmdAccess* bench = workshop ? workshop->GetWorkbench() : nullptr; bench; bench = bench->GetNext())
    if (bench->GetTitle() == title) return dynamic_cast<ZEMCmdWorkbench*>(bench);
  return nullptr;
}

void ZEMAddToolBar::BenchListCB(ZEMCommand*, ZEMNotification*, void*) {
  if (!_workbenchList || !_copyName) return;
  ZEMCmdWorkbench* bench = WorkbenchOfTitle(_workbenchList->GetLine(_workbenchList->GetSelect()));
  _copyName->ClearLine();
  _copyTitles = ZEMListValZEMUnicodeString();
  for (ZEMCmdAccess* child = bench ? bench->GetChild() : nullptr; child; child = child->GetNextVisible()) {
    if (!dynamic_cast<ZEMCmdContainer*>(child)) continue;
    ZEMUnicodeString line;
    if (const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get(bench->GetName().ConvertToChar()))
      catalog->GetMessage((child->GetCustomerName().str() + ".Title").c_str(), line);
    const ZEMUnicodeString own = child->GetTitle();
    _copyName->SetLine(line.IsEmpty() ? own : line);
    _copyTitles.Append(own);
  }
  // While _firstFill is set no line is selected, which keeps the default name and button; later
  // fills select the first toolbar.
  if (!_firstFill && _copyName->GetLineCount() > 0) _copyName->SetSelect(0, 1);
  _firstFill = 0;
}

// Finds the source toolbar by its own title, not by the line shown. List lines count from 0 and
// _copyTitles from 1, hence the added 1 in the range test.
ZEMCmdContainer* ZEMAddToolBar::GetSelectedToolbar() {
  if (!_copyName || !_workbenchList) return nullptr;
  const int line = _copyName->GetSelect();
  if (line < 0 || line + 1 > _copyTitles.Size()) return nullptr;
  const ZEMUnicodeString& title = _copyTitles[line + 1];
  ZEMCmdWorkbench* bench = WorkbenchOfTitle(_workbenchList->GetLine(_workbenchList->GetSelect()));
  if (!bench || bench == _workbench.Get()) return nullptr;
  auto* toolbar = dynamic_cast<ZEMCmdContainer*>(bench->GetChild(title));
  // The title is compared again, so a child that GetChild returned under another title is not
  // copied.
  return toolbar && toolbar->GetTitle() == title ? toolbar : nullptr;
}

// Shows the selected toolbar's buttons and name in the preview. The buttons are cloned because the
// source toolbar keeps its own. A toolbar without children changes the name but leaves the former
// buttons.
void ZEMAddToolBar::LSelectCB(ZEMCommand*, ZEMNotification*, void*) {
  if (!_preview || !_copyName) return;
  const ZEMUnicodeString text = _copyName->GetLine(_copyName->GetSelect());
  if (ZEMCmdContainer* toolbar = GetSelectedToolbar(); toolbar && toolbar->GetChild())
    SetPreviewChildren(toolbar->GetChild()->Clone(0, nullptr));
  _newName->SetText(text);
  SetPreviewTitle(text);
}

// Checking selects the first toolbar to copy. Unchecking returns to the state at opening: a clone
// of the template button and the default name.
void ZEMAddToolBar::CopyCB(ZEMCommand*, ZEMNotification*, void*) {
  if (!_copyFrom || !_copyName) return;
  if (_copyFrom->GetState() == ZEMDlgChecked) {
    _copyName->SetSensitivity(ZEMDlgEnable);
    if (_copyName->GetLineCount() > 0) _copyName->SetSelect(0, 1);
    return;
  }
  _copyName->SetSensitivity(ZEMDlgDisable);
  if (_template) SetPreviewChildren(_template->Clone(0, nullptr));
  _newName->SetText(_defaultName);
  SetPreviewTitle(_defaultName);
}

// Checks the name, hands the preview to its target and closes the dialog. A refused name returns
// early with the dialog still open, so another can be typed.
void ZEMAddToolBar::OKCB(ZEMCommand*, ZEMNotification*, void*) {
  if (IsDestroyed() || !_newName) return;
  ZEMKeepAlive hold(this);
  const ZEMUnicodeString text = _newName->GetText();
  // The box name is also the catalogue prefix: "warnNoName" with "Text" looks up
  // "warnNoName.Text".
  auto warn = [this](const char* name, const char* key, const char* fallback) {
    auto* box = new ZEMDlgNotify(this, ZEMString(name));
    box->DisplayBlocked(ZEMGetCatalogMessage(kCatalog, (std::string(name) + "." + key).c_str(), ZEMUStr(fallback)),
                        ZEMGetCatalogMessage(kCatalog, (std::string(name) + ".Title").c_str(), ZEMUStr("Warning")));
    box->RequestDelayedDestruction();
  };
  if (text.IsEmpty()) {
    warn("warnNoName", "Text", "You must enter a toolbar name");
    return;
  }
  // Every number taken: the name left would replace a toolbar of the target.
  if (_noFreeNumber) {
    warn("warnNoFreeName", "Text", "No free toolbar name is left: delete a toolbar first");
    return;
  }
  if (text != _defaultName) SetPreviewTitle(text);
  if (_developer && _devName) _defaultName = _devName->GetText();
  const ZEMUnicodeString title = _preview ? _preview->GetTitle() : text;
  // Names are counted by the customize dialog, so this test is skipped when none is open.
  if (ZEMCurrentCustomizeDialog && ZEMCurrentCustomizeDialog->NbOccurToolBarName(title) >= 1) {
    ZEMDlgNotify* box = ZEMToolbarLevels::NameTakenBox(this, kCatalog, "AddError", "AddErrorText", title);
    if (!box) return;
    AddAnalyseNotificationCB(box, box->GetNfyOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMAddToolBar::NotifyModeCB));
    box->SetVisibility(ZEMDlgShow);
    return;
  }
  ZEMCmdContainer* target = _workbench.Get();
  // The most specific level wins: workbench, then workshop, then frame.
  if (!target) target = _workshop.Get();
  if (!target) target = _frame.Get();
  ZEMCmdContainer* added = _preview;
  if (target && _preview) {
    // The tree owns the toolbar from now on: closing it no longer cancels.
    if (_closeCookie) RemoveCallback(_preview, _closeCookie);
    _closeCookie = 0;
    target->SaveClone();
    _preview->SetParent(target);
    // On success the pointer is cleared, which keeps the destructor from releasing a toolbar now
    // in the tree. On failure it stays set, and the destructor releases it.
    if (SUCCEEDED(target->AddChild(_preview))) _preview = nullptr;
    else added = nullptr;
  }
  SetVisibility(ZEMDlgHide);
  RequestDelayedDestruction();
  // Set only when the toolbar was really added; without a target, or after a failed AddChild, it
  // becomes null.
  ZEMCurrentContainer = added && !_preview ? added : nullptr;
}

// Discards the preview. The callback is dropped and _preview cleared before the views go, so
// nothing called meanwhile, nor the destructor later, releases it again.
void ZEMAddToolBar::CancelCB(ZEMCommand*, ZEMNotification*, void*) {
  _cancelled = 1;
  if (_preview) {
    if (_closeCookie) RemoveCallback(_preview, _closeCookie);
    _closeCookie = 0;
    ZEMCmdContainer* preview = _preview;
    _preview = nullptr;
    preview->ClearViews(1);
    preview->Release();
  }
  SetVisibility(ZEMDlgHide);
  RequestDelayedDestruction();
}

// Closing the preview window sends the dialog's own Cancel notification, so both ways of giving up
// end in CancelCB.
void ZEMAddToolBar::CloseBarCB(const char*, void*, ZEMNotification*, void*, int) {
  if (IsDestroyed()) return;
  SendNotification(this, GetDiaCANCELNotification());
}

// Closes only the box about a taken name; the toolbar dialog and its preview remain for another
// try.
void ZEMAddToolBar::NotifyModeCB(ZEMCommand* from, ZEMNotification*, void*) {
  auto* box = dynamic_cast<ZEMDlgNotify*>(from);
  if (!box) return;
  RemoveAnalyseNotificationCB(box);
  box->SetVisibility(ZEMDlgHide);
  box->RequestDelayedDestruction();
}
