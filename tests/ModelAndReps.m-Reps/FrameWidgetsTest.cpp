// The frame's contextual menu of toolbar windows, opened and used through
// the driver, and the frame palette container.
#include <sstream>
#include <string>
#include <vector>

#include "RepsTestSupport.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandOptionsHeader.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgPushItem.h"
#include "ZEMFrameCtxMenu.h"
#include "ZEMFrmIBox.h"
#include "ZEMFrmPalette.h"
#include "ZEMFrmToolBar.h"
#include "ZEMPalette.h"
#include "ZEMToolbarsHeader.h"

namespace {

// A header of the test commands that offers an option page.
class PagedHeader : public ZEMCommandHeader {
public:
  PagedHeader(const char* identifier, const char* page)
      : ZEMCommandHeader(ZEMString(identifier), ZEMString(kRepsTestModule), ZEMString("ZEMHdrTstCommand"), nullptr,
                         1),
        _page(page) {}
  // Returned by reference to the member, so it is valid only as long as the header lives.
  const ZEMString& GetOptionPage() override { return _page; }

private:
  ZEMString _page;
};

// "OpenSettings": records the page its pointer argument addresses when it
// starts.
class SettingsHeader : public ZEMCommandHeader {
public:
  SettingsHeader() : ZEMCommandHeader(ZEMString("OpenSettings"), 1) {}
  ZEMCommand* StartCommand() override {
    // The argument is an untyped pointer: the cast is right only while whoever starts this header
    // passes a ZEMString.
    auto* page = static_cast<ZEMString*>(GetPtrArgument());
    pages.push_back(page ? page->str() : "<none>");
    // The bare pointer is kept on purpose, to check later how long the page it addresses lives.
    kept.push_back(page);
    return nullptr;
  }
  std::vector<std::string> pages;
  // What a command would keep of its argument.
  std::vector<const ZEMString*> kept;
};

class FrameCtxMenuTest : public RepsTest {
protected:
  void SetUp() override {
    // "ViewToolbars" and "ViewToolBars" differ only in the case of one letter and are two separate
    // headers. The first stands behind the list of toolbars, the second behind the entry shown in
    // developer mode only.
    for (const char* id : {"ViewToolbars", "ViewToolBars", "DragDropCustomize", "MessageLog"}) Declare(id);
  }
  void TearDown() override {
    // The containers were added to the global workshop and not to the fixture, so they are taken
    // out by name. The workshop is asked for each time and may be null by then.
    for (const std::string& name : _globalToolbars)
      if (ZEMCmdWorkshop* global = ZEMCmdWorkshop::GetGlobal()) global->RemoveChild(ZEMString(name.c_str()));
  }

  static ZEMCommandHeader* DeclareOptions() { return Declare(ZEMFrameCtxMenu::OptionsHeaderId); }

  // A toolbar container of the global workshop, with the starters named,
  // and its window in the main window with their buttons and a frame
  // contextual menu.
  ZEMFrmToolBar* GlobalToolbar(const char* name, const std::vector<std::string>& starters) {
    auto* container = new ZEMCmdContainer(ZEMString(name), ZEMCmdAccess::Declared);
    for (const std::string& id : starters)
      EXPECT_EQ(container->AddChild(new ZEMCmdStarter(ZEMString(id.c_str()), ZEMCmdAccess::Declared)), S_OK);
    // The container must be in the workshop before GlobalContainer() can find it by name.
    EXPECT_EQ(ZEMCmdWorkshop::GetGlobal()->AddChild(container), S_OK);
    _globalToolbars.emplace_back(name);
    auto* window = new ZEMFrmToolBar(Window(), ZEMString(name), 0x80000000UL);
    // Walks the siblings in the order they were added. With no starters GetChild() is null and the
    // toolbar stays empty.
    for (ZEMCmdAccess* child = container->GetChild(); child; child = child->GetNext())
      child->CreateToolbarRep(window);
    // A second call would overwrite the menu that OpenOn(), Entries() and CloseMenu() work on, so
    // a test calls this once.
    menu = new ZEMFrameCtxMenu(window);
    return window;
  }
  static ZEMCmdContainer* GlobalContainer(const char* name) {
    // Null if there is no child of that name or if it isn't a container.
    return dynamic_cast<ZEMCmdContainer*>(ZEMCmdWorkshop::GetGlobal()->GetChild(ZEMString(name)));
  }
  static ZEMDialog* Button(ZEMDialog* window, const char* name) { return ZEMDialogDriver::Find(window, name); }

