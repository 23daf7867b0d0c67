// The workshop exposition report: its rows, their refresh, the stored
// directory, PRINT and the text of each kind of row.
#include <filesystem>
#include <fstream>

#include "DmpTestSupport.h"
#include "ZEMAfrAccessChangedNotification.h"
#include "ZEMAfrWksExpositionCmd.h"
#include "ZEMCallbackManager.h"
#include "ZEMCheck.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgMultiList.h"
#include "ZEMDlgNotify.h"
#include "ZEMEventLoop.h"
#include "ZEMRecord.h"
#include "ZEMSettingRepository.h"

namespace {
// Drives the workshop exposition dialog in process and checks its rows, its stored directory and
// the report files it writes. Open creates the dialog, Print fills in the directory and the
// selection and presses the apply button, and small helpers find the child controls by name. The
// fixture holds the dialog through a weak reference, because OK makes the dialog end itself.
// Destruction is delayed, so the tests run the event loop until idle before they look at what is
// left.
ZEMUnicodeString U(const std::string& text) { return ZEMUnicodeString::FromUTF8(text); }

// Reaches the rows, to make their lists unequal.
class ExpositionWithRows : public ZEMAfrWksExpositionCmd {
public:
  // Positions count from 1, so Size() names the last element. Only the display names get shorter,
  // which leaves the row lists unequal when ShowRows runs.
  void DropLastDisplayName() {
    _displayNames.RemovePosition(_displayNames.Size());
    ShowRows();
  }
};

class ExpositionTest : public DumpTest {
protected:
  // The reference is empty when a test has already ended the dialog. Otherwise the loop must run
  // here, so that the delayed destruction happens before the base fixture is torn down.
  ~ExpositionTest() override {
    if (dialog.Get()) dialog.Get()->RequestDelayedDestruction();
    ZEMEventLoop::Get().RunUntilIdle();
  }
  ZEMAfrWksExpositionCmd* Open() {
    auto* made = new ExpositionWithRows();
    dialog = made;
    return made;
  }
  ExpositionWithRows* Box() const { return dialog.Get(); }
  ZEMDlgMultiList* List() const { return dynamic_cast<ZEMDlgMultiList*>(Box()->FindChild(ZEMString("WorkList"))); }
  ZEMDlgEditor* Editor() const { return dynamic_cast<ZEMDlgEditor*>(Box()->FindChild(ZEMString("DirEditor"))); }
  // A box that exists but is hidden counts as none, so a test can call this again after closing
  // the box.
  ZEMDlgNotify* ErrorBox() const {
    auto* box = dynamic_cast<ZEMDlgNotify*>(Box()->FindChild(ZEMString("ErrorDialogBox")));
    return box && box->GetVisibility() == ZEMDlgShow ? box : nullptr;
  }
  std::string Rows() const {
    std::string rows;
    List()->DumpState(rows);
    return rows;
  }
  // Selects rows (1-based positions in the list) and presses PRINT.
  void Print(const std::string& directory, const std::vector<int>& rows) {
    ZEMDialogDriver::TypeText(Editor(), U(directory));
    std::vector<int> lines;
    // The list control counts lines from 0 while the tests count rows from 1: {2, 1, 5} becomes
    // {1, 0, 4}.
    for (int row : rows) lines.push_back(row - 1);
    List()->SetSelect(lines.data(), static_cast<int>(lines.size()), 0);
    // A failed ASSERT in a helper leaves only the helper, so the calling test goes on after it.
    ASSERT_EQ(ZEMDialogDriver::PressApply(Box()), S_OK);
  }
  // Sends the notification through the default callback manager, as a change of access would. It
  // is released only after the dispatch, since the callbacks still use it until then.
  static void AccessChanged() {
    auto* notification = new ZEMAfrAccessChangedNotification();
    ZEMGetDefaultCallbackManager(Letter())->DispatchCallbacks(ZEMAfrAccessChangedNotification::ClassName(),
                                                             notification);
    notification->Release();
  }

  ZEMWeakRef<ExpositionWithRows> dialog;
};

// Row numbers in the tests count along this list from 1: 2 is TstDmpWs, 4 and 5 are the two
// toolbars of TstDmpAddinB, and 7 is TstDmpWbAddin.
constexpr char kWorkshopRows[] =
    " [*Global | Workshop] [TstDmpWs | Workshop] [TstDmpAddinA | Addin] [TstDmpAddinB | Addin]"
    " [TstDmpAddinB | Addin] [TstDmpWb | Workbench] [TstDmpWbAddin | Addin]";
}  // namespace

