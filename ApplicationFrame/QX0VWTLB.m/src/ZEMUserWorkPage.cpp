/*
 * Shows the user workbenches recorded in the FrameConfig repository as a list on a tab page, with
 * buttons to create, delete and rename them. UpdateList fills the list from the numbered records,
 * then runs SelectCB, which sets the buttons from the selected line, the current workshop and the
 * matching record. ButtonCB opens the dialog for the pressed button. A line is tied to a loaded
 * workbench by its title and to its record by its position, so the order of lines must follow the
 * order of records. The free functions give the dialogs their message boxes, parent window, page
 * refresh and list of titles.
 */
#include "ZEMUserWorkPage.h"

#include "ZEMUserWorkbenchBoxes.h"

#include <algorithm>
#include <string>

#include "ZEMApplicationFrame.h"
#include "ZEMCheck.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMDeleteWorkbench.h"
#include "ZEMDnDCustomize.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgNotify.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDlgSeparator.h"
#include "ZEMFrmContext.h"
#include "ZEMIWorkbenchTransition.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"
#include "ZEMNewWorkbench.h"
#include "ZEMObject.h"
#include "ZEMRenameWorkbench.h"
#include "ZEMSettingRepository.h"
#include "ZEMWorkbench.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMUserWorkPage, Component, ZEMDlgTabPage, "ApplicationFrame");

namespace {
// Record keys are the root followed by a number counted from 1, so Key("userWorkTitle", 3) gives
// "userWorkTitle3".
std::string Key(const char* root, int i) { return root + std::to_string(i); }

// The stored count sizes nothing: never more records than the repository
// holds values.
int RecordCount(ZEMSettingRepository* settings) {
  // A missing repository, a failed read or a negative count all give 0, so callers may loop
  // without testing the repository again. A stored count of 1000 in a repository of 12 values
  // gives 12.
  int count = 0;
  if (!settings || FAILED(settings->ReadSetting("nb", count)) || count < 0) return 0;
  return std::min(count, settings->GetSize());
}

// The name serves both as the dialog object's name and as the catalogue key: "userWorkLabel" takes
// its title from "userWorkLabel.Title".
ZEMDlgLabel* TitledLabel(ZEMDialog* parent, const char* name) {
  auto* label = new ZEMDlgLabel(parent, ZEMString(name));
  label->SetTitle(ZEMGetCatalogMessage("ZEMUserWorkPage", (std::string(name) + ".Title").c_str()));
  return label;
}

ZEMDlgPushButton* TitledButton(ZEMDialog* parent, const char* name) {
  auto* button = new ZEMDlgPushButton(parent, ZEMString(name));
  button->SetTitle(ZEMGetCatalogMessage("ZEMUserWorkPage", (std::string(name) + ".Title").c_str()));
  return button;
}

// The workshop the user works in now.
ZEMCmdWorkshop* CurrentWorkshop() {
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  return frame ? frame->GetCurrentWorkshop() : nullptr;
}
}  // namespace

void ZEMTellUserWorkbench(ZEMDialog* parent, const char* name, unsigned long style, const char* catalog,
                          const char* titleKey, const char* titleText, const char* textKey, const char* textText) {
  auto* box = new ZEMDlgNotify(parent, ZEMString(name), style);
  box->DisplayBlocked(ZEMGetCatalogMessage(catalog, textKey, ZEMUStr(textText)),
                      ZEMGetCatalogMessage(catalog, titleKey, ZEMUStr(titleText)));
  box->SetVisibility(ZEMDlgHide);
  box->RequestDelayedDestruction();
}

ZEMDialog* ZEMUserWorkbenchParent() {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  return frame ? frame->GetMainWindow() : nullptr;
}

void ZEMRefreshCustomizePages() {
  if (ZEMDnDCustomize* dialog = ZEMCurrentCustomizeDialog; dialog && !dialog->IsDestroyed()) dialog->UpdatePages();
}

