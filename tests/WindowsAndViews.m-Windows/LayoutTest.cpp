// The layout: the list of document windows, their titles, the current
// window and the window counter.
#include "ZEMPathElement.h"
#include "WindowsTestSupport.h"

namespace {

// An editor that says when it is activated and when its active path is
// given back to it; its active path is the test's.
class TstPathEditor : public ZEMFrmEditor {
public:
  // It logs and does nothing else. That the editor is current afterwards is therefore the layout's
  // doing, not the result of this call.
  void EditorActivate() override { log.push_back("activate"); }
  // Handed out by reference, so a path that the test fills before the activation is the one the
  // layout sees.
  ZEMPathElement& GetActivePath() override { return path; }
  using ZEMFrmEditor::SetActivePath;
  // Reads the first element of both paths, so it relies on being given a path with at least one
  // object. "Its own" is judged by that first element, not by the address: a copy of the path
  // counts as well.
  void SetActivePath(const ZEMPathElement& given) override {
    log.push_back("path of " + std::to_string(given.GetSize()) + (given[0] == path[0] ? " (its own)" : ""));
  }
  std::vector<std::string> log;
  ZEMPathElement path;
};

class LayoutTest : public WindowsTest {
protected:
  // Deletes every window and lets the turn end.
  void CloseAll() {
    // The list belongs to the layout and shrinks as windows are deleted, so it is copied before
    // the first deletion. Weak references are used because one deletion may take another window
    // with it.
    std::vector<ZEMWeakRef<ZEMFrmWindow>> windows;
    for (ZEMFrmWindow* window : Layout()->GetWindowList(0, 0)) windows.emplace_back(window);
    for (auto& window : windows)
      if (window.Get()) window->DeleteWindow();
    Turn();
  }
};

TEST_F(LayoutTest, TitlesNumberTheWindowsOfOneDocumentInCreationOrder) {
  struct Case {
    const char* name;
    std::vector<const char*> opened;
    int closed;  // 1-based, 0 for none
    std::vector<std::string> titles;
  };
  // A number is added only while two or more windows share a file name, and the numbers close up.
  // With the middle one of three gone, the third changes from a.model:3 to a.model:2. Both kinds
  // of slash end a folder, so the two paths in the last row count as one name.
  const Case cases[] = {
      {"two windows of one document", {"a.model", "a.model"}, 0, {"a.model:1", "a.model:2"}},
      {"one of the two closed", {"a.model", "a.model"}, 1, {"a.model"}},
      {"the middle one of three closed", {"a.model", "a.model", "a.model"}, 2, {"a.model:1", "a.model:2"}},
      {"two documents", {"a.model", "b.model", "a.model"}, 0, {"a.model:1", "b.model", "a.model:2"}},
      {"an empty name", {""}, 0, {"Untitled Window"}},
      {"paths give their file name", {"/docs/a.model", "C:\\docs\\a.model"}, 0, {"a.model:1", "a.model:2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ZEMFrmWindow*> windows;
    for (const char* name : c.opened) windows.push_back(NewWindow(name));
    // The row counts from 1 and the vector from 0, so closing 2 deletes windows[1].
    if (c.closed) windows[static_cast<std::size_t>(c.closed - 1)]->DeleteWindow();
    Turn();
    EXPECT_EQ(Titles(), c.titles);
    // The windows of this row must be gone before the next one, or they would take part in its
    // numbering.
    CloseAll();
  }
}

// A window that counts the titles it is given once it is made (the first
// one comes while it is being made).
class TstTitledWindow : public ZEMFrmWindow {
public:
  // While the base constructor runs, a virtual call still reaches ZEMFrmWindow::SetTitle and not
  // the override below. The title given during construction is therefore not counted, and _sets is
  // not used before it is bound.
  TstTitledWindow(const char* name, int& sets) : ZEMFrmWindow(ZEMString(name), nullptr), _sets(sets) {}
  // Counts and then passes the title on. Without the base call the titles compared in the test
  // would not change.
  void SetTitle(const ZEMUnicodeString& title) override {
    ++_sets;
    ZEMFrmWindow::SetTitle(title);
  }

private:
  // The test's own counter, shared by its windows, so it has to outlive them. The test closes them
  // before it returns.
  int& _sets;
};

TEST_F(LayoutTest, OnlyTheWindowsWhoseTitleChangesAreRetitled) {
  Layout();
  int sets = 0;
  std::vector<ZEMFrmWindow*> windows;
  for (const char* name : {"a.model", "b.model", "c.model", "d.model"}) windows.push_back(new TstTitledWindow(name, sets));
  struct Step {
    const char* name;
    const char* opened;  // else the last window opened is closed
    int retitled;  // among the windows open before
    std::vector<std::string> titles;
  };
  // The steps build on each other. Opening a second b.model turns the first into b.model:1, one
  // retitling, and the new window's own title is not counted. Closing it again turns b.model:1
  // back into b.model, again one. The other documents are left alone.
  const Step steps[] = {
      {"another document", "e.model", 0, {"a.model", "b.model", "c.model", "d.model", "e.model"}},
      {"a second window of one", "b.model", 1, {"a.model", "b.model:1", "c.model", "d.model", "e.model", "b.model:2"}},
      {"that window closed", nullptr, 1, {"a.model", "b.model", "c.model", "d.model", "e.model"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // Reset before the step, so that only the titles set by this step are compared.
    sets = 0;
    if (step.opened) {
      windows.push_back(new TstTitledWindow(step.opened, sets));
    } else {
      windows.back()->DeleteWindow();
      windows.pop_back();
    }
    Turn();
    EXPECT_EQ(sets, step.retitled);
    EXPECT_EQ(Titles(), step.titles);
  }
  CloseAll();
}

// The name carries the window's number within its document, so b.model starts again at 1 and two
// windows of the layout can have the same name.
TEST_F(LayoutTest, WindowsOfOneDocumentAreNamedByTheirNumber) {
  ZEMFrmWindow* first = NewWindow("a.model");
  ZEMFrmWindow* second = NewWindow("a.model");
  ZEMFrmWindow* other = NewWindow("b.model");
  EXPECT_EQ(first->GetName(), ZEMString("ZEMFrmWindow1"));
  EXPECT_EQ(second->GetName(), ZEMString("ZEMFrmWindow2"));
  EXPECT_EQ(other->GetName(), ZEMString("ZEMFrmWindow1"));
  EXPECT_EQ(first->GetResourceFilename(0), ZEMString("ZEMFrmLayout"));
  EXPECT_EQ(Layout()->GetResourceFilename(0), ZEMString("ZEMFrmLayout"));
}

TEST_F(LayoutTest, TheWindowCounterCountsFromTheLayoutAndStandsStillWhenOff) {
  // The layout comes first, because the numbers below are counted from its making.
  Layout();
  EXPECT_EQ(ZEMFrmLayout::GetWindowIDCount(), 1);
  EXPECT_EQ(ZEMFrmLayout::GetWindowIDCount(), 2);
  EXPECT_EQ(ZEMFrmLayout::GetWindowIDCount(), 3);
  // While counting is off, the last number given, 3, is repeated and not used up. Once it is on
  // again, the next one is 4.
  ZEMFrmLayout::SetWindowCounting(0);
  EXPECT_EQ(ZEMFrmLayout::GetWindowIDCount(), 3);
  EXPECT_EQ(ZEMFrmLayout::GetWindowIDCount(), 3);
  ZEMFrmLayout::SetWindowCounting(1);
  EXPECT_EQ(ZEMFrmLayout::GetWindowIDCount(), 4);
  // A window takes the next number as its name.
  EXPECT_EQ(NewWindow("x")->GetName(), ZEMString("ZEMFrmWindow1"));  // renamed by its number in the list
  // The window above used up 5 while it was being made, although it ended up with 1 in its name,
  // so the next number is 6.
  EXPECT_EQ(ZEMFrmLayout::GetWindowIDCount(), 6);
}

TEST_F(LayoutTest, ClosingTheCurrentWindowMakesTheMostRecentShownOneCurrent) {
  struct Case {
    const char* name;
    std::vector<int> minimised;  // 1-based among the three
    int expected;                // 1-based
  };
  // Activated in the order 1, 2, 3, then 1 again, which is then closed.
  const Case cases[] = {
      {"none minimised: the most recent", {}, 3},
      {"the most recent minimised: the next one", {3}, 2},
      {"all others minimised: the most recent minimised", {2, 3}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZEMFrmWindow* windows[3] = {OpenWindow("one"), OpenWindow("two"), OpenWindow("three")};
    // Makes the first window the most recent, so that the one closed below is the current one.
    Layout()->SetCurrentWindow(windows[0]);
    for (int n : c.minimised) Layout()->FrmMDIMinimize(windows[n - 1]);
    windows[0]->DeleteWindow();
    // The successor is already current when DeleteWindow returns, without waiting for the turn.
    EXPECT_EQ(Layout()->GetCurrentWindow(), windows[c.expected - 1]);
    EXPECT_EQ(windows[c.expected - 1]->IsActive(), 1);
    CloseAll();
  }
}

TEST_F(LayoutTest, MakingTheMinimisedCurrentWindowCurrentOnlyRestoresIt) {
  ZEMFrmWindow* window = OpenWindow("a.model");
  Layout()->FrmMDIMinimize(window);
  // Listening starts after the minimising, so that what is heard can only come from
  // SetCurrentWindow.
  WindowEvents events;
  events.Listen(LayoutManager(), ZEMFrmWindow::WINDOW_ACTIVATED());
  events.Listen(LayoutManager(), ZEMFrmWindow::WINDOW_DEACTIVATED());
  // Minimising did not take the current place from the window, so there is no change to announce.
  // The call just brings the state from 0 back to 1.
  Layout()->SetCurrentWindow(window);
  EXPECT_EQ(window->GetWindowMDIState(), 1);
  EXPECT_EQ(window->GetMDIShowState(), 1);
  EXPECT_TRUE(events.events.empty());
}

TEST_F(LayoutTest, ListsAndCountsSelectByStateAndSortByWindowOrder) {
  ZEMFrmWindow* one = OpenWindow("one");
  ZEMFrmWindow* two = OpenWindow("two");
  ZEMFrmWindow* three = OpenWindow("three");
  Layout()->SetCurrentWindow(one);  // most recent
  Layout()->FrmMDIMaximize(one);    // every window maximised
  using List = std::vector<ZEMFrmWindow*>;
  // Copies the layout's list into a vector of its own, which can be compared with the expected one
  // and does not depend on what the layout does with its list later.
  auto list = [this](int kind, int order) {
    const ZEMListPtrZEMFrmWindow& l = Layout()->GetWindowList(kind, order);
    return List(l.begin(), l.end());
  };
  // Count and list treat kind 1 differently. With three maximised windows the count is 0, since it
  // takes state 1 alone, while the list holds all three, since it leaves out just the minimised
  // ones.
  EXPECT_EQ(Layout()->GetWindowCount(1), 0) << "kind 1 counts normal windows only";
  EXPECT_EQ(list(1, 0), (List{one, two, three})) << "kind 1 lists the maximised ones";
  // Minimising one window also takes the others out of the maximised state. Windows one and three
  // are normal from here on, which is why the count of kind 1 is 2 below.
  Layout()->FrmMDIMinimize(two);
  struct Case {
    int kind, order;
    List expected;
  };
  // Kind 0 takes every window, 1 those not minimised, 2 the minimised ones, and the unknown 7
  // gives an empty list. Order 0 is that of creation, 1 goes by rising window order and 2 by
  // falling. The activations were one, two, three, one, so rising order gives two, three, one.
  for (const Case& c : {Case{0, 0, {one, two, three}}, Case{0, 1, {two, three, one}}, Case{0, 2, {one, three, two}},
                        Case{1, 2, {one, three}}, Case{2, 0, {two}}, Case{7, 0, {}}}) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " order " << c.order);
    EXPECT_EQ(list(c.kind, c.order), c.expected);
  }
  EXPECT_EQ(Layout()->GetWindowCount(0), 3);
  EXPECT_EQ(Layout()->GetWindowCount(1), 2);
  EXPECT_EQ(Layout()->GetWindowCount(2), 1);
  EXPECT_EQ(Layout()->GetWindowCount(5), 0);
}

TEST_F(LayoutTest, ClosingTheLastWindowUnsetsTheCurrentWorkshop) {
  Envelope()->SetCurrentWorkshop(ZEMString("TstWorkshop"));
  ASSERT_EQ(Envelope()->GetCurrentWorkshop(), ZEMString("TstWorkshop"));
  ZEMFrmWindow* one = OpenWindow("one");
  ZEMFrmWindow* two = OpenWindow("two");
  one->DeleteWindow();
  EXPECT_EQ(Envelope()->GetCurrentWorkshop(), ZEMString("TstWorkshop")) << "a window is left";
  // The workshop and the current window are unset within this call, before the turn releases the
  // window.
  two->DeleteWindow();
  EXPECT_EQ(Envelope()->GetCurrentWorkshop(), ZEMString(""));
  EXPECT_EQ(Layout()->GetCurrentWindow(), nullptr);
}

TEST_F(LayoutTest, AWindowMadeCurrentMakesItsEditorCurrent) {
  ZEMFrmEditor* a = NewEditor("A");
  ZEMFrmEditor* b = NewEditor("B");
  ZEMFrmWindow* windowA = OpenWindow("a.model", a);
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), a);
  OpenWindow("b.model", b);
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), b);
  WindowEvents events;
  // The editor's event is heard on the layout's manager too. Listening starts after both windows
  // are open, so the one activation counted is that of the switch back to the first editor.
  events.Listen(LayoutManager(), ZEMFrmEditor::EDITOR_ACTIVATED());
  Layout()->SetCurrentWindow(windowA);
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), a);
  EXPECT_EQ(events.Count(ZEMFrmEditor::EDITOR_ACTIVATED()), 1);
  // The current editor is not activated again.
  Layout()->ActivateEditor(a);
  EXPECT_EQ(events.Count(ZEMFrmEditor::EDITOR_ACTIVATED()), 1);
  // The flag stands only while an editor is being activated and has to be down again afterwards,
  // also when the call found the editor already current.
  EXPECT_EQ(ZEMFrmLayout::IsActivatingEditor(), 0);
}

