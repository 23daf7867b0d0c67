// The dump dialog: its widgets, what each choice selects and shows as the
// output path, what OK dumps, and where the path starts.
#include <filesystem>

#include "DmpTestSupport.h"
#include "ZEMAfrDumpToDeclarativeCmd.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgCombo.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgRadioButton.h"
#include "ZEMEventLoop.h"
#include "ZEMInteractiveApplication.h"

namespace {
// Test texts are written as UTF-8 literals, while the dialog and its driver take ZEMUnicodeString.
ZEMUnicodeString U(const std::string& text) { return ZEMUnicodeString::FromUTF8(text); }

// Adds the dialog's surroundings to the frame and workshop of DumpTest. A test calls Open, drives
// the widgets through ZEMDialogDriver by their names, then reads Path, GetSelection or Result.
class DumpDialogTest : public DumpTest {
protected:
  // HOME points into the temporary folder and the catalogue path is unset, so the path a new
  // dialog proposes lies in that folder and not in the real home of whoever runs the tests. Old
  // message box records are cleared so that Result cannot answer with a text from an earlier test.
  DumpDialogTest() : _home("HOME", out.path()), _catalogPath("ZEMMsgCatalogPath", nullptr) {
    ZEMInteractiveApplication::ClearMessageBoxRecords();
  }
  // A test may end with its dialog still open. Destruction is only requested here, so the loop has
  // to run before the base destructor takes the frame and layout away.
  ~DumpDialogTest() override {
    if (dialog.Get()) dialog.Get()->RequestDelayedDestruction();
    ZEMEventLoop::Get().RunUntilIdle();
  }
  // The dialog is made with new and held only weakly, so an earlier one must have gone before the
  // next Open; otherwise the destructor would no longer reach it.
  ZEMAfrDumpToDeclarativeCmd* Open() {
    auto* made = new ZEMAfrDumpToDeclarativeCmd();
    dialog = made;
    return made;
  }
  // Null has three causes: the dialog has gone, no child has that name, or the child is of another
  // class than W. Path and Sensitive use the result unchecked, so they need an open dialog and a
  // name that exists.
  template <class W>
  W* Widget(const char* name) const {
    auto* box = dialog.Get();
    return box ? dynamic_cast<W*>(box->FindChild(ZEMString(name), true)) : nullptr;
  }
  std::string Path() const { return Widget<ZEMDlgEditor>("PathEditor")->GetText().ToUTF8(); }
  bool Sensitive(const char* name) const { return Widget<ZEMDialog>(name)->GetSensitivity() == ZEMDlgEnable; }
  // The message box text OK showed last.
  static std::string Result() {
    // An empty result means that no box was shown since the fixture was made; otherwise the latest
    // record counts, so a test with several dumps reads the result right after each OK.
    const auto& records = ZEMInteractiveApplication::GetMessageBoxRecords();
    return records.empty() ? "" : records.back().text.ToUTF8();
  }

  // Weak because the dialog ends itself after OK; the reference then turns null, which is how the
  // tests see that it has ended.
  ZEMWeakRef<ZEMAfrDumpToDeclarativeCmd> dialog;

private:
  ZEMScopedEnv _home;
  ZEMScopedEnv _catalogPath;
};
}  // namespace

// EnterWorkshop is deliberately not called, so the dialog has no current workshop to offer and
// falls back to the global one.
TEST_F(DumpDialogTest, WithoutWorkshopOnlyTheGlobalOneIsOffered) {
  ZEMAfrDumpToDeclarativeCmd* box = Open();
  EXPECT_EQ(box->GetName(), "ZEMAfrDumpToDeclarativeCmdId");
  EXPECT_EQ(box->GetStyle(), 0x2040201UL);
  EXPECT_TRUE(box->HasButton(ZEMDlgDialog::CancelButton));
  EXPECT_EQ(Widget<ZEMDlgEditor>("WksNameEditor")->GetText().ToUTF8(), "GlobalWorkshop");
  EXPECT_EQ(Widget<ZEMDlgRadioButton>("WksRadioButton")->GetState(), ZEMDlgChecked);
  for (const char* name : {"WkbRadioButton", "WkbNameEditor", "AddinWkbRadioButton", "AddinWkbToDump", "AddinWksToDump"})
    EXPECT_FALSE(Sensitive(name)) << name;
  EXPECT_EQ(box->GetSelection(), "GlobalWorkshop") << "as the checked button shows";
  // The folder is HOME, as the catalogue path is unset, and it is joined with a backslash even
  // though the folder itself uses slashes.
  EXPECT_EQ(Path(), out.path() + "\\GlobalWorkshop.xml");
}