TEST_F(ExpositionTest, TheRowsFollowTheCurrentWorkshopAndWorkbenchOnlyWhenTheyChange) {
  Open();
  EXPECT_EQ(Box()->GetStyle(), 0x1003c00UL);
  EXPECT_EQ(Box()->GetButtonTitle(ZEMDlgDialog::ApplyButton).ToUTF8(), "PRINT");
  EXPECT_EQ(List()->GetStyle(), 0x40000UL);
  EXPECT_EQ(List()->GetVisibleLineCount(), 10);
  EXPECT_EQ(List()->GetColumnTextWidth(0), 20);
  EXPECT_EQ(List()->GetColumnTitle(1).ToUTF8(), "Type");
  EXPECT_EQ(Rows(), " [*Global | Workshop]") << "no current workshop: the global one alone";

  ASSERT_TRUE(EnterWorkshop());
  EXPECT_EQ(Rows(), kWorkshopRows) << "an add-in with two toolbars gives two rows";
  List()->SetSelect(2, 0);
  AccessChanged();
  EXPECT_EQ(List()->GetSelectCount(), 1);
  int selected = -1;
  List()->GetSelect(&selected, 1);
  EXPECT_EQ(selected, 2) << "no real change: nothing is rebuilt";

  std::vector<std::string> checks;
  // The observer collects the text of each check reported while the lists are unequal. The
  // previous observer is put back straight after, because this one refers to a local vector.
  ZEMCheckObserver before = ZEMSetCheckObserver([&](const char* expression, const char*, int) { checks.push_back(expression); });
  Box()->DropLastDisplayName();
  ZEMSetCheckObserver(before);
  EXPECT_EQ(checks, std::vector<std::string>{"Size == Size2"});
  // Seven rows less the one dropped name leave six lines.
  EXPECT_EQ(List()->GetLineCount(), 6) << "the shortest list of the rows";
}

TEST_F(ExpositionTest, TheStoredDirectoryIsReadWholeWhateverLengthIsStored) {
  const struct {
    const char* name;
    int length;
    const char* text;
    const char* shown;
  } cases[] = {{"as OK stores it", 4, "/tmp", "/tmp"},
               {"a length beyond the text", 1000, "/tmp", "/tmp"},
               {"a length shorter than the text", 2, "/tmp", "/tmp"},
               {"no length", 0, "/tmp", ""},
               {"a negative length", -5, "/tmp", ""}};
  // The settings are written before Open, because the dialog reads them as it is made. The stored
  // length only decides whether there is a text at all: 2 still shows all four characters of /tmp,
  // while 0 and -5 show none.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZEMSettingRepository* repository = ZEMSettingRepository::GetRepository("ZEMAfrWksExpositionCmd");
    repository->WriteSetting("WorkshopDirLg", c.length);
    repository->WriteSetting("WorkshopDir", U(c.text));
    Open();
    EXPECT_EQ(Editor()->GetText().ToUTF8(), c.shown);
    Box()->RequestDelayedDestruction();
    // The old dialog must be gone before the next case opens its own.
    ZEMEventLoop::Get().RunUntilIdle();
  }
}

TEST_F(ExpositionTest, OKStoresTheDirectoryAndEnds) {
  Open();
  ZEMDialogDriver::TypeText(Editor(), U("/some/dir/é"));
  ASSERT_EQ(ZEMDialogDriver::PressOK(Box()), S_OK);
  ZEMEventLoop::Get().RunUntilIdle();
  EXPECT_FALSE(dialog.Get());
  // Resetting the repositories makes the next lines fetch the setting anew instead of using the
  // object the dialog wrote through.
  ZEMSettingRepository::ResetForTests();
  const ZEMSettingRepository* stored = ZEMSettingRepository::GetRepository("ZEMAfrWksExpositionCmd");
  int length = 0;
  ZEMUnicodeString text;
  ASSERT_EQ(stored->ReadSetting("WorkshopDirLg", length), S_OK);
  ASSERT_EQ(stored->ReadSetting("WorkshopDir", text), S_OK);
  // The length counts characters, not bytes: the last letter takes two bytes in UTF-8, so the same
  // text is 12 bytes long.
  EXPECT_EQ(length, 11);
  EXPECT_EQ(text.ToUTF8(), "/some/dir/é");
}

