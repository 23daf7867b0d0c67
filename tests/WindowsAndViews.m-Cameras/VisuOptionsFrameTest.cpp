// The ready-made frame of visualization options pages: its widget tree,
// titles, icons and layout for each style, and greying a whole page.
#include <gtest/gtest.h>

#include "ZEMDialogDump.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgVisuOptionsFrame.h"

namespace {

// Every test gets its own dialog as the parent of its frames; the destructor releases it, also
// after a failed assertion.
class VisuOptionsFrameTest : public ::testing::Test {
protected:
  ~VisuOptionsFrameTest() override { _dialog->Release(); }
  ZEMDlgDialog* _dialog = new ZEMDlgDialog(nullptr, ZEMString("Page"), 0);
};

// Compares the whole dump, so a change to a widget's name, order, grid place or title shows up
// here.
TEST_F(VisuOptionsFrameTest, StylesGiveTheirTrees) {
  struct Case {
    std::uint64_t style;
    const char* dump;
  };
  // Style 1 | 4 leaves out the icon and spacing frames. OptionsFrame then moves from column 1 to
  // column 0, and the resizable column of IconAndOptionsFrame moves with it from c1 to c0.
  const Case cases[] = {
      {0,
       "ZEMDlgVisuOptionsFrame \"Frame\" layout=HeaderFrame:0,0/30,IconAndOptionsFrame:1,0/30,SpacingFrame:2,0/30,"
       "Global:0,0/66,EmptyHeaderLabel:0,1/94,TitleSeparator:0,2/94,IconFrame:0,0/30,OptionsFrame:0,1/30,"
       "BeforeIconLabel:0,0/126,IconLabel:0,1/126,AfterIconLabel:0,2/126,InvisibleSeparator1:0,0/94,"
       "InvisibleSeparator2:1,0/94 resizable=Frame:r1c0,HeaderFrame:c2,IconAndOptionsFrame:r0c1\n"
       "  ZEMDlgFrame \"HeaderFrame\"\n"
       "    ZEMDlgLabel \"Global\"\n"
       "    ZEMDlgLabel \"EmptyHeaderLabel\" title=\"  \"\n"
       "    ZEMDlgSeparator \"TitleSeparator\"\n"
       "  ZEMDlgFrame \"IconAndOptionsFrame\"\n"
       "    ZEMDlgFrame \"IconFrame\"\n"
       "      ZEMDlgLabel \"BeforeIconLabel\" title=\" \"\n"
       "      ZEMDlgLabel \"IconLabel\" icon=\"I_Shading\"\n"
       "      ZEMDlgLabel \"AfterIconLabel\" title=\" \"\n"
       "    ZEMDlgFrame \"OptionsFrame\"\n"
       "  ZEMDlgFrame \"SpacingFrame\"\n"
       "    ZEMDlgSeparator \"InvisibleSeparator1\" hidden\n"
       "    ZEMDlgSeparator \"InvisibleSeparator2\" hidden\n"},
      {1 | 4,
       "ZEMDlgVisuOptionsFrame \"Frame\" layout=HeaderFrame:0,0/30,IconAndOptionsFrame:1,0/30,Global:0,0/66,"
       "EmptyHeaderLabel:0,1/94,TitleSeparator:0,2/94,OptionsFrame:0,0/94 "
       "resizable=Frame:r1c0,HeaderFrame:c2,IconAndOptionsFrame:r0c0\n"
       "  ZEMDlgFrame \"HeaderFrame\"\n"
       "    ZEMDlgLabel \"Global\"\n"
       "    ZEMDlgLabel \"EmptyHeaderLabel\" title=\"  \"\n"
       "    ZEMDlgSeparator \"TitleSeparator\"\n"
       "  ZEMDlgFrame \"IconAndOptionsFrame\"\n"
       "    ZEMDlgFrame \"OptionsFrame\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    auto* frame = new ZEMDlgVisuOptionsFrame(_dialog, ZEMString("Frame"), ZEMString("I_Shading"), c.style);
    EXPECT_EQ(ZEMDialogDump(frame), c.dump);
    // The dialog is shared by the cases, so a frame is deleted before the next one of the same
    // name is made.
    frame->Deletion();
  }
}

TEST_F(VisuOptionsFrameTest, EachStyleBit) {
  // Three bits give eight styles, and 0 to 7 runs through every combination.
  for (std::uint64_t style : {0, 1, 2, 3, 4, 5, 6, 7}) {
    SCOPED_TRACE(style);
    auto* frame = new ZEMDlgVisuOptionsFrame(_dialog, ZEMString("Frame"), ZEMString("I_Shading"), style);
    // Bit 1 drops the icon, bit 2 blanks it and bit 4 drops the spacing. In style 3 the icon is
    // gone, so bit 2 has nothing left to act on.
    const bool icon = !(style & 1), empty = style & 2, spacing = !(style & 4);
    // The second argument makes the search go below the direct children: IconFrame sits inside
    // IconAndOptionsFrame.
    EXPECT_EQ(frame->FindChild(ZEMString("IconFrame"), true) != nullptr, icon);
    EXPECT_EQ(frame->FindChild(ZEMString("SpacingFrame"), true) != nullptr, spacing);
    // HeaderFrame and IconAndOptionsFrame are there in every style; SpacingFrame is the third
    // child.
    EXPECT_EQ(frame->GetChildCount(), spacing ? 3 : 2);
    ZEMDlgFrame* options = frame->GetOptionsFrame();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->GetName(), ZEMString("OptionsFrame"));
    EXPECT_EQ(options->GetGridColumn(), icon ? 1 : 0);
    // Absent when bit 1 is set. With bit 2 alone the label exists but is hidden with the icon
    // "I_Empty", so the options stay in column 1.
    if (ZEMDialog* label = frame->FindChild(ZEMString("IconLabel"), true)) {
      EXPECT_EQ(label->GetIconName(0), ZEMString(empty ? "I_Empty" : "I_Shading"));
      EXPECT_EQ(label->GetVisibility(), empty ? ZEMDlgHide : ZEMDlgShow);
    }
    // The dialog style is the same for all eight values: the constructor's bits do not show in it.
    EXPECT_EQ(frame->GetStyle(), 0xC0001u);
    frame->Deletion();
  }
}

TEST_F(VisuOptionsFrameTest, SensitivityGreysThePage) {
  auto* frame = new ZEMDlgVisuOptionsFrame(_dialog, ZEMString("Frame"), ZEMString("I_Shading"), 0);
  auto* control = new ZEMDlgLabel(frame->GetOptionsFrame(), ZEMString("Mine"));
  ZEMDialog* global = frame->FindChild(ZEMString("Global"), true);
  // Both ZEMDlgDisable and plain 0 must grey the page. Enabling it at the end of a turn lets the
  // second value start from an active page.
  for (unsigned long off : {ZEMDlgDisable, 0ul}) {
    SCOPED_TRACE(off);
    frame->SetSensitivity(off);
    EXPECT_FALSE(control->IsReachable() && global->IsReachable());
    // The frame passes its sensitivity on to its two direct children, the header and the options
    // part.
    EXPECT_EQ(frame->FindChild(ZEMString("HeaderFrame"))->GetSensitivity(), ZEMDlgDisable);
    EXPECT_EQ(frame->FindChild(ZEMString("IconAndOptionsFrame"))->GetSensitivity(), ZEMDlgDisable);
    frame->SetSensitivity(ZEMDlgEnable);
    EXPECT_EQ(frame->FindChild(ZEMString("HeaderFrame"))->GetSensitivity(), ZEMDlgEnable);
    EXPECT_EQ(frame->FindChild(ZEMString("IconAndOptionsFrame"))->GetSensitivity(), ZEMDlgEnable);
  }
  EXPECT_EQ(ZEMDlgVisuOptionsFrame::CreateItself(), nullptr);
  EXPECT_TRUE(frame->IsAKindOf("ZEMDlgFrame"));
  EXPECT_STREQ(frame->GetMetaObject()->GetName(), "ZEMDlgVisuOptionsFrame");
}

}  // namespace
