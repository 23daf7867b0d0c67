// The About box: its titles, logo and lines for the level records, patent
// texts, application names and editors a user meets; and the two catalogue
// readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "HelpTestSupport.h"
#include "ZEMAfrGetCatalogMsg.h"
#include "ZEMAfrGetCatalogRsc.h"
#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCheck.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgFrame.h"
#include "ZEMFrmEditor.h"
#include "ZEMHelpAboutCommand.h"
#include "ZEMIALevelInfo.h"
#include "ZEMIHelpAbout.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTestMainFrame.h"

namespace {

// An editor that names its product.
class NamingEditor : public ZEMFrmEditor, public ZEMIHelpAbout {
  ZEMDeclareClass;

public:
  // Answers the extra interface here and leaves the others to the editor class. The box finds the
  // product's name and logo through this query.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIHelpAbout>(this, iid, out)) return S_OK;
    return ZEMFrmEditor::QueryInterface(iid, out);
  }
  ZEMUnicodeString GetProductName() override { return ZEMUStr("Tst Modeller"); }
  void GetLogoName(ZEMString& logo) override { logo = ZEMString("I_TstModeller"); }
  // Keeps a plain pointer, good for comparing while the box is open; it dangles once the box has
  // ended.
  HRESULT SetAboutDialog(ZEMDialog* box) override {
    given = box;
    return S_OK;
  }
  ZEMDialog* given = nullptr;
};
ZEMImplementClass(NamingEditor, Component, ZEMFrmEditor, "ApplicationFrameTests");

struct Line {
  std::string name;
  std::string title;
  // Lets whole columns be compared with one EXPECT_EQ; the operator below lets a mismatch print
  // readable lines.
  friend bool operator==(const Line&, const Line&) = default;
};
std::ostream& operator<<(std::ostream& out, const Line& line) { return out << line.name << " \"" << line.title << '"'; }

class AboutBoxTest : public HelpTest {
protected:
  AboutBoxTest() {
    // The source reads the member at each call, so a test changes the level by assigning it before
    // it makes a box. An empty optional plays a failed read.
    _previousLevel = ZEMSetLevelInfoSource([this](ZEMIALevelInfo& info) {
      if (!level) return -1;
      info = *level;
      return 0;
    });
  }
  // The installed source holds this fixture's address, so it must be replaced before the fixture
  // goes.
  ~AboutBoxTest() override { ZEMSetLevelInfoSource(std::move(_previousLevel)); }

  // The product's catalogues, read afresh.
  void Product(const std::string& name, const std::string& messages) {
    ResetPlatformCaches();
    // "/p1" is a placeholder that the box fills: "(c) /p1" is expected as "(c) Orvix Version 1
    // Release 0".
    WriteMsgCatalog(name, "ApplicationFrame.Title = \"Tst Release\";\nApplicationFrame.Copyright = \"(c) /p1\";\n" +
                              messages);
    WriteRscCatalog(name, "SplashScreen.Name = \"I_TstSplash\";\n");
    // The application takes the name of the catalogues just written, because the box looks up its
    // product texts under that name. Call this before making the box.
    frame.Envelope()->SetApplicationName(ZEMUStr(name));
  }
  // The lines of the column, top to bottom.
  static std::vector<Line> Column(ZEMDialog* box) {
    // F4 lies inside F3, not directly in the box, hence the search below the first level.
    ZEMDialog* f4 = box->FindChild(ZEMString("F4"), true);
    if (!f4) return {};
    std::vector<ZEMDialog*> children;
    // Child numbers run from 1 up to and including the count.
    for (int i = 1; i <= f4->GetChildCount(); ++i) children.push_back(f4->GetChildFromChildNumber(i));
    // Child order need not be the order on screen, so the grid row decides. The stable sort keeps
    // children of the same row in child order.
    std::stable_sort(children.begin(), children.end(),
                     [](ZEMDialog* a, ZEMDialog* b) { return a->GetGridRow() < b->GetGridRow(); });
    std::vector<Line> lines;
    for (ZEMDialog* child : children) lines.push_back({child->GetName().str(), child->GetTitle().ToUTF8()});
    return lines;
  }
  static std::vector<std::string> Names(const std::vector<Line>& lines) {
    std::vector<std::string> names;
    for (const Line& line : lines) names.push_back(line.name);
    return names;
  }
  static std::string TitleOf(ZEMDialog* box, const char* name) {
    ZEMDialog* child = box->FindChild(ZEMString(name), true);
    // The marker tells a missing child from one whose title is empty.
    return child ? child->GetTitle().ToUTF8() : "<none>";
  }
  // Ends the box as a user does and checks it went.
  static void End(ZEMHelpAboutCommand* box, bool close) {
    // The box destroys itself when it ends, and the weak reference shows that it did. The caller
    // must not use its pointer after this.
    ZEMWeakRef<ZEMHelpAboutCommand> ref(box);
    ZEMEventLoop::Get().RunAsAnalysis([&] { close ? ZEMDialogDriver::CloseWindow(box) : ZEMDialogDriver::PressOK(box); });
    // Lets the loop finish the pending work before the check, as the box need not be gone when the
    // click returns.
    ZEMEventLoop::Get().RunUntilIdle();
    EXPECT_EQ(ref.Get(), nullptr);
  }

