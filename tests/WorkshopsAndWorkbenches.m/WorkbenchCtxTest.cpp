// The workbench contextual menu: the favourites as items or as submenus of
// their workshop's windows, the limits of those submenus, what each choice
// does, the window selector; and the workbenches and workshops of the
// objects being edited in place.
#include <memory>

#include "WbCatalogueSupport.h"
#include "ZEMCheck.h"
#include "ZEMCommandHeader.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgDocument.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDlgSubMenu.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmWindow.h"
#include "ZEMFrmToolBar.h"
#include "ZEMFrmWindowCtxItem.h"
#include "ZEMGetActiveWorkshops.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMMoreWindowCtxItem.h"
#include "ZEMUIActivateTestSupport.h"
#include "ZEMWorkButtonRep.h"
#include "ZEMWorkbenchAndWindowSelector.h"
#include "ZEMWorkbenchCtx.h"

namespace {

// An editor whose UI-active path is what the test says: one object per
// workshop name, from the top.
struct InPlaceEditor : ZEMFrmEditor {
  // As an editor of a document is made: it is among the open editors.
  InPlaceEditor() : ZEMFrmEditor(static_cast<ZEMDocument*>(nullptr), nullptr) {}
  // GetUIActiveObject hands this out by reference, so a later Edit changes what the next reader of
  // the editor sees without any further call.
  ZEMPathElement path;
  ZEMPathElement& GetUIActiveObject() override { return path; }
  void Edit(const std::vector<const char*>& workshops) {
    path.Clear();
    for (const char* workshop : workshops) {
      // Release gives up the creating reference once the path has taken the object in; from then
      // on the path's own hold keeps it alive.
      auto* object = new ZEMTstUIActivable(workshop);
      path.AddChildElement(object);
      object->Release();
    }
  }
};

// Fixture with one running frame for each test. Windows, editors, button and menu are held by weak
// references because tests and the framework delete some of them on their own, and CloseAll must
// be able to tell which are left.
class WorkbenchCtxTest : public CatalogueTest {
protected:
  WorkbenchCtxTest() { StartFrame(); }
  ~WorkbenchCtxTest() override {
    // The button is null when a test never called Menu(). The menu was made as its child, so it
    // needs no deletion of its own.
    if (_button.Get()) _button->Deletion();
    CloseAll();
  }