TEST_F(DumpDialogTest, TheWidgetsListTheAddinsInTheOrderTheyFirstAppear) {
  ASSERT_TRUE(EnterWorkshop());
  ZEMAfrDumpToDeclarativeCmd* box = Open();
  // Several widgets share a cell, such as WksRadioButton, MainFrame and PathEditor at 0,0, so a
  // row and column place a widget only within its own parent. The two combos start insensitive
  // because their radio buttons are not the chosen ones at first.
  const struct {
    const char* name;
    int row, column;
    bool sensitive;
  } widgets[] = {{"WksRadioButton", 0, 0, true},   {"WksNameEditor", 0, 1, true},  {"WkbRadioButton", 1, 0, true},
                 {"WkbNameEditor", 1, 1, true},    {"AddinWksRadioButton", 2, 0, true},
                 {"AddinWksToDump", 2, 1, false},  {"AddinWkbRadioButton", 3, 0, true},
                 {"AddinWkbToDump", 3, 1, false},  {"MainFrame", 0, 0, true},    {"MainFrame2", 1, 0, true},
                 {"MainFrame3", 2, 0, true},       {"PathEditor", 0, 0, true},   {"ForceRepTypeBtn", 0, 0, true}};
  for (const auto& w : widgets) {
    SCOPED_TRACE(w.name);
    ZEMDialog* widget = Widget<ZEMDialog>(w.name);
    // Stops here when the widget is missing, since the checks below dereference it.
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->GetGridRow(), w.row);
    EXPECT_EQ(widget->GetGridColumn(), w.column);
    EXPECT_EQ(Sensitive(w.name), w.sensitive);
  }
  for (const char* name : {"WksNameEditor", "WkbNameEditor", "PathEditor"})
    EXPECT_EQ(Widget<ZEMDialog>(name)->GetStyle(), 0x4000000UL) << name;
  EXPECT_EQ(Widget<ZEMDlgEditor>("PathEditor")->GetVisibleTextWidth(), 40);
  EXPECT_EQ(Widget<ZEMDlgCombo>("AddinWksToDump")->GetVisibleTextWidth(), 20);
  EXPECT_EQ(Widget<ZEMDlgEditor>("WkbNameEditor")->GetText().ToUTF8(), "TstDmpWb");
  std::string lines;
  Widget<ZEMDlgCombo>("AddinWksToDump")->DumpState(lines);
  EXPECT_EQ(lines, " [TstDmpAddinA] [TstDmpAddinB]") << "toolbars first, then the menus' add-ins, each once";
  lines.clear();
  Widget<ZEMDlgCombo>("AddinWkbToDump")->DumpState(lines);
  EXPECT_EQ(lines, " [TstDmpWbAddin]");
  EXPECT_EQ(box->GetSelection(), "TstDmpWs");
}