// Activating an editor through its window calls its own activation, then
// gives its active path back to it, but only a path with objects.
TEST_F(LayoutTest, ActivatingAnEditorGivesItsActivePathBackToIt) {
  // One object is enough for the paths of all rows: it is added again for length 2, as the size
  // and the first element are what the log shows.
  auto object = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMBaseUnknown());
  struct Case {
    int objects;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {0, {"activate"}},
      {1, {"activate", "path of 1 (its own)"}},
      {2, {"activate", "path of 2 (its own)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.objects);
    Layout();
    auto* editor = new TstPathEditor();
    // The editor may go with its last window, so whether it still exists is asked through a weak
    // reference at the end of the row.
    ZEMWeakRef<ZEMFrmEditor> alive(editor);
    // The path is filled before the window opens, because opening it activates the editor and
    // reads the path. No objects leaves it empty, one sets it here, and for two the loop below
    // runs once.
    if (c.objects > 0) editor->path = ZEMPathElement(object.get());
    for (int n = 1; n < c.objects; ++n) editor->path.AddChildElement(object.get());
    ZEMFrmWindow* window = OpenWindow("p.model", editor);
    EXPECT_EQ(editor->log, c.log);
    EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), editor) << "made current although its activation is empty";
    EXPECT_EQ(ZEMFrmLayout::IsActivatingEditor(), 0);
    // Already current: neither activated nor given its path again.
    Layout()->ActivateEditor(editor);
    EXPECT_EQ(editor->log, c.log);
    ZEMFrmContext::GetContext()->SetEditor(nullptr);
    window->DeleteWindow();
    Turn();
    // Deleted only if the closing of the window has not taken it already, so that it is not
    // deleted twice.
    if (alive.Get()) ZEMCommandDeletion(alive.Get());
    Turn();
  }
}

}  // namespace

// Windows closed while maximised take their state with them: a window
// maximised later is still restored when another is minimised.
TEST_F(LayoutTest, AWindowMaximisedAfterOthersClosedMaximisedIsStillRestored) {
  ZEMFrmWindow* one = OpenWindow("one");
  OpenWindow("two");
  // Maximising one window maximises the other with it, so CloseAll ends two maximised windows.
  Layout()->FrmMDIMaximize(one);
  CloseAll();
  ZEMFrmWindow* three = OpenWindow("three");
  ZEMFrmWindow* four = OpenWindow("four");
  // Puts the window into the normal state first, so that there is a normal state to come back to.
  Layout()->FrmMDIRestore(four);
  Layout()->FrmMDIMaximize(three);
  // This has to hold before going on: if the fourth window had not been maximised along with the
  // third, finding it at 1 below would not prove a restore.
  ASSERT_EQ(four->GetWindowMDIState(), 2);
  Layout()->FrmMDIMinimize(three);
  EXPECT_EQ(three->GetWindowMDIState(), 0);
  EXPECT_EQ(four->GetWindowMDIState(), 1);
  CloseAll();
}