  // Replaces the whole list of favourites, in the order given, which is also the order Shown
  // expects. An unknown name leaves this helper before SetFavWorkbenches, so the old favourites
  // stay while the calling test runs on.
  void Favourites(const std::vector<const char*>& names) {
    ZEMListPtrZEMWorkbench favourites;
    for (const char* name : names) {
      ZEMWorkbench* entry = ZEMWorkbench::GetWorkbench(ZEMString(name));
      ASSERT_NE(entry, nullptr) << name;
      favourites.Append(entry);
    }
    ZEMWorkbench::SetFavWorkbenches(favourites);
  }
  // The names run from the top of the UI-active path to its leaf. The fixture deletes the editor
  // in CloseAll, so a test must not delete it through a plain pointer kept elsewhere.
  InPlaceEditor* Editor(const std::vector<const char*>& workshops) {
    auto* editor = new InPlaceEditor();
    editor->Edit(workshops);
    _editors.emplace_back(editor);
    return editor;
  }
  // A window made current, as an editor's new window is.
  // Every window and editor goes.
  void CloseAll() {
    // Windows go before the editors they were made with. A window that a test closed with
    // DeleteWindow may still answer through its weak reference, hence the second condition.
    for (auto& window : _windows)
      if (window.Get() && !window->IsDestroyed()) ZEMCommandDeletion(window.Get());
    _windows.clear();
    // The context lets go of its editor first, so that it does not point at one of those deleted
    // just below.
    if (ZEMFrmContext* context = Context()) context->SetEditor(nullptr);
    for (auto& editor : _editors)
      if (editor.Get()) ZEMCommandDeletion(editor.Get());
    _editors.clear();
    // Lets deferred work of the deletions finish, so that a case in a loop does not start with
    // leftovers of the one before.
    ZEMEventLoop::Get().RunUntilIdle();
  }
  // The window opened last is the current one, so the order of the Open calls in a test decides
  // which window the menu leaves out.
  ZEMFrmWindow* Open(const std::string& name, ZEMFrmEditor* editor) {
    auto* window = new ZEMFrmWindow(ZEMString(name), editor);
    _windows.emplace_back(window);
    ZEMFrmLayout::GetCurrentLayout()->SetCurrentWindow(window);
    return window;
  }
  // Names count from 1 and the vector from 0: windows[9] is "w10.model". The last one made ends up
  // current; a count of 0 makes nothing and leaves the current window as it was.
  std::vector<ZEMFrmWindow*> OpenMany(int count, ZEMFrmEditor* editor) {
    std::vector<ZEMFrmWindow*> made;
    for (int i = 1; i <= count; ++i) made.push_back(Open("/d/w" + std::to_string(i) + ".model", editor));
    return made;
  }
  // Button and menu are made on the first call and then reused, so repeated openings in a test act
  // on the same menu and would show items left over from an earlier filling.
  ZEMWorkbenchCtx* Menu() {
    if (!_menu.Get()) {
      _button = new ZEMDlgDialog(nullptr, ZEMString("WorkButton"));
      _button->SetVisibility(ZEMDlgShow);
      _menu = new ZEMWorkbenchCtx(_button.Get());
    }
    return _menu.Get();
  }
  // Opens the menu and shows it: an item by its name, a submenu as
  // "name(2 3 more guess)" with the window items by their names.
  std::string Shown() { return Shown(Menu()); }
  // The same for menu opened on the widget on (its parent when null).
  static std::string Shown(ZEMWorkbenchCtx* menu, ZEMDialog* on = nullptr) {
    // Closing first makes each call a new opening, so the text shows the filling for the present
    // windows and favourites.
    ZEMDialogDriver::CloseContextualMenu(menu);
    EXPECT_EQ(ZEMDialogDriver::OpenContextualMenu(menu, on), S_OK);
    std::string text;
    for (int i = 1; i <= menu->GetChildCount(); ++i) {
      ZEMDialog* child = menu->GetChildFromChildNumber(i);
      if (!text.empty()) text += " ";
      text += child->GetName().str();
      // A plain item adds just its name; brackets therefore tell a submenu from an item, even if
      // the submenu were empty.
      if (!dynamic_cast<ZEMDlgSubMenu*>(child)) continue;
      std::string inside;
      for (int j = 1; j <= child->GetChildCount(); ++j) {
        ZEMDialog* item = child->GetChildFromChildNumber(j);
        if (!inside.empty()) inside += " ";
        // The item's class decides for windows and for the "more" entry; what remains is told by
        // its title. Anything unexpected appears as "?" with its name, so a wrong item shows up in
        // the failed comparison instead of passing as the best guess.
        if (dynamic_cast<ZEMFrmWindowCtxItem*>(item)) inside += item->GetName().str();
        else if (dynamic_cast<ZEMMoreWindowCtxItem*>(item)) inside += "more";
        else inside += item->GetTitle() == menu->GetBestGuessTitle() ? "guess" : "?" + item->GetName().str();
      }
      text += "(" + inside + ")";
    }
    return text;
  }
  // Looks in the menu as it was last filled, so Shown() must have run before. "TstCatA1/2" is the
  // item named 2 inside the submenu TstCatA1.
  ZEMDialog* Find(const char* path) { return ZEMDialogDriver::Find(Menu(), path); }
  // The user opens the menu and chooses, inside the menu's callback: what
  // the choice does comes with the next turns.
  void Choose(const char* path) {
    // Item numbers depend on which window is current, so the menu is opened anew before the path
    // is looked up.
    Shown();
    ZEMDialog* item = Find(path);
    ASSERT_NE(item, nullptr) << path << " in " << Shown();
    ZEMEventLoop::Get().RunAsAnalysis([&] { EXPECT_EQ(ZEMDialogDriver::ChooseMenuItem(item), S_OK); });
  }
  // Runs what a choice, a closing or a deletion has put off. Without it, a test looks at the state
  // from before the choice.
  static void Turn() { ZEMEventLoop::Get().RunUntilIdle(); }
  static ZEMFrmWindow* Current() { return ZEMFrmLayout::GetCurrentLayout()->GetCurrentWindow(); }
  // Joins both names so that one comparison checks the pair. Tests call ResetNextWorkbench first,
  // otherwise an earlier request could satisfy the comparison.
  static std::string Next() {
    ZEMString workshop, workbench;
    ZEMWorkbench::GetNextWorkbench(workshop, workbench);
    return workshop.str() + "/" + workbench.str();
  }

private:
  ZEMWeakRef<ZEMDlgDialog> _button;
  ZEMWeakRef<ZEMWorkbenchCtx> _menu;
  std::vector<ZEMWeakRef<ZEMFrmWindow>> _windows;
  std::vector<ZEMWeakRef<InPlaceEditor>> _editors;
};

struct LimitCase {
  const char* label;
  int windows;        // of the favourite's workshop, each made current in turn
  bool otherCurrent;  // a window of another workshop made current last
  const char* shown;
};

// Only the first favourite's workshop gets windows, so TstCatB1 stays a plain item throughout and
// shows that windows of one workshop do not leak into another's favourite.
TEST_F(WorkbenchCtxTest, AFavouriteWithWindowsBesidesTheCurrentOneIsASubmenuWithinTheLimits) {
  // Numbering starts at 2 whether or not a listed workshop owns the current window. With one of
  // its windows current, ten windows give nine items (2 to 10) and no "more", while eleven give
  // ten items and "more". With none current, eleven windows are all listed, 2 to 12, without
  // "more".
  const LimitCase cases[] = {
      {"no window", 0, false, "TstCatA1 TstCatB1"},
      {"only the current window", 1, false, "TstCatA1 TstCatB1"},
      {"one window, another current", 1, true, "TstCatA1(2 guess) TstCatB1"},
      {"twelve, one current", 12, false, "TstCatA1(2 3 4 5 6 7 8 9 10 11 12 more guess) TstCatB1"},
      {"eleven, one current", 11, false, "TstCatA1(2 3 4 5 6 7 8 9 10 11 more guess) TstCatB1"},
      {"ten, one current", 10, false, "TstCatA1(2 3 4 5 6 7 8 9 10 guess) TstCatB1"},
      {"eleven, none current", 11, true, "TstCatA1(2 3 4 5 6 7 8 9 10 11 12 guess) TstCatB1"},
  };
  Favourites({"TstCatA1", "TstCatB1"});
  for (const LimitCase& c : cases) {
    InPlaceEditor* editor = Editor({"TstCatWsA"});
    OpenMany(c.windows, editor);
    // No favourite belongs to "Elsewhere", so this window is listed nowhere; it just takes the
    // current place away from the favourite's windows.
    if (c.otherCurrent) Open("/d/other.model", Editor({"Elsewhere"}));
    EXPECT_EQ(Shown(), c.shown) << c.label;
    EXPECT_EQ(Shown(), c.shown) << c.label << ": opened again, nothing twice";
    CloseAll();
    EXPECT_EQ(ZEMFrmLayout::GetCurrentLayout()->GetWindowCount(), 0) << c.label;
  }
}

TEST_F(WorkbenchCtxTest, ItemsShowTheirWindowShortenedAndTheFavouriteItsHelpAndIcons) {
  WriteMsgCatalog("TstCatA1", "TstCatA1.Title = \"First\";\nTstCatA1.Help = \"Goes to the first\";\n");
  WriteRscCatalog("TstCatA1", "TstCatA1.Icon.NormalCtx = \"I_Ctx\";\nTstCatA1.Icon.NormalRep = \"I_Rep\";\n");
  WriteMsgCatalog("TstCatB1", "TstCatB1.Help = \"Goes to B1\";\n");
  WriteMsgCatalog("ZEMWorkbenchCtx", "BestGuess.Title = \"Just switch\";\n");
  // The files are written before the caches are dropped and the catalogue is built, so titles,
  // helps and icons are looked up from the new texts.
  ResetPlatformCaches();
  Catalogue();
  Favourites({"TstCatA1", "TstCatB1"});
  const std::string longName = "/d/a-rather-long-document-name-for-the-menu.model";
  // Opened first, so the next Open makes it no longer current and it becomes item 2 of TstCatA1.
  // The only window of TstCatWsB is then the current one, which leaves TstCatB1 without a submenu.
  Open(longName, Editor({"TstCatWsA"}));
  Open("/d/b.model", Editor({"TstCatWsB"}));
  EXPECT_EQ(Shown(), "TstCatA1(2 guess) TstCatB1");
  EXPECT_EQ(Menu()->GetBestGuessTitle(), ZEMUnicodeString(u"Just switch"));
  ZEMDialog* submenu = Find("TstCatA1");
  EXPECT_EQ(submenu->GetIconName(), "I_Ctx");
  ZEMDialog* item = Find("TstCatA1/2");
  // substr(3) cuts off "/d/": the help carries the full file name without its directory, while the
  // title is a shorter form with "..." in it.
  EXPECT_EQ(item->GetHelp(), ZEMUnicodeString::FromUTF8(longName.substr(3)));
  EXPECT_LT(item->GetTitle().ToUTF8().size(), longName.size() - 3) << item->GetTitle().ToUTF8();
  EXPECT_NE(item->GetTitle().ToUTF8().find("..."), std::string::npos) << item->GetTitle().ToUTF8();
  // The best guess bears the favourite's own name inside the submenu of that name. It takes the
  // NormalRep icon, where the submenu itself takes NormalCtx.
  ZEMDialog* guess = Find("TstCatA1/TstCatA1");
  EXPECT_EQ(guess->GetHelp(), ZEMUnicodeString(u"Goes to the first"));
  EXPECT_EQ(guess->GetIconName(), "I_Rep");
  ZEMDialog* plain = Find("TstCatB1");
  // TstCatB1 was given a help but no ".Title", and the title stays empty rather than falling back
  // to the name.
  EXPECT_TRUE(plain->GetTitle().IsEmpty());
  EXPECT_EQ(plain->GetHelp(), ZEMUnicodeString(u"Goes to B1"));
}

// Both favourites belong to the workshop of the one editor, so both submenus offer the same window
// and the choice differs in the workbench alone.
TEST_F(WorkbenchCtxTest, AWindowOfTheCurrentEditorSwitchesTheWorkshopOnlyWhenItsWorkbenchDiffers) {
  Favourites({"TstWbA", "TstWbB"});
  InPlaceEditor* editor = Editor({"TstWbWs"});
  ZEMFrmWindow* first = Open("/d/part.model", editor);
  ZEMFrmWindow* second = Open("/d/part.model", editor);
  ZEMCmdWorkshop* workshop = EnterTestWorkshop();
  ASSERT_NE(workshop, nullptr);
  // The editor's copy of the workshop starts without workbenches.
  if (!workshop->GetWorkbench()) {
    AddPlaceholder(workshop, "TstWbA");
    AddPlaceholder(workshop, "TstWbB");
  }
  // The starting workbench is set and asserted explicitly; otherwise "unchanged after the choice"
  // would prove nothing.
  workshop->SetCurrentWorkbench(ZEMString("TstWbA"));
  ASSERT_EQ(workshop->GetCurrentWorkbenchName().str(), "TstWbA");
  ASSERT_EQ(Current(), second);
  EXPECT_EQ(Shown(), "TstWbA(2 guess) TstWbB(2 guess)");
  // Drops the lines written while the workshop was set up, so that an "enter" line found later can
  // come only from the choice.
  Lines().clear();

  Choose("TstWbA/2");
  EXPECT_EQ(Current(), second) << "not inside the menu's callback";
  Turn();
  EXPECT_EQ(Current(), first);
  EXPECT_EQ(workshop->GetCurrentWorkbenchName().str(), "TstWbA");
  EXPECT_TRUE(LinesStarting("enter").empty()) << "the current workbench is not entered again";

  // The same text now means another window: first has become current, so item 2 is second.
  EXPECT_EQ(Shown(), "TstWbA(2 guess) TstWbB(2 guess)");
  Choose("TstWbB/2");
  Turn();
  EXPECT_EQ(Current(), second);
  EXPECT_EQ(workshop->GetCurrentWorkbenchName().str(), "TstWbB");
}

// The two windows have different editors and workshops. Here the choice is checked through the
// requested next workbench and not through the workshop's current one, as no workshop is entered
// in this test.
TEST_F(WorkbenchCtxTest, AWindowOfAnotherEditorAsksForTheWorkbenchBeforeItIsActivated) {
  Favourites({"TstCatA1", "TstCatB1"});
  ZEMFrmWindow* drawing = Open("/d/drawing.model", Editor({"TstCatWsA"}));
  ZEMFrmWindow* part = Open("/d/part.model", Editor({"TstCatWsB"}));
  ZEMWorkbench::ResetNextWorkbench();
  EXPECT_EQ(Shown(), "TstCatA1(2 guess) TstCatB1");
  Choose("TstCatA1/2");
  EXPECT_EQ(Current(), part) << "not inside the menu's callback";
  Turn();
  EXPECT_EQ(Next(), "TstCatWsA/TstCatA1");
  EXPECT_EQ(Current(), drawing);

  // With drawing current, the submenu has moved to TstCatB1, and TstCatA1 has no other window to
  // offer.
  ZEMWorkbench::ResetNextWorkbench();
  EXPECT_EQ(Shown(), "TstCatA1 TstCatB1(2 guess)");
  Choose("TstCatB1/TstCatB1");
  Turn();
  EXPECT_EQ(Next(), "TstCatWsB/TstCatB1") << "the best guess switches without a window";
  EXPECT_EQ(Current(), drawing);
  ZEMWorkbench::ResetNextWorkbench();
  // TstCatA1 is a plain item at this point, hence the path without a second part. Choosing it asks
  // for its workbench even though its window is already current.
  Choose("TstCatA1");
  Turn();
  EXPECT_EQ(Next(), "TstCatWsA/TstCatA1");
}

// Twelve windows are used up step by step: w10 goes first, then w5, and each closing checks
// another way in which the selector's lines and the real windows can drift apart.
TEST_F(WorkbenchCtxTest, MoreWindowsOpensTheSelectorOfAllTheWorkshopsWindows) {
  Favourites({"TstCatA1"});
  InPlaceEditor* editor = Editor({"TstCatWsA"});
  const std::vector<ZEMFrmWindow*> windows = OpenMany(12, editor);
  ASSERT_NE(EnterTestWorkshop(), nullptr);
  ASSERT_EQ(Current(), windows.back());
  EXPECT_EQ(Shown(), "TstCatA1(2 3 4 5 6 7 8 9 10 11 12 more guess)");
  EXPECT_EQ(Find("TstCatA1/MoreWindows")->GetTitle(), ZEMUnicodeString(u"More Windows ..."));
  EXPECT_EQ(Find("TstCatA1/MoreWindows")->GetMnemonic(), 'M');
  Choose("TstCatA1/MoreWindows");
  Turn();
  ZEMWorkbenchAndWindowSelector* selector = Menu()->GetSelector();
  ASSERT_NE(selector, nullptr);
  EXPECT_EQ(selector->GetName(), "WindowSelector");
  EXPECT_EQ(selector->GetResourceFilename(0), "ZEMWorkbenchAndWindowSelector");
  EXPECT_EQ(Menu()->GetSelectorWorkbench(), "TstCatA1");
  ZEMDlgSelectorList* list = selector->GetList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetLineCount(), 12) << "the current window too";
  EXPECT_EQ(list->GetLine(0), ZEMUnicodeString(u"w12.model"));
  EXPECT_EQ(list->GetLine(11), ZEMUnicodeString(u"w1.model"));
  EXPECT_EQ(list->GetSelect(), 0) << "the current window's line";