  // The names of the menu's entries as the dump shows them.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    std::istringstream lines(ZEMDialogDump(menu));
    std::string line;
    // The first line of the dump describes the menu itself and is no entry.
    std::getline(lines, line);
    while (std::getline(lines, line)) {
      const size_t open = line.find('"');
      // The first quoted text on a line is the name, and a title after it is ignored. Without any
      // quote, open is npos, open + 1 wraps to 0 and close is npos as well, so the line is skipped
      // below.
      const size_t close = line.find('"', open + 1);
      // Exactly two spaces of indentation mark a direct child of the menu; deeper lines belong to
      // submenus. A line such as "  ZEMDlgPushItem "MessageLog" title="MessageLog"" gives
      // MessageLog.
      if (line.rfind("  ", 0) == 0 && line[2] != ' ' && close != std::string::npos)
        names.push_back(line.substr(open + 1, close - open - 1));
    }
    return names;
  }
  HRESULT OpenOn(ZEMDialog* widget) {
    const HRESULT hr = ZEMDialogDriver::OpenContextualMenu(menu, widget);
    Turns();
    return hr;
  }
  void CloseMenu() {
    EXPECT_EQ(ZEMDialogDriver::CloseContextualMenu(menu), S_OK);
    Turns();
  }

  ZEMFrameCtxMenu* menu = nullptr;

private:
  std::vector<std::string> _globalToolbars;
};

// Order matters, since the lists are compared as vectors. The separator and the options entry are
// expected to come and go together.
const std::vector<std::string> kWithOptions{"toolbarsFrmCtxMenu", "DragDropCustomize", "MessageLog",
                                            "CommandOptionsSeparator", "ZEMAfrCommandOptionsStr"};
const std::vector<std::string> kWithoutOptions{"toolbarsFrmCtxMenu", "DragDropCustomize", "MessageLog"};

TEST_F(FrameCtxMenuTest, TheOptionsEntryFollowsTheOptionPageOfTheButtonUnderTheCursor) {
  ZEMCommandHeader* options = DeclareOptions();
  // Not kept: the starter made under the same identifier leads the menu to this header and its
  // option page.
  new PagedHeader("TstPaged", "Tools.Page");
  Declare("TstPlain");
  ZEMFrmToolBar* window = GlobalToolbar("Tools", {"TstPaged", "TstPlain"});
  EXPECT_EQ(menu->GetName(), "FrameContextualMenu");
  EXPECT_EQ(menu->GetStyle(), 0x20000UL);
  EXPECT_EQ(menu->GetResourceFilename(0), "ZEMFrameCtxMenu");
  EXPECT_EQ(menu->GetItems(), nullptr) << "built at the first opening";

  ASSERT_EQ(OpenOn(Button(window, "TstPaged")), S_OK);
  // The whole dump is compared once, to fix the classes and titles too. Later openings compare the
  // names only.
  EXPECT_EQ(ZEMDialogDump(menu),
            "ZEMFrameCtxMenu \"FrameContextualMenu\"\n"
            "  ZEMDlgPushItem \"toolbarsFrmCtxMenu\" title=\"ViewToolbars\"\n"
            "  ZEMDlgPushItem \"DragDropCustomize\" title=\"DragDropCustomize\"\n"
            "  ZEMDlgPushItem \"MessageLog\" title=\"MessageLog\"\n"
            "  ZEMDlgSeparatorItem \"CommandOptionsSeparator\"\n"
            "  ZEMDlgPushItem \"ZEMAfrCommandOptionsStr\" title=\"ZEMAfrCommandOptionsHdr\"\n");
  // Opening the menu is what sets the availability of the options header, according to the widget
  // it was opened on.
  EXPECT_EQ(options->IsAvailable(), 1);
  CloseMenu();
  EXPECT_EQ(ZEMDialogDump(menu), "ZEMFrameCtxMenu \"FrameContextualMenu\" hidden\n") << "closing drops the entries";

  // The plain button has no option page, so the separator goes with the entry and the header
  // becomes unavailable.
  ASSERT_EQ(OpenOn(Button(window, "TstPlain")), S_OK);
  EXPECT_EQ(Entries(), kWithoutOptions);
  EXPECT_EQ(options->IsAvailable(), 0);
  CloseMenu();

  ASSERT_EQ(OpenOn(Button(window, "TstPaged")), S_OK);
  EXPECT_EQ(Entries(), kWithOptions) << "both are back";
  EXPECT_EQ(options->IsAvailable(), 1);
  auto* entry = dynamic_cast<ZEMDlgPushItem*>(ZEMDialogDriver::Find(menu, "ZEMAfrCommandOptionsStr"));
  ASSERT_NE(entry, nullptr);
  // The header was unavailable during the opening before, so the rebuilt entry must not have kept
  // that state.
  EXPECT_EQ(entry->GetSensitivity(), ZEMDlgEnable);
  CloseMenu();

  // Opened on the window itself, on no command: no options.
  ASSERT_EQ(OpenOn(window), S_OK);
  EXPECT_EQ(Entries(), kWithoutOptions);
  EXPECT_EQ(options->IsAvailable(), 0);
}

