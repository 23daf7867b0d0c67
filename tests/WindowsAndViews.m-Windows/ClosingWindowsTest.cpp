// Two documents of two windows each, their windows closed one after the
// other in every order: the layout stays sound after each close.
#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "WindowsTestSupport.h"

namespace {

struct Way {
  const char* label;
  const char* fileClose;  // the class of the "FileClose" command
  bool byCommand;         // "DeleteWin" on the window made current, else its close button
};

[[maybe_unused]] void PrintTo(const Way& way, std::ostream* os) { *os << way.label; }

class ClosingWindowsTest : public WindowsTest, public ::testing::WithParamInterface<Way> {
protected:
  struct Doc {
    const char* editor;
    const char* path;
    const char* base;
  };
  static constexpr Doc kDocs[2] = {{"DocA", "/docs/a.model", "a.model"}, {"DocB", "/docs/b.model", "b.model"}};

  // The titles the layout must show for the windows still open (indexes
  // into the four windows, 0 and 1 of the first document, 2 and 3 of the
  // second), in creation order.
  static std::vector<std::string> ExpectedTitles(const std::vector<int>& open) {
    std::vector<std::string> titles;
    std::map<int, int> perDoc, numbered;
    for (int w : open) ++perDoc[w / 2];
    for (int w : open) {
      const std::string base = kDocs[w / 2].base;
      titles.push_back(perDoc[w / 2] == 1 ? base : base + ":" + std::to_string(++numbered[w / 2]));
    }
    return titles;
  }

  // A current window among those listed, active, its editor the current one;
  // none of either without windows.
  void ExpectCurrentChosen() {
    ZEMFrmWindow* current = Layout()->GetCurrentWindow();
    if (Layout()->GetWindowCount(0) == 0) {
      EXPECT_EQ(current, nullptr);
      EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), nullptr);
      return;
    }
    ASSERT_NE(current, nullptr);
    EXPECT_NE(Layout()->GetWindowList(0, 0).Locate(current), 0);
    EXPECT_EQ(current->IsActive(), 1);
    EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), current->GetEditor());
  }

  // "NewWindow" duplicates the current window and makes it current; the
  // duplicate is deleted again.
  void ExpectNewWindowWorks() {
    ZEMFrmWindow* current = Layout()->GetCurrentWindow();
    if (!current) return;
    const std::vector<std::string> before = Titles();
    ASSERT_TRUE(RunWindowCommand("NewWindow"));
    ZEMFrmWindow* duplicate = Layout()->GetCurrentWindow();
    ASSERT_NE(duplicate, current);
    EXPECT_EQ(duplicate->GetEditor(), current->GetEditor());
    EXPECT_EQ(Layout()->GetWindowCount(0), static_cast<int>(before.size()) + 1);
    ASSERT_TRUE(RunWindowCommand("DeleteWin"));
    EXPECT_EQ(Titles(), before);
  }
};

TEST_P(ClosingWindowsTest, EachCloseInEveryOrderKeepsTitlesCurrentWindowAndEditorSound) {
  const Way& way = GetParam();
  Declare("FileClose", "", way.fileClose);
  std::array<int, 4> order{0, 1, 2, 3};
  do {
    std::string label = "order";
    for (int w : order) label += " " + std::to_string(w);
    SCOPED_TRACE(label);
    ZEMWinTstLog().clear();
    ZEMFrmEditor* editors[2] = {NewEditor(kDocs[0].editor), NewEditor(kDocs[1].editor)};
    ZEMWeakRef<ZEMFrmEditor> editorRefs[2] = {ZEMWeakRef<ZEMFrmEditor>(editors[0]),
                                              ZEMWeakRef<ZEMFrmEditor>(editors[1])};
    ZEMFrmWindow* windows[4];
    for (int w = 0; w < 4; ++w) windows[w] = OpenWindow(kDocs[w / 2].path, editors[w / 2]);
    WindowEvents events;
    events.Listen(LayoutManager(), ZEMFrmWindow::WINDOW_DELETED());
    std::vector<int> open{0, 1, 2, 3};
    ASSERT_EQ(Titles(), ExpectedTitles(open));
    std::vector<std::string> closes;

    for (int w : order) {
      SCOPED_TRACE("closing window " + std::to_string(w));
      ZEMFrmWindow* window = windows[w];
      ZEMSysWeakRef ref(window);
      if (way.byCommand) {
        Layout()->SetCurrentWindow(window);
        ASSERT_TRUE(RunWindowCommand("DeleteWin"));
      } else {
        ASSERT_EQ(ZEMDialogDriver::CloseWindow(window), S_OK);
      }
      Turn();
      open.erase(std::find(open.begin(), open.end(), w));
      const int doc = w / 2;
      const bool lastOfItsDocument = std::none_of(open.begin(), open.end(), [doc](int o) { return o / 2 == doc; });
      if (lastOfItsDocument) closes.push_back(std::string("close ") + kDocs[doc].editor);

      EXPECT_FALSE(ref.IsAlive());
      EXPECT_EQ(events.Count(ZEMFrmWindow::WINDOW_DELETED(), Data(window)), 1);
      EXPECT_EQ(events.events.size(), 1u) << "no other window went";
      EXPECT_EQ(Titles(), ExpectedTitles(open));
      EXPECT_EQ(ZEMWinTstLog(), closes);
      EXPECT_EQ(editorRefs[doc].Get() == nullptr, lastOfItsDocument) << "the document closed with its last window";
      ExpectCurrentChosen();
      events.Clear();
      ExpectNewWindowWorks();
      events.Clear();
      for (int o : open) windows[o]->IsDeleted() ? ADD_FAILURE() << "window " << o << " deleted" : SUCCEED();
    }
    EXPECT_EQ(Layout()->GetWindowCount(0), 0);
  } while (std::next_permutation(order.begin(), order.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ClosingWindowsTest,
    ::testing::Values(Way{"CloseButtonFileCloseAtOnce", "ZEMWinTstCloseAtOnce", false},
                      Way{"DeleteWinFileCloseAtOnce", "ZEMWinTstCloseAtOnce", true},
                      Way{"CloseButtonFileCloseLater", "ZEMWinTstCloseDocument", false},
                      Way{"DeleteWinFileCloseLater", "ZEMWinTstCloseDocument", true}),
    [](const ::testing::TestParamInfo<Way>& info) { return std::string(info.param.label); });

}  // namespace