  // The double-clicked line's window, even once another one has gone.
  windows[9]->DeleteWindow();
  Turn();
  ZEMEventLoop::Get().RunAsAnalysis([&] { EXPECT_EQ(ZEMDialogDriver::SelectListLine(list, 11, 1), S_OK); });
  Turn();
  EXPECT_EQ(Current(), windows[0]);
  EXPECT_EQ(Menu()->GetSelector(), nullptr) << "it ended itself";

  // The line of a window gone since the selector opened: nothing.
  EXPECT_EQ(Shown(), "TstCatA1(2 3 4 5 6 7 8 9 10 11 more guess)");
  Choose("TstCatA1/MoreWindows");
  Turn();
  selector = Menu()->GetSelector();
  ASSERT_NE(selector, nullptr);
  int line = -1;
  // The line is searched by its text because the order of the lines has changed with the windows
  // activated and closed so far.
  for (int i = 0; i < selector->GetList()->GetLineCount(); ++i)
    if (selector->GetList()->GetLine(i) == ZEMUnicodeString(u"w5.model")) line = i;
  ASSERT_GE(line, 0);
  windows[4]->DeleteWindow();
  Turn();
  // The driver's answer is left unchecked, since what matters is the outcome: w1 stays current.
  ZEMEventLoop::Get().RunAsAnalysis([&] { ZEMDialogDriver::SelectListLine(selector->GetList(), line, 1); });
  Turn();
  EXPECT_EQ(Current(), windows[0]);