TEST_F(DumpDialogTest, EachChoiceSetsTheSelectionAndThePathShown) {
  ASSERT_TRUE(EnterWorkshop());
  ZEMAfrDumpToDeclarativeCmd* box = Open();
  const std::string dir = out.path() + "\\";
  enum Act { Choose, Pick };
  // The line counts only for Pick; Choose steps carry 0 there and ignore it.
  const struct {
    const char* name;
    Act act;
    const char* widget;
    int line;
    const char* selection;
    const char* file;
  } steps[] = {
      {"the workbench", Choose, "WkbRadioButton", 0, "TstDmpWb", "TstDmpWb.xml"},
      {"the workbench add-ins, no line yet", Choose, "AddinWkbRadioButton", 0, "", "TstDmpWb.xml"},
      {"a workbench add-in", Pick, "AddinWkbToDump", 0, "TstDmpWbAddin", "TstDmpWbAddin.xml"},
      {"leaving the workbench add-ins empties the selection", Choose, "AddinWksRadioButton", 0, "",
       "TstDmpWbAddin.xml"},
      {"a workshop add-in", Pick, "AddinWksToDump", 1, "TstDmpAddinB", "TstDmpAddinB.xml"},
      {"the workshop", Choose, "WksRadioButton", 0, "TstDmpWs", "TstDmpWs.xml"},
      {"the workshop add-ins again, their line kept", Choose, "AddinWksRadioButton", 0, "TstDmpAddinB",
       "TstDmpAddinB.xml"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    const HRESULT hr = s.act == Choose ? ZEMDialogDriver::Press(Widget<ZEMDialog>(s.widget))
                                       : ZEMDialogDriver::SelectComboLine(Widget<ZEMDlgCombo>(s.widget), s.line);
    ASSERT_EQ(hr, S_OK);
    EXPECT_EQ(box->GetSelection(), s.selection);
    EXPECT_EQ(Path(), dir + s.file);
    // True for AddinWksRadioButton and AddinWksToDump alone: WksRadioButton lacks "Addin" and
    // AddinWkbToDump lacks "Wks". The workshop add-in combo must be sensitive after exactly those
    // steps.
    const bool wksAddins = std::string(s.widget).find("Wks") != std::string::npos &&
                           std::string(s.widget).find("Addin") != std::string::npos;
    EXPECT_EQ(Sensitive("AddinWksToDump"), wksAddins);
  }
}

TEST_F(DumpDialogTest, OKDumpsWhatTheSelectionNamesAndTellsTheResult) {
  ASSERT_TRUE(EnterWorkshop());
  // A null golden marks the case that must fail: choosing the workshop add-ins without picking a
  // line leaves the selection empty, so there is no name to dump.
  const struct {
    const char* name;
    std::vector<std::pair<const char*, int>> acts;  // a radio button (-1) or a combo line
    bool force;
    const char* golden;
  } cases[] = {
      {"at once: the workshop, as shown", {}, false, "workshop-0.xml"},
      {"the workshop, forced", {}, true, "workshop-1.xml"},
      {"the workbench", {{"WkbRadioButton", -1}}, false, "workbench-0.xml"},
      {"a workshop add-in", {{"AddinWksRadioButton", -1}, {"AddinWksToDump", 0}}, false, "addinA-0.xml"},
      {"a workbench add-in", {{"AddinWkbRadioButton", -1}, {"AddinWkbToDump", 0}}, false, "wbaddin-0.xml"},
      {"nothing chosen", {{"AddinWksRadioButton", -1}}, false, nullptr},
  };
  // Numbers the output files, dump1.xml to dump6.xml, so that no case meets the file of another;
  // the writer would then choose a different name than the one read back here.
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    for (const auto& [widget, line] : c.acts)
      ASSERT_EQ(line < 0 ? ZEMDialogDriver::Press(Widget<ZEMDialog>(widget))
                         : ZEMDialogDriver::SelectComboLine(Widget<ZEMDlgCombo>(widget), line),
                S_OK);
    if (c.force) ZEMDialogDriver::Press(Widget<ZEMDialog>("ForceRepTypeBtn"));
    const std::string path = out / ("dump" + std::to_string(++n) + ".xml");
    // The path is typed after the choices because a choice that selects something rewrites the
    // path shown; typed earlier, it would be replaced by, say, TstDmpWb.xml.
    ASSERT_EQ(ZEMDialogDriver::TypeText(Widget<ZEMDialog>("PathEditor"), U(path)), S_OK);
    ASSERT_EQ(ZEMDialogDriver::PressOK(dialog.Get()), S_OK);
    EXPECT_EQ(ZEMInteractiveApplication::GetMessageBoxRecords().back().title.ToUTF8(), "Result of the dump");
    if (c.golden) {
      EXPECT_EQ(Result(), "The dump was correctly done.");
      EXPECT_EQ(FileText(path), Golden(c.golden));
    } else {
      EXPECT_EQ(Result(), "Errors occured during the dump process.");
      EXPECT_FALSE(std::filesystem::exists(path));
    }
    // Lets the loop finish the dialog before the weak reference is read, which also leaves it
    // empty for the next Open.
    ZEMEventLoop::Get().RunUntilIdle();
    EXPECT_FALSE(dialog.Get()) << "OK ends the dialog";
  }
}