// The options entry gives the page of the button under the cursor to the
// options header, which opens it through "OpenSettings".
TEST_F(FrameCtxMenuTest, TheOptionsHeaderOpensThePageOfTheButtonUnderTheCursor) {
  auto* options = new ZEMCommandOptionsHeader(ZEMString(ZEMFrameCtxMenu::OptionsHeaderId));
  auto* settings = new SettingsHeader();
  new PagedHeader("TstPaged", "Tools.Page");
  Declare("TstPlain");
  ZEMFrmToolBar* window = GlobalToolbar("Tools", {"TstPaged", "TstPlain"});
  options->StartCommand();
  EXPECT_TRUE(settings->pages.empty()) << "no page yet";

  ASSERT_EQ(OpenOn(Button(window, "TstPaged")), S_OK);
  EXPECT_EQ(options->GetOptionPageToOpen(), "Tools.Page");
  EXPECT_EQ(options->IsAvailable(), 1);
  // Choosing an entry also closes the menu, so there is no CloseMenu() before the next opening.
  ASSERT_EQ(ZEMDialogDriver::ChooseMenuItem(ZEMDialogDriver::Find(menu, "ZEMAfrCommandOptionsStr")), S_OK);
  Turns();
  EXPECT_EQ(settings->pages, std::vector<std::string>{"Tools.Page"});
  EXPECT_EQ(settings->GetPtrArgument(), nullptr) << "the page is lent for the start only";

  ASSERT_EQ(OpenOn(Button(window, "TstPlain")), S_OK);
  EXPECT_EQ(options->IsAvailable(), 0);
  CloseMenu();
}

// A command that reads its argument after the start still finds the
// options header's page, until the header is given another one.
TEST_F(FrameCtxMenuTest, TheOptionsPageLentToTheCommandOutlivesTheStart) {
  auto* options = new ZEMCommandOptionsHeader(ZEMString(ZEMFrameCtxMenu::OptionsHeaderId));
  auto* settings = new SettingsHeader();
  options->SetOptionPageToOpen(ZEMString("Tools.Page"));
  options->StartCommand();
  // Both assertions guard the uses of kept[0] below: one against an empty vector, the other
  // against a null page.
  ASSERT_EQ(settings->kept.size(), 1u);
  ASSERT_NE(settings->kept[0], nullptr);
  EXPECT_EQ(*settings->kept[0], "Tools.Page") << "read after the start returned";
  // Compares addresses and not texts. This relies on GetOptionPageToOpen() returning a reference
  // to the page held by the header.
  EXPECT_EQ(settings->kept[0], &options->GetOptionPageToOpen()) << "the header's own page";
  options->SetOptionPageToOpen(ZEMString("Other.Page"));
  // The setter changes the string in place, so the old pointer now reads the new text. A command
  // that needs the former page has to copy it.
  EXPECT_EQ(*settings->kept[0], "Other.Page") << "alive until the next setter call, which changes it";
  EXPECT_EQ(settings->GetPtrArgument(), nullptr);
}

// The toolbars entry lists the toolbars as check items; choosing one hides
// or shows that toolbar.
TEST_F(FrameCtxMenuTest, TheToolbarsEntryListsTheToolbarsAndTogglesOne) {
  // In place of the plain header of that identifier.
  new ZEMToolbarsHeader(ZEMString("ViewToolbars"));
  Declare("TstPlain");
  ZEMFrmToolBar* window = GlobalToolbar("Tools", {"TstPlain"});
  // The window made by GlobalToolbar() is not a view of the container. The container needs a view
  // of its own, filled in the main window, before it counts as displayed.
  GlobalContainer("Tools")->AddView(0, ZEMCmdContainer::Top);
  GlobalContainer("Tools")->FillViews(Window());
  ASSERT_EQ(OpenOn(window), S_OK);
  // The item bears the name of the toolbar's container.
  ZEMDialog* item = ZEMDialogDriver::Find(menu, "Tools");
  ASSERT_NE(item, nullptr) << ZEMDialogDump(menu);
  EXPECT_TRUE(item->IsAKindOf("ZEMDlgCheckItem")) << ZEMDialogDump(menu);
  EXPECT_EQ(GlobalContainer("Tools")->IsDisplayed(), 1);
  ASSERT_EQ(ZEMDialogDriver::ChooseMenuItem(item), S_OK);
  Turns();
  EXPECT_EQ(GlobalContainer("Tools")->IsDisplayed(), 0) << "hidden from the list";
}