  // Closed without a choice: nothing either.
  Choose("TstCatA1/2");
  Turn();
  EXPECT_EQ(Shown(), "TstCatA1(2 3 4 5 6 7 8 9 10 guess)") << "ten windows left";
  // Brings the count back to eleven, the smallest number that gives a "more" entry while one of
  // the windows is current. The new window repeats the name w1.model, which does no harm as only
  // the count is used.
  OpenMany(1, editor);
  Choose("TstCatA1/MoreWindows");
  Turn();
  ASSERT_NE(Menu()->GetSelector(), nullptr);
  ZEMFrmWindow* before = Current();
  ZEMEventLoop::Get().RunAsAnalysis([&] { ZEMDialogDriver::CloseWindow(Menu()->GetSelector()); });
  Turn();
  EXPECT_EQ(Menu()->GetSelector(), nullptr);
  EXPECT_EQ(Current(), before);
}

// An item made for a window that has gone since names no window: choosing
// it activates nothing.
TEST_F(WorkbenchCtxTest, AWindowClosedWhileTheMenuIsOpenIsNeverActivated) {
  Favourites({"TstCatA1"});
  InPlaceEditor* editor = Editor({"TstCatWsA"});
  ZEMFrmWindow* first = Open("/d/a.model", editor);
  ZEMFrmWindow* second = Open("/d/b.model", editor);
  EXPECT_EQ(Shown(), "TstCatA1(2 guess)");
  // The item is fetched before its window goes and the menu is not opened again in between, since
  // a new filling would no longer contain it.
  ZEMDialog* item = Find("TstCatA1/2");
  first->DeleteWindow();
  Turn();
  ASSERT_NE(item, nullptr);
  ZEMEventLoop::Get().RunAsAnalysis([&] { ZEMDialogDriver::ChooseMenuItem(item); });
  Turn();
  EXPECT_EQ(Current(), second);
  EXPECT_EQ(Shown(), "TstCatA1");
}