TEST_F(DumpDialogTest, OKCreatesTheFolderUpToApplicationFrameOnlyWhenItIsAWholeFolderName) {
  ASSERT_TRUE(EnterWorkshop());
  // Neither folder exists beforehand. In the first path ApplicationFrame is a whole folder name,
  // so x and x/ApplicationFrame are made and the dump succeeds. In the second the name merely
  // begins with it, so nothing is made and the dump fails for want of its folder.
  const struct {
    std::string path;
    const char* result;
    std::string created;
  } cases[] = {{out / "x/ApplicationFrame\\a.xml", "The dump was correctly done.", out / "x/ApplicationFrame"},
               {out / "ApplicationFrameDumps/b.xml", "Errors occured during the dump process.", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Open();
    ZEMDialogDriver::TypeText(Widget<ZEMDialog>("PathEditor"), U(c.path));
    ZEMDialogDriver::PressOK(dialog.Get());
    EXPECT_EQ(Result(), c.result);
    ZEMEventLoop::Get().RunUntilIdle();
  }
  // The backslash typed before a.xml worked as a folder separator: the file lies inside
  // ApplicationFrame and is not one whose name contains a backslash.
  EXPECT_TRUE(std::filesystem::is_directory(out / "x/ApplicationFrame"));
  EXPECT_TRUE(std::filesystem::exists(out / "x/ApplicationFrame/a.xml"));
  // Would exist if the second path had been cut right after the text ApplicationFrame inside
  // ApplicationFrameDumps.
  EXPECT_FALSE(std::filesystem::exists(out / "ApplicationFrame"));
}

TEST_F(DumpDialogTest, TheDefaultDirectoryComesFromTheFirstCataloguePathElseTheHomeFolder) {
  const std::string home = out.path();
  // Only the entry before the first semicolon counts, and an empty one means the home folder. The
  // first msgcatalog in it becomes ApplicationFrame, so /m/msgcatalog/n/msgcatalog keeps its
  // second one; an entry without it is taken as it is. A backslash is added unless the entry
  // already ends in a slash or backslash.
  const struct {
    const char* value;
    std::string directory;
  } cases[] = {{nullptr, home + "\\"},
               {"/opt/x/msgcatalog", "/opt/x/ApplicationFrame\\"},
               {"/opt/x/msgcatalog;", "/opt/x/ApplicationFrame\\"},
               {";/opt/y/msgcatalog", home + "\\"},
               {"/opt/other;/opt/y/msgcatalog", "/opt/other\\"},
               {"/opt/x/msgcatalog/", "/opt/x/ApplicationFrame/"},
               {"C:\\x\\msgcatalog\\", "C:\\x\\ApplicationFrame\\"},
               {"/m/msgcatalog/n/msgcatalog", "/m/ApplicationFrame/n/msgcatalog\\"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "unset");
    // Set before Open, because the path is worked out when the dialog is made. The folders need
    // not exist, as nothing is dumped here.
    ZEMScopedEnv value("ZEMMsgCatalogPath", c.value);
    Open();
    EXPECT_EQ(Path(), c.directory + "GlobalWorkshop.xml");
    // Closed without OK, and the loop is run so that the dialog has gone before the next value is
    // tried.
    dialog.Get()->RequestDelayedDestruction();
    ZEMEventLoop::Get().RunUntilIdle();
  }
  // The loop's catalogue value is out of scope by now, so the home folder decides again.
  ZEMScopedEnv root("HOME", "/");
  EXPECT_NE(ZEMAfrDumpToDeclarativeCmd::DefaultOutputDirectory().ToUTF8(), "/") << "never the root";
}