TEST_F(FrameCtxMenuTest, WithoutTheOptionsHeaderNothingOfTheOptionsShowsNorIsMade) {
  new PagedHeader("TstPaged", "Tools.Page");
  ZEMFrmToolBar* window = GlobalToolbar("Tools", {"TstPaged"});
  ASSERT_EQ(OpenOn(Button(window, "TstPaged")), S_OK);
  EXPECT_EQ(Entries(), kWithoutOptions);
  // The 0 asks for a lookup only, so the check itself can't make the header it looks for.
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString(ZEMFrameCtxMenu::OptionsHeaderId), 0), nullptr)
      << "the entry made no header of its own";
  CloseMenu();
  // Opened twice, as the entries are rebuilt at each opening and the second must not bring the
  // options in.
  ASSERT_EQ(OpenOn(Button(window, "TstPaged")), S_OK);
  EXPECT_EQ(Entries(), kWithoutOptions);
}

TEST_F(FrameCtxMenuTest, OnAnIconBoxTheShownButtonGivesTheCommand) {
  ZEMCommandHeader* options = DeclareOptions();
  new PagedHeader("TstPaged", "Flyout.Page");
  Declare("TstPlain");
  Declare("TstFirst");
  // The icon box is not the toolbar's first child.
  auto* container = new ZEMCmdContainer(ZEMString("Shapes"), ZEMCmdAccess::Declared);
  ASSERT_EQ(container->AddChild(new ZEMCmdStarter(ZEMString("TstFirst"), ZEMCmdAccess::Declared)), S_OK);
  auto* flyout = new ZEMCmdContainer(ZEMString("Flyout"), ZEMCmdAccess::Declared);
  ASSERT_EQ(flyout->AddChild(new ZEMCmdStarter(ZEMString("TstPlain"), ZEMCmdAccess::Declared)), S_OK);
  ASSERT_EQ(flyout->AddChild(new ZEMCmdStarter(ZEMString("TstPaged"), ZEMCmdAccess::Declared)), S_OK);
  ASSERT_EQ(container->AddChild(flyout), S_OK);
  // Made without starters, because the buttons below come from a nested container and not from
  // direct children of "Tools".
  ZEMFrmToolBar* window = GlobalToolbar("Tools", {});
  ASSERT_EQ(GlobalContainer("Tools")->AddChild(container), S_OK);
  // Only the first starter gets a button on the toolbar itself. The starters of the flyout go into
  // the icon box made next, which is thus the second child.
  container->GetChild()->CreateToolbarRep(window);
  auto* box = new ZEMFrmIBox(window, ZEMString("Flyout"), 0x80000000UL);
  // The buttons follow the order of the starters: index 0 is TstPlain and index 1 is TstPaged.
  for (ZEMCmdAccess* child = flyout->GetChild(); child; child = child->GetNext()) child->CreateToolbarRep(box);

  struct Case {
    int selected;
    std::vector<std::string> entries;
    int available;
  };
  // Selecting 0, then 1, then 0 again shows that the options appear with the paged button and also
  // leave with it.
  for (const Case& c : {Case{0, kWithoutOptions, 0}, Case{1, kWithOptions, 1}, Case{0, kWithoutOptions, 0}}) {
    SCOPED_TRACE(c.selected);
    ASSERT_EQ(ZEMDialogDriver::SelectIconBoxItem(box, c.selected), S_OK);
    Turns();
    // The menu is opened on the box, not on a button, so it has to find out which button the box
    // currently shows.
    ASSERT_EQ(OpenOn(box), S_OK);
    EXPECT_EQ(Entries(), c.entries);
    EXPECT_EQ(options->IsAvailable(), c.available);
    CloseMenu();
  }
}