// The window without an editor stops the whole filling: not even the favourites without windows of
// their own are shown.
TEST_F(WorkbenchCtxTest, AWindowWithoutEditorEndsTheFillingWithAnInternalCheck) {
  Favourites({"TstCatA1", "TstCatB1"});
  Open("/d/a.model", Editor({"TstCatWsA"}));
  Open("/d/bare.model", nullptr);
  // The counter runs on across tests, so the difference is compared. Shown() is called once on
  // purpose, as each opening fills the menu again.
  const int before = ZEMGetFailedCheckCount();
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(ZEMGetFailedCheckCount(), before + 1);
}

TEST_F(WorkbenchCtxTest, TheActiveWorkbenchesAndWorkshopsAreNullWithoutAnEditor) {
  // The caller owns the returned lists, hence the unique_ptr. No editor has been made yet, and the
  // answer is null rather than an empty list.
  std::unique_ptr<ZEMListValZEMString> workbenches(ZEMGetActiveWorkbenches());
  std::unique_ptr<ZEMListPtrZEMCmdAccess> workshops(ZEMGetActiveWorkshops());
  EXPECT_EQ(workbenches, nullptr);
  EXPECT_EQ(workshops, nullptr);

  ZEMCmdWorkshop* current = EnterTestWorkshop();
  ASSERT_NE(current, nullptr);
  if (!current->GetWorkbench()) AddPlaceholder(current, "TstWbB");
  current->SetCurrentWorkbench(ZEMString("TstWbB"));
  ASSERT_EQ(current->GetCurrentWorkbenchName().str(), "TstWbB");
  // A second workshop in the frame's chain, without a current workbench.
  ZEMCmdAccess* last = ZEMCmdWorkshop::GetGlobal();
  while (last->GetNext()) last = last->GetNext();
  // Appended at the end of the chain and given no current workbench, so it can appear among the
  // workshops but adds nothing to the workbenches.
  auto* other = new ZEMCmdWorkshop(ZEMString("TstOtherWs"), ZEMCmdAccess::Declared);
  ASSERT_EQ(last->SetNext(other), S_OK);
  // Two of the four editors, the first and the last, have TstWbWs nearest the leaf and give TstWbB
  // once each. The unknown workshop and the empty path give nothing. The first path names
  // TstOtherWs before TstWbWs, so the order of the result cannot simply be the order of the path.
  Editor({"TstOtherWs", "TstWbWs"});
  Editor({"NoSuchWorkshop"});
  Editor({});
  Editor({"TstWbWs", "TstOtherWs", "TstWbWs"});

  std::unique_ptr<ZEMListPtrZEMFrmEditor> open(ZEMFrmContext::GetActiveEditorList());
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->Size(), 4);
  workbenches.reset(ZEMGetActiveWorkbenches());
  ASSERT_NE(workbenches, nullptr);
  EXPECT_EQ(*workbenches, (ZEMListValZEMString{ZEMString("TstWbB"), ZEMString("TstWbB")}))
      << "the object nearest the leaf, each editor";
  workshops.reset(ZEMGetActiveWorkshops());
  ASSERT_NE(workshops, nullptr);
  EXPECT_EQ(*workshops, (ZEMListPtrZEMCmdAccess{current, other})) << "the current one first, each once";
}