// Appends to the list without clearing it. A record whose title can't be read is skipped, so a
// position in this list, unlike a line of the page, can't be turned back into a record number.
void ZEMGetUserWorkbenchTitles(ZEMListValZEMUnicodeString* list) {
  if (!list) return;
  ZEMSettingRepository* settings = ZEMSettingRepository::GetRepository("FrameConfig");
  const int count = RecordCount(settings);
  for (int i = 1; i <= count; ++i) {
    ZEMUnicodeString title;
    if (SUCCEEDED(settings->ReadSetting(Key("userWorkTitle", i).c_str(), title))) list->Append(title);
  }
}

void ZEMWarnExistingUserWorkbench(const ZEMUnicodeString& name) {
  ZEMUnicodeString text = ZEMUStr("This user workbench name already exist");
  ZEMUnicodeString title = ZEMUStr("Warning");
  // The built-in English texts stay in place when the catalogue is absent or a message comes back
  // empty, so the box is not shown blank.
  if (const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get("ZEMUserWorkbenchUtils")) {
    if (ZEMUnicodeString built = catalog->BuildMessage("UserWorkbench.WarnExistingMsg", {name}); !built.IsEmpty())
      text = built;
    if (ZEMUnicodeString built = catalog->BuildMessage("UserWorkbench.WarnExistingTitle"); !built.IsEmpty())
      title = built;
  }
  auto* box = new ZEMDlgNotify(ZEMUserWorkbenchParent(), ZEMString("warnExisting"), 0);
  box->DisplayBlocked(text, title);
  box->SetVisibility(ZEMDlgHide);
  box->RequestDelayedDestruction();
}

ZEMUserWorkPage::ZEMUserWorkPage(ZEMDialog* father, ZEMDlgStyle style)
    : ZEMDlgTabPage(father, ZEMString("UserWorkPage"), style) {
  // The list is not filled here; UpdateList does that and also fetches the repository on its first
  // run.
  _frame = l_ZEMApplicationFrame::GetFrame();
  auto* main = new ZEMDlgFrame(this, ZEMString("framePrinc"));
  main->SetGridConstraints(0, 0);
  TitledLabel(main, "userWorkLabel")->SetGridConstraints(0, 0);
  _list = new ZEMDlgSelectorList(main, ZEMString("sList"));
  _list->SetVisibleTextWidth(15);
  _list->SetGridConstraints(1, 0);
  auto* buttons = new ZEMDlgFrame(main, ZEMString("frameButtons"));
  buttons->SetGridConstraints(1, 1);
  _newPb = TitledButton(buttons, "newPb");
  _newPb->SetGridConstraints(0, 0);
  _delPb = TitledButton(buttons, "delPb");
  _delPb->SetGridConstraints(1, 0);
  _renPb = TitledButton(buttons, "renPb");
  _renPb->SetGridConstraints(2, 0);
  (new ZEMDlgSeparator(this, ZEMString("sepHelp")))->SetGridConstraints(1, 0);
  auto* help = new ZEMDlgFrame(this, ZEMString("frameHelp"));
  help->SetGridConstraints(2, 0);
  auto* icon = new ZEMDlgLabel(help, ZEMString("icoHelp"));
  icon->SetIconName(ZEMString("I_HelpOnPanel"));
  icon->SetGridConstraints(0, 0);
  int row = 0;
  // The help labels take rows 0, 1 and 2 of column 1, to the right of the icon in column 0.
  for (const char* name : {"LabelHelp1", "LabelHelp2", "LabelHelp3"}) TitledLabel(help, name)->SetGridConstraints(row++, 1);
  if (!CurrentWorkshop()) _newPb->SetSensitivity(ZEMDlgDisable);
  AddAnalyseNotificationCB(_list, _list->GetListSelectNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMUserWorkPage::SelectCB));
  // All three buttons share one callback, which tells them apart by comparing the sender with the
  // stored pointers.
  for (ZEMDlgPushButton* button : {_newPb, _delPb, _renPb})
    AddAnalyseNotificationCB(button, button->GetPushBActivateNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMUserWorkPage::ButtonCB));
}