TEST_F(FrameCtxMenuTest, ChoosingAnEntryStartsItsCommandAndTheClosedMenuLetsItsEntriesGo) {
  ZEMCommandHeader* log = ZEMCommandHeader::GetHeaderFromList(ZEMString("MessageLog"), 0);
  ASSERT_NE(log, nullptr);
  // An empty toolbar is enough: the log's entry doesn't depend on a button under the cursor.
  ZEMFrmToolBar* window = GlobalToolbar("Tools", {});
  ASSERT_EQ(OpenOn(window), S_OK);
  // The open menu's entry is the only rep of the log's header, so its count tells whether the
  // entry is really gone.
  EXPECT_EQ(log->NbRep(), 1);
  ASSERT_EQ(ZEMDialogDriver::ChooseMenuItem(ZEMDialogDriver::Find(menu, "MessageLog")), S_OK);
  Turns();
  // The command is still running at this point, which is why it is stopped before the second part.
  EXPECT_EQ(log->GetCmdState(), 1);
  EXPECT_EQ(menu->GetVisibility(), ZEMDlgHide);
  EXPECT_TRUE(Entries().empty());
  EXPECT_EQ(log->NbRep(), 0);
  ZEMCommandHeader::StopCommand(ZEMString("MessageLog"));
  Turns();

  // The window goes while its menu is open: the entries' counts go with it.
  ASSERT_EQ(OpenOn(window), S_OK);
  EXPECT_EQ(log->NbRep(), 1);
  // Nothing closes the menu here, so the deletion of its window has to release the entries. Only
  // the log's header is read afterwards, and the menu isn't touched again.
  window->Deletion();
  Turns();
  EXPECT_EQ(log->NbRep(), 0);
}

// The frame is made in developer mode.
class DeveloperMode {
protected:
  // Held as a member, so the variable stays set for the whole life of the fixture and is put back
  // when the fixture goes.
  DeveloperMode() : _env("FRAMESOURCEDIR", "/nowhere") {}

private:
  ZEMScopedEnv _env;
};

// The order of the bases matters: they are constructed from left to right, so the variable is set
// before the other fixture is constructed. With the bases swapped the frame could be made without
// it.
class AdvancedMenuTest : private DeveloperMode, public FrameCtxMenuTest {};

TEST_F(AdvancedMenuTest, InDeveloperModeTheToolbarsEditorIsListedSecond) {
  ZEMFrmToolBar* window = GlobalToolbar("Tools", {});
  EXPECT_EQ(menu->IsAdvanced(), 1);
  ASSERT_EQ(OpenOn(window), S_OK);
  EXPECT_EQ(Entries(),
            (std::vector<std::string>{"toolbarsFrmCtxMenu", "ViewToolBars", "DragDropCustomize", "MessageLog"}));
}

// Only the message log's header is declared.
class BareFrameCtxMenuTest : public FrameCtxMenuTest {
protected:
  // Replaces the declarations of the base fixture without calling them, so the other three headers
  // don't exist.
  void SetUp() override { Declare("MessageLog"); }
};

TEST_F(BareFrameCtxMenuTest, OutsideDeveloperModeNoToolbarsEditorAndMissingHeadersShowNoEntry) {
  ZEMFrmToolBar* window = GlobalToolbar("Tools", {});
  EXPECT_EQ(menu->IsAdvanced(), 0);
  ASSERT_EQ(OpenOn(window), S_OK);
  EXPECT_EQ(Entries(), std::vector<std::string>{"MessageLog"});
  // Building the menu must skip an entry without a header and not make that header.
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString("ViewToolbars"), 0), nullptr);
}

// ---------------------------------------------------------------- palette container

class RecordingPalette : public ZEMPalette {
public:
  // Counts the calls, so the test sees both that the look was given and that it was given once.
  void SetPaletteVisualIdentity() override { ++identities; }
  int identities = 0;
};

using FramePaletteTest = RepsTest;

TEST_F(FramePaletteTest, AFramePaletteGivesItsPaletteTheFrameLookAfterFillingAndClonesAsItself) {
  auto* palette = new ZEMFrmPalette(ZEMString("ContextualOptions"), ZEMCmdAccess::Dynamic);
  // With no view there is nothing to fill and the result is 0, which is not a failure.
  EXPECT_EQ(palette->FillViews(Window()), 0) << "no view yet";
  auto* view = new RecordingPalette();
  palette->AddView(view);
  EXPECT_EQ(palette->FillViews(Window()), 1);
  // The first FillViews() had no view to reach, so the single call comes from the second.
  EXPECT_EQ(view->identities, 1);

  // The clone comes back as the base type, and the cast below fails if the palette doesn't clone
  // itself as its own class.
  ZEMCmdAccess* copy = palette->Clone(1, nullptr);
  EXPECT_NE(dynamic_cast<ZEMFrmPalette*>(copy), nullptr);
  EXPECT_EQ(copy->GetName(), "ContextualOptions");
  // The copy is released apart from the original, which is still valid after this.
  copy->Release();
  palette->Release();
  Turns();
}

}  // namespace