TEST_F(WorkbenchCtxTest, TheWorkButtonCarriesTheMenuBeyondTheDesktopClass) {
  const struct {
    int uiClass;
    const char* shown;  // "" for no menu on the button
  } cases[] = {{1, ""}, {2, "TstCatA1(2 guess) TstCatB1"}, {3, "TstCatA1(2 guess) TstCatB1"}};
  Favourites({"TstCatA1", "TstCatB1"});
  ZEMWeakRef<ZEMInteractiveApplication> application(new ZEMInteractiveApplication());
  ZEMWeakRef<ZEMDlgDocument> main(new ZEMDlgDocument(nullptr, ZEMString("Main")));
  main->SetVisibility(ZEMDlgShow);
  ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("CurrentWorkbench"), 0);
  ASSERT_NE(header, nullptr);
  for (const auto& c : cases) {
    // The class is set before the button is made, because the menu is looked for on the freshly
    // made button.
    application->SetUIClass(c.uiClass);
    ZEMFrmWindow* first = Open("/d/a.model", Editor({"TstCatWsA"}));
    Open("/d/b.model", Editor({"Elsewhere"}));
    auto* toolbar = new ZEMFrmToolBar(main.Get(), ZEMString("Workbench"));
    auto* starter = new ZEMCmdStarter(ZEMString("CurrentWorkbench"), ZEMCmdAccess::Declared);
    auto* rep = dynamic_cast<ZEMWorkButtonRep*>(header->CreateToolbarRep(starter, toolbar));
    ASSERT_NE(rep, nullptr) << c.uiClass;
    starter->SetRep(rep);
    ZEMDialog* button = rep->GetDialog();
    ASSERT_NE(button, nullptr) << c.uiClass;
    auto* menu = dynamic_cast<ZEMWorkbenchCtx*>(ZEMDialogDriver::Find(button, "WorkbenchMenu"));
    // A non-empty text stands for "a menu is expected", so presence and absence are checked by the
    // same line for all classes.
    EXPECT_EQ(menu != nullptr, *c.shown != 0) << c.uiClass;
    if (menu) {
      EXPECT_EQ(menu->GetParent(), button);
      EXPECT_EQ(Shown(menu, button), c.shown) << c.uiClass;
      ZEMDialog* item = ZEMDialogDriver::Find(menu, "TstCatA1/2");
      ASSERT_NE(item, nullptr) << c.uiClass;
      ZEMEventLoop::Get().RunAsAnalysis([&] { EXPECT_EQ(ZEMDialogDriver::ChooseMenuItem(item), S_OK); });
      Turn();
      EXPECT_EQ(Current(), first) << c.uiClass << ": the chosen window is activated";
    }
    // Watches the menu while its button is taken down. For class 1 it is null from the start, so
    // the later check says something only where a menu existed.
    ZEMWeakRef<ZEMWorkbenchCtx> held(menu);
    header->DestroyToolbarRep(starter);
    starter->Release();
    toolbar->Deletion();
    Turn();
    EXPECT_EQ(held.Get(), nullptr) << c.uiClass << ": the menu goes with its button";
    CloseAll();
  }
  main->Deletion();
  ZEMCommandDeletion(application.Get());
  Turn();
}

}  // namespace