  std::optional<ZEMIALevelInfo> level;
  ZEMTestMainFrame frame;

private:
  ZEMLevelInfoSource _previousLevel;
};

TEST_F(AboutBoxTest, LevelRecordsAndPatentTextsGiveTheLinesOfTheColumn) {
  frame.Main();
  const std::string build = "Build Level: " + ZEMGetBuildLevel().str();
  // The level's numbers stand as in {1, 12, 3, 0}: build number 12, service pack 3, hot fix 0. The
  // build number is shown with a service pack only, so {1, 12, 0, 2} gives just the hot fix line.
  // Patent lines stop at the first number without text: with 1 and 3 present, only "Patent1"
  // appears.
  struct Case {
    const char* what;
    std::optional<ZEMIALevelInfo> level;
    const char* patents;  // messages of the product's catalogue
    std::vector<Line> between;  // after "LevelLabel", before "CopyrightWarn00"
    std::vector<std::string> patentLines;
  };
  const Case cases[] = {
      {"service pack 3, build 12, no hot fix", ZEMIALevelInfo{1, 12, 3, 0}, "",
       {{"ServicePack", "Service Pack 3, Build Number 12"}}, {}},
      {"service pack 0 with a build number, hot fix 2", ZEMIALevelInfo{1, 12, 0, 2}, "", {{"HotFix", "Hot Fix 2"}}, {}},
      {"both", ZEMIALevelInfo{1, 7, 1, 4}, "",
       {{"ServicePack", "Service Pack 1, Build Number 7"}, {"HotFix", "Hot Fix 4"}}, {}},
      {"no level record", std::nullopt, "", {}, {}},
      {"three patents", ZEMIALevelInfo{}, "CopyrightWarn1.Title = \"P one\";\nCopyrightWarn2.Title = \"P two\";\n"
       "CopyrightWarn3.Title = \"P three\";\n", {}, {"Patent1", "Patent2", "Patent3"}},
      {"patent 1 empty, 2 present: none", ZEMIALevelInfo{}, "CopyrightWarn2.Title = \"P two\";\n", {}, {}},
      {"patent 2 missing: only the first", ZEMIALevelInfo{}, "CopyrightWarn1.Title = \"P one\";\n"
       "CopyrightWarn3.Title = \"P three\";\n", {}, {"Patent1"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Set before the box is made, since its lines are filled while it is constructed.
    level = k.level;
    Product("ZEMIA", k.patents);
    // Gives text to two of the numbered legal lines only, so the others show what a line without
    // text looks like.
    WriteMsgCatalog("ZEMHelpAboutCommand", "F3.F4.CopyrightWarn0.Title = \"Legal zero\";\n"
                                           "F3.F4.CopyrightWarn4.Title = \"Legal four\";\n");
    auto* box = new ZEMHelpAboutCommand();
    EXPECT_EQ(box->GetName(), ZEMString("HelpAboutWindow"));
    EXPECT_EQ(box->GetStyle(), 0x40600u);
    EXPECT_EQ(box->GetParent(), frame.Main());
    EXPECT_EQ(box->GetVisibility(), ZEMDlgShow);
    EXPECT_EQ(box->GetTitle().ToUTF8(), "About Tst Release");
    const std::vector<Line> lines = Column(box);
    // The expected column is built from the top down: fixed lines first, then the ones this row
    // adds, each at its place.
    std::vector<Line> expected = {{"ZEMIArQzR1", "(c) Orvix Version 1 Release 0"}, {"LevelLabel", build}};
    expected.insert(expected.end(), k.between.begin(), k.between.end());
    expected.push_back({"CopyrightWarn00", ""});
    expected.push_back({"CopyrightWarn0", "Legal zero"});
    expected.push_back({"CopyrightWarn01", "ZEMIA is a registered trademark of the Orvix makers."});
    for (const std::string& patent : k.patentLines)
      expected.push_back({patent, TitleOf(box, patent.c_str())});
    expected.push_back({"Sep0", ""});
    for (int n = 1; n <= 6; ++n)
      expected.push_back({"CopyrightWarn" + std::to_string(n), n == 4 ? "Legal four" : ""});
    EXPECT_EQ(lines, expected);
    if (!k.patentLines.empty()) {
      EXPECT_EQ(TitleOf(box, "Patent1"), "P one");
    }
    End(box, false);
  }
}

TEST_F(AboutBoxTest, TheLogoTheSeparatorAndTheColumnStandOneBelowTheOther) {
  frame.Main();
  Product("ZEMIA", "");
  auto* box = new ZEMHelpAboutCommand();
  // Searched without going deeper, so these three must be direct children of the box.
  ZEMDialog* icon = box->FindChild(ZEMString("ZEMIAIcon"));
  ZEMDialog* separator = box->FindChild(ZEMString("Sep"));
  ZEMDialog* f3 = box->FindChild(ZEMString("F3"));
  ASSERT_TRUE(icon && separator && f3);
  EXPECT_EQ(icon->GetIconName(0), ZEMString("I_TstSplash"));
  EXPECT_EQ(icon->GetGridRow(), 0);
  EXPECT_EQ(separator->GetGridRow(), 1);
  EXPECT_EQ(f3->GetGridRow(), 2);
  // The mask leaves the left and right bits only: both must be set, and other attachments are not
  // looked at.
  EXPECT_EQ(box->GetAttachment(separator) & (ZEMDlgAttachLeft | ZEMDlgAttachRight), ZEMDlgAttachLeft | ZEMDlgAttachRight);
  EXPECT_EQ(box->GetAttachment(f3) & (ZEMDlgAttachLeft | ZEMDlgAttachRight), ZEMDlgAttachLeft | ZEMDlgAttachRight);
  EXPECT_EQ(f3->FindChild(ZEMString("F4"))->GetParent(), f3);
  EXPECT_EQ(box->GetResourceFilename(0), ZEMString("ZEMHelpAboutCommand"));
  // The box puts its own resource file at index 0 and moves the base class's first one to index 1.
  // The qualified call skips the box's override to get the base's answer.
  EXPECT_EQ(box->GetResourceFilename(1), box->ZEMFrmDialog::GetResourceFilename(0));
  End(box, true);
}

TEST_F(AboutBoxTest, TheApplicationNameLineAndItsTrademarkEnding) {
  frame.Main();
  struct Case {
    const char* application;
    const char* ending;  // the box's resource, null for none
    std::string line;
  };
  // The ending follows known names only: "ZEMIAP3" is shown as "ZEMIA (TM)" and "ZEMVIEW" as
  // "ZEMVIEWER (TM)", while an application already named "ZEMVIEWER" gets its bare name, like an
  // unknown one.
  const Case cases[] = {
      {"ZEMIA", nullptr, "ZEMIA is a registered trademark of the Orvix makers."},
      {"ZEMIA", " (TM)", "ZEMIA (TM)"},
      {"ZEMIAP3", " (TM)", "ZEMIA (TM)"},
      {"ZEMDRAFT", " (TM)", "ZEMDRAFT (TM)"},
      {"ZEMVIEW", " (TM)", "ZEMVIEWER (TM)"},
      {"ZEMVIEWER", " (TM)", "ZEMVIEWER"},
      {"TstOther", " (TM)", "TstOther"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.application) + (k.ending ? k.ending : ""));
    Product(k.application, "CopyrightWarn1.Title = \"P one\";\n");
    // With null no ending is written and the box uses its default wording. That row stands first,
    // before another has written this catalogue.
    if (k.ending)
      WriteMsgCatalog("ZEMHelpAboutCommand", std::string("F3.F4.CopyrightWarn01.TitleEnding = \"") + k.ending + "\";\n");
    auto* box = new ZEMHelpAboutCommand();
    EXPECT_EQ(TitleOf(box, "CopyrightWarn01"), k.line);
    // The patents come from the catalogue named as the application was read.
    EXPECT_EQ(TitleOf(box, "Patent1"), "P one");
    End(box, false);
  }
}

TEST_F(AboutBoxTest, AnEditorNamingItsProductGivesTitleAndLogoAndRetitlesTheEntry) {
  frame.Main();
  Product("ZEMIA", "");
  // The two catalogues hold different beginnings, so the title shows which was used: "Regarding "
  // with a product name from the editor, "On " without one.
  WriteMsgCatalog("Orvix", "HelpAboutTitle = \"Regarding \";\n");
  WriteMsgCatalog("ZEMHelpAboutCommand", "TitleBeginning = \"On \";\n");
  auto* entry = new ZEMCommandHeader(ZEMString("ZEMHelpAboutCommand"), ZEMString("ZEMApplicationFrame"),
                                     ZEMString("ZEMHelpAboutCommand"), nullptr, 1);
  entry->SetTitle(ZEMUStr("About Tst Release"));

  // Without the interface: the frame's release name and splash image.
  ZEMFrmEditor* plain = frame.NewEditor("Plain");
  ZEMFrmEditor::SetCurrentEditorFromContext(plain);
  // An editor without the interface leaves the menu entry's title as it was.
  EXPECT_EQ(entry->GetTitle().ToUTF8(), "About Tst Release");
  auto* box = new ZEMHelpAboutCommand();
  EXPECT_EQ(box->GetTitle().ToUTF8(), "On Tst Release");
  EXPECT_EQ(box->FindChild(ZEMString("ZEMIAIcon"))->GetIconName(0), ZEMString("I_TstSplash"));
  End(box, true);

  // With it: its name after the catalogue's beginning, its logo.
  frame.Layout();
  auto* naming = new NamingEditor();
  ZEMWeakRef<ZEMFrmEditor> namingRef(naming);
  ZEMFrmEditor::SetCurrentEditorFromContext(naming);
  // The entry is retitled as soon as the editor becomes current, before a box is made. It says
  // "About" although the box's title will begin with "Regarding".
  EXPECT_EQ(entry->GetTitle().ToUTF8(), "About Tst Modeller");
  box = new ZEMHelpAboutCommand();
  EXPECT_EQ(box->GetTitle().ToUTF8(), "Regarding Tst Modeller");
  EXPECT_EQ(box->FindChild(ZEMString("ZEMIAIcon"))->GetIconName(0), ZEMString("I_TstModeller"));
  // Compared before End, while the box still exists.
  EXPECT_EQ(naming->given, box);
  EXPECT_EQ(TitleOf(box, "LevelLabel"), "Build Level: " + ZEMGetBuildLevel().str());
  End(box, false);
  // The editor must no longer be current when it is destroyed. The weak reference below covers the
  // case where it has already gone.
  ZEMFrmEditor::SetCurrentEditorFromContext(nullptr);
  if (namingRef.Get()) ZEMCommandDeletion(namingRef.Get());
  ZEMEventLoop::Get().RunUntilIdle();
}

TEST(AboutBoxWithoutFrame, IsEmptyButShownAndCloses) {
  // Starts the count at zero, so that the 2 expected at the end comes from these two boxes alone.
  ZEMResetFailedCheckCount();
  for (bool close : {false, true}) {
    auto* box = new ZEMHelpAboutCommand();
    EXPECT_EQ(box->GetParent(), nullptr);
    EXPECT_EQ(box->GetChildCount(), 0);
    EXPECT_EQ(box->GetTitle().ToUTF8(), "");
    EXPECT_EQ(box->GetVisibility(), ZEMDlgShow);
    // The same ending steps as the fixture's End, which a test without the fixture cannot call.
    ZEMWeakRef<ZEMHelpAboutCommand> ref(box);
    ZEMEventLoop::Get().RunAsAnalysis([&] { close ? ZEMDialogDriver::CloseWindow(box) : ZEMDialogDriver::PressOK(box); });
    ZEMEventLoop::Get().RunUntilIdle();
    EXPECT_EQ(ref.Get(), nullptr);
  }
  EXPECT_EQ(ZEMGetFailedCheckCount(), 2) << "one internal check per box";
}

TEST(LevelInfo, TheBuildsVersionIsTheInstalledLevel) {
  ZEMIALevelInfo info;
  ASSERT_EQ(ZEMGetZEMIALevelInfo(info), 0);
  const std::string text = std::to_string(info.release) + "." + std::to_string(info.buildNumber) + "." +
                           std::to_string(info.servicePack) + "." + std::to_string(info.hotFix);
  EXPECT_EQ(ZEMGetBuildLevel().str(), text);
  // The source fills in a service pack and then fails, to show that a half-filled record does not
  // reach the caller.
  ZEMLevelInfoSource previous = ZEMSetLevelInfoSource([](ZEMIALevelInfo& out) {
    out.servicePack = 9;
    return -1;
  });
  EXPECT_EQ(ZEMGetZEMIALevelInfo(info), -1);
  EXPECT_EQ(info.servicePack, 0) << "a failure leaves the record empty";
  // No fixture restores the source here, so the test does it; otherwise later tests would read a
  // failing level.
  ZEMSetLevelInfoSource(std::move(previous));
}

using CatalogReadersTest = HelpTest;

TEST_F(CatalogReadersTest, AnswerTheValueOrNothing) {
  WriteMsgCatalog("TstTexts", "Hello = \"Hello /p1\";\nEmpty = \"\";\n");
  WriteRscCatalog("TstTexts", "Image = \"I_Tst\";\n");
  // No value is passed for "/p1", so the placeholder vanishes and the space before it stays.
  EXPECT_EQ(ZEMAfrGetCatalogMsg("TstTexts", "Hello").ToUTF8(), "Hello ");
  // An empty value, an unknown key and an unknown catalogue give the same empty answer, so a
  // caller cannot tell them apart.
  EXPECT_EQ(ZEMAfrGetCatalogMsg("TstTexts", "Empty").ToUTF8(), "");
  EXPECT_EQ(ZEMAfrGetCatalogMsg("TstTexts", "Gone").ToUTF8(), "");
  EXPECT_EQ(ZEMAfrGetCatalogMsg("TstNone", "Hello").ToUTF8(), "");
  EXPECT_EQ(ZEMAfrGetCatalogRsc("TstTexts", "Image"), ZEMString("I_Tst"));
  EXPECT_EQ(ZEMAfrGetCatalogRsc("TstTexts", "Gone"), ZEMString(""));
  EXPECT_EQ(ZEMAfrGetCatalogRsc("TstNone", "Image"), ZEMString(""));
  // A null catalogue name is accepted too and gives the empty answer.
  EXPECT_EQ(ZEMAfrGetCatalogRsc(nullptr, "Image"), ZEMString(""));
}

}  // namespace