TEST_F(ExpositionTest, PrintWritesOneReportPerSelectedRowOrTellsWhyNot) {
  ASSERT_TRUE(EnterWorkshop());
  Open();
  Print("", {1});
  ASSERT_TRUE(ErrorBox());
  EXPECT_EQ(ErrorBox()->GetText().ToUTF8(), "The directory path is empty");
  EXPECT_EQ(ErrorBox()->GetTitle().ToUTF8(), "Error");
  ZEMDialogDriver::PressOK(ErrorBox());
  ZEMEventLoop::Get().RunUntilIdle();
  EXPECT_FALSE(ErrorBox()) << "its OK hides and ends it";

  Print(out / "missing", {1});
  ASSERT_TRUE(ErrorBox());
  EXPECT_EQ(ErrorBox()->GetText().ToUTF8(), "The directory doesn't exist");
  ZEMDialogDriver::CloseWindow(ErrorBox());
  ZEMEventLoop::Get().RunUntilIdle();

  Print(out.path(), {});
  EXPECT_TRUE(std::filesystem::is_empty(out.path())) << "no row selected, nothing written";

  // A row whose file cannot be made stops the rows after it.
  std::filesystem::create_directory(out / "TstDmpAddinA.txt");
  Print(out.path(), {2, 1, 5, 3, 4});
  EXPECT_TRUE(ErrorBox());
  EXPECT_TRUE(std::filesystem::exists(out / "Global.txt"));
  EXPECT_TRUE(std::filesystem::exists(out / "TstDmpWs.txt"));
  EXPECT_FALSE(std::filesystem::exists(out / "TstDmpAddinB.txt")) << "rows go in list order";
  EXPECT_FALSE(std::filesystem::exists(out / "TstDmpWb.txt"));
}

TEST_F(ExpositionTest, EachKindOfRowReportsAsTheGoldenTextSays) {
  ASSERT_TRUE(EnterWorkshop());
  Open();
  // With this variable set, each report is first written over its golden file and only then
  // compared, so such a run serves to renew the files.
  const bool regenerate = std::getenv("ZEM_DMP_REGENERATE") != nullptr;
  const struct {
    int row;
    const char* golden;
  } rows[] = {{2, "report-workshop.txt"}, {3, "report-addinA.txt"}, {6, "report-workbench.txt"},
              {7, "report-wbaddin.txt"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.golden);
    const std::string report = Box()->Report(r.row);
    if (regenerate) std::ofstream(std::string(ZEM_DMP_GOLDEN) + "/" + r.golden, std::ios::binary) << report;
    EXPECT_EQ(report, Golden(r.golden));
  }
  // The list has seven rows, so 8 is the first position past its end.
  EXPECT_EQ(Box()->Report(8), "");

  // Two rows of one add-in write one file, the second replacing the first.
  Print(out.path(), {4, 5});
  EXPECT_EQ(FileText(out / "TstDmpAddinB.txt"), Box()->Report(5));
  // The two reports must differ, or the comparison above could not tell which row wrote the file
  // last.
  EXPECT_NE(Box()->Report(4), Box()->Report(5));
}

TEST_F(ExpositionTest, ADisplayNameNeverLeavesTheChosenDirectory) {
  const struct {
    const char* name;
    const char* file;
  } names[] = {{"Plain", "Plain"},       {"../../etc/x", "______etc_x"}, {"a\\b", "a_b"},
               {"..", "__"},             {"", "_"},                      {"tab\there", "tab_here"},
               {"Ünïcode.v2", "Ünïcode.v2"}};
  // In "../../etc/x" each dot of a pair and each slash becomes an underscore: six before "etc" and
  // one after it. A single dot inside a name, as in ".v2", is kept.
  for (const auto& n : names) EXPECT_EQ(ZEMAfrWksExpositionCmd::FileNameOf(ZEMString(n.name)), n.file) << n.name;
}

TEST_F(ExpositionTest, DuringACaptureTheReportsGoBelowTheCaptureFolder) {
  std::filesystem::create_directories(out / "capture/reports");
  // The guard sets the variable for this test only. The relative path "reports" given to Print is
  // then resolved below this folder, where the directory made above already exists.
  ZEMScopedEnv capture("VBL_VDT_OUT", (out / "capture").c_str());
  ZEMRecord record;
  record.SetCapture(1);
  ZEMRecord::SetMain(&record);
  Open();
  Print("reports", {1});
  // The record is a local object, so the main pointer is cleared before it goes out of scope.
  ZEMRecord::SetMain(nullptr);
  EXPECT_FALSE(ErrorBox());
  EXPECT_TRUE(std::filesystem::exists(out / "capture/reports/Global.txt"));
}