ZEMUserWorkPage::~ZEMUserWorkPage() = default;

int ZEMUserWorkPage::LogicalDeath() {
  // The child pointers are cleared before the base class runs, so a callback or UpdateList
  // arriving later stops at its null checks.
  _list = nullptr;
  _newPb = _delPb = _renPb = nullptr;
  return ZEMDlgTabPage::LogicalDeath();
}

void ZEMUserWorkPage::UpdateList() {
  if (ZEMCheckFailed(_list)) return;
  const int before = _list->GetLineCount();
  // The selection must be read before ClearLine. With nothing selected, a negative index is taken
  // as 0.
  const int remembered = std::max(0, _list->GetSelect());
  _list->ClearLine();
  if (!_settings) _settings = ZEMSettingRepository::GetRepository("FrameConfig");
  const int count = RecordCount(_settings);
  for (int i = 1; i <= count; ++i) {
    ZEMUnicodeString title;
    // A record without a title keeps its line, so that line k stays record k + 1.
    _settings->ReadSetting(Key("userWorkTitle", i).c_str(), title);
    _list->SetLine(title);
  }
  const int now = _list->GetLineCount();
  // A longer list selects its last line, where the newest record is expected. A shorter one
  // selects the line above the old selection: five lines with index 3 selected, reduced to four,
  // select index 2. Otherwise the index is kept, or cut to the last line; an empty list gets -1.
  if (now > before) _list->SetSelect(count - 1, 0);
  else if (now < before && remembered > 0) _list->SetSelect(remembered - 1, 0);
  else _list->SetSelect(remembered < now ? remembered : now - 1, 0);
  // Called directly so that the buttons match the new content at once; SelectCB ignores its
  // arguments.
  SelectCB(nullptr, nullptr, nullptr);
}

void ZEMUserWorkPage::SelectCB(ZEMCommand*, ZEMNotification*, void*) {
  if (ZEMCheckFailed(_list) || ZEMCheckFailed(_newPb) || ZEMCheckFailed(_renPb) || ZEMCheckFailed(_delPb)) return;
  const int line = _list->GetSelect();
  const ZEMUnicodeString text = _list->GetLine(line);
  auto sensitive = [](ZEMDialog* button, bool on) { button->SetSensitivity(on ? ZEMDlgEnable : ZEMDlgDisable); };
  // Titles on the forbidden list can be neither renamed nor deleted, whatever the workshop.
  if (ZEMWorkbench::GetCurrentListOfForbiddenWkbs().Locate(text)) {
    sensitive(_renPb, false);
    sensitive(_delPb, false);
    return;
  }
  ZEMCmdWorkshop* workshop = CurrentWorkshop();
  sensitive(_newPb, workshop != nullptr);
  ZEMCmdWorkbench* workbench = GetSelectedWorkbench();
  sensitive(_renPb, workbench != nullptr);
  if (workbench) {
    // A loaded workbench can be deleted only while its father is the current workshop; renaming
    // needs only that it was found.
    ZEMWorkbench* entry = ZEMWorkbench::GetWorkbench(workbench->GetName());
    ZEMWorkbench* father = entry ? entry->GetFather() : nullptr;
    sensitive(_delPb, father && workshop && father->GetName() == workshop->GetName());
    return;
  }
  bool deletable = false;
  if (_settings && line >= 0 && workshop) {
    ZEMUnicodeString title;
    ZEMString father;
    deletable = SUCCEEDED(_settings->ReadSetting(Key("userWorkTitle", line + 1).c_str(), title)) && title == text &&
                SUCCEEDED(_settings->ReadSetting(Key("userWorkFather", line + 1).c_str(), father)) &&
                father == workshop->GetName();
  }
  sensitive(_delPb, deletable);
}

// Walks the current workshop's chain of accesses and returns the first workbench whose title
// equals the selected text. Null also covers a record whose workbench isn't loaded, which SelectCB
// and ButtonCB then handle through the repository. An empty title matches nothing.
ZEMCmdWorkbench* ZEMUserWorkPage::GetSelectedWorkbench() {
  if (ZEMCheckFailed(_list)) return nullptr;
  const ZEMUnicodeString text = _list->GetLine(_list->GetSelect());
  ZEMCmdWorkshop* workshop = CurrentWorkshop();
  if (text.IsEmpty() || !workshop) return nullptr;
  for (ZEMCmdAccess* access = workshop->GetWorkbench(); access; access = access->GetNext())
    if (auto* workbench = dynamic_cast<ZEMCmdWorkbench*>(access); workbench && workbench->GetTitle() == text)
      return workbench;
  return nullptr;
}

void ZEMUserWorkPage::ButtonCB(ZEMCommand* from, ZEMNotification*, void*) {
  // The null sender is refused first, since it would otherwise equal a button pointer cleared by
  // LogicalDeath.
  if (!from || !_list) return;
  if (from == _newPb) {
    ZEMFrmContext* context = ZEMFrmContext::GetContext();
    const ZEMString workshop = context ? context->GetWorkshopName() : ZEMString("");
    if (!workshop.IsEmpty()) {
      // The class name tested is the workshop name plus "_trans", so a workshop "Abc" gives
      // "Abc_trans". The object is made only to ask whether it supports the transition interface;
      // both references are released before the answer is used. Without a context or workshop name
      // the test is skipped and the dialog opens.
      ZEMString type(workshop);
      type += "_trans";
      auto* object = new ZEMObject(type.ConvertToChar());
      ZEMIWorkbenchTransition* transition = nullptr;
      const bool handles =
          SUCCEEDED(object->QueryInterface(IID_ZEMIWorkbenchTransition, reinterpret_cast<void**>(&transition))) &&
          transition;
      if (transition) transition->Release();
      object->Release();
      if (!handles) {
        ZEMTellUserWorkbench(this, "warnCreation", 0x8140200, "ZEMNewWorkbench", "warnCreation.Title", "Warning",
                             "warnCreation.Text",
                             "The current context does not handle workbenches. No user workbench will be created. "
                             "Please try in another context.");
        return;
      }
    }
    new ZEMNewWorkbench();
  } else if (from == _renPb) {
    if (ZEMCmdWorkbench* workbench = GetSelectedWorkbench()) new ZEMRenameWorkbench(workbench);
  } else if (from == _delPb) {
    if (ZEMCmdWorkbench* workbench = GetSelectedWorkbench()) {
      new ZEMDeleteWorkbench(workbench);
      return;
    }
    // A user workbench of this workshop that is not loaded: asked first as
    // well, by its record.
    const int line = _list->GetSelect();
    const ZEMUnicodeString text = _list->GetLine(line);
    ZEMUnicodeString title;
    // The deletion dialog receives the internal name and title from the record, as there is no
    // workbench object to pass.
    ZEMString name;
    if (_settings && line >= 0 && SUCCEEDED(_settings->ReadSetting(Key("userWorkTitle", line + 1).c_str(), title)) &&
        title == text && SUCCEEDED(_settings->ReadSetting(Key("userWorkName", line + 1).c_str(), name)))
      new ZEMDeleteWorkbench(name, title);
  }
}

ZEMString ZEMUserWorkPage::GetResourceFilename(int level) const {
  // Level 0 is this class's own resource file; higher levels go to the base class one lower, so 1
  // here is 0 there. Negative levels pass unchanged.
  if (level == 0) return ZEMString("ZEMUserWorkPage");
  return ZEMDlgTabPage::GetResourceFilename(level > 0 ? level - 1 : level);
}
