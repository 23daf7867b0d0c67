// The warning boxes: title, style, kind from an error, OK; and the box a
// user sees when a selection lies outside the object being edited.
#include "CCPTestSupport.h"
#include "ZEMCCPNotify.h"
#include "ZEMCommandSelector.h"
#include "ZEMDialogDriver.h"
#include "ZEMError.h"
#include "ZEMFrmWindow.h"
#include "l_ZEMApplicationFrame.h"

namespace {

class CCPNotifyTest : public CCPTest {
protected:
  // The main window is the father given to boxes built by hand, and the place from which a shown
  // box is looked up.
  ZEMDialog* Main() { return l_ZEMApplicationFrame::GetFrame()->GetMainWindow(); }
};

TEST_F(CCPNotifyTest, TitleFromItsResourceFileAndTheStyleFlags) {
  // The catalogue defines Cut and nothing else, so the box named Link below finds no title and
  // keeps an empty one.
  WriteMsgCatalog("ZEMCCPNotify", "Cut = \"Cut refused\";\n");
  auto* titled = new ZEMCCPNotify(Main(), ZEMString("Cut"));
  EXPECT_EQ(titled->GetTitle(), ZEMUStr("Cut refused"));
  // Here the kind argument is left out, while the second box passes InformationKind. Both expected
  // values share 0x00100200, and the rest goes with the kind.
  EXPECT_EQ(titled->GetStyle(), 0x08100200ul);
  EXPECT_EQ(titled->GetResourceFilename(0), "ZEMCCPNotify");
  // The class puts its own resource file at index 0 and moves its base's list up by one, so index
  // 1 must equal the base's index 0.
  EXPECT_EQ(titled->GetResourceFilename(1), titled->ZEMFrmNotify::GetResourceFilename(0));
  const std::uint64_t information = ZEMCCPNotify::InformationKind;
  auto* untitled = new ZEMCCPNotify(Main(), ZEMString("Link"), information);
  EXPECT_EQ(untitled->GetTitle(), ZEMUnicodeString());
  EXPECT_EQ(untitled->GetStyle(), 0x04100200ul);
  // Shown only when asked, and never blocking.
  EXPECT_EQ(untitled->GetVisibility(), ZEMDlgHide);
  EXPECT_TRUE(Boxes().empty());
  // Neither box is shown, so no OK will destroy them and the test must ask for their deletion.
  ZEMCommandDeletion(titled);
  ZEMCommandDeletion(untitled);
}

TEST_F(CCPNotifyTest, TheKindFollowsTheErrorType) {
  // Types 1 and 2 share one kind. The values just outside the known range, 0 and 5, must give 0
  // rather than fall back on some kind.
  const std::vector<std::pair<int, std::uint64_t>> cases = {{1, ZEMCCPNotify::ErrorKind},
                                                            {2, ZEMCCPNotify::ErrorKind},
                                                            {3, ZEMCCPNotify::WarningKind},
                                                            {4, ZEMCCPNotify::InformationKind},
                                                            {0, 0},
                                                            {5, 0}};
  for (const auto& [type, kind] : cases)
    EXPECT_EQ(ZEMCCPNotify::KindOf(ZEMError(type, "Key", ZEMUStr("text"))), kind) << type;
}

TEST_F(CCPNotifyTest, OKHidesTheBoxAtOnceAndDestroysItAtTheEndOfTheTurn) {
  // A weak reference lets the test ask after the Turn whether the box still exists, where a raw
  // pointer would dangle.
  ZEMWeakRef<ZEMCCPNotify> box = ZEMCCPNotify::Show("Paste", ZEMCCPNotify::WarningKind, ZEMUStr("No paste here"));
  ASSERT_NE(box.Get(), nullptr);
  EXPECT_EQ(box->GetVisibility(), ZEMDlgShow);
  EXPECT_EQ(box->GetText(), ZEMUStr("No paste here"));
  ASSERT_EQ(ZEMDialogDriver::PressOK(box.Get()), S_OK);
  ASSERT_NE(box.Get(), nullptr);
  EXPECT_EQ(box->GetVisibility(), ZEMDlgHide);
  Turn();
  EXPECT_EQ(box.Get(), nullptr);
}

TEST_F(CCPNotifyTest, ASelectionOutsideTheEditedObjectIsRefusedInABoxTheUserCloses) {
  ZEMContainer* inside = NewContainer("TstProductBody");
  // The object b1 is put in this container, while the UI-active product owns the other one, so
  // ReadCSO(1) has nothing to keep.
  ZEMContainer* elsewhere = NewContainer("TstBody");
  TstActiveContainer* product = NewActive("TstProduct", inside);
  auto* window = new ZEMFrmWindow(ZEMString("/docs/a.model"), Editor());
  Frame().Layout()->SetCurrentWindow(window);
  MakeUIActive({product});
  Select({MakePath({NewObject(elsewhere, "b1")}).get()});

  // The capture starts after the set-up, so the text searched comes from building the actor and
  // from its ReadCSO.
  testing::internal::CaptureStderr();
  Actor actor = NewActor();
  EXPECT_EQ(actor->ReadCSO(1), 0);
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_NE(printed.find("Element(s) not allowed."), std::string::npos) << printed;

  // The search starts at the main window, yet the box's father is the editor's command selector.
  // The two checks together fix where the box hangs.
  ZEMWeakRef<ZEMDialog> box = Main()->FindChild(ZEMString("Copy"));
  ASSERT_NE(box.Get(), nullptr);
  EXPECT_EQ(box->GetFather(), Editor()->GetCommandSelector());
  EXPECT_TRUE(box->IsShownOnScreen());
  ASSERT_EQ(ZEMDialogDriver::PressOK(box.Get()), S_OK);
  Turn();
  EXPECT_EQ(box.Get(), nullptr);
}

}  // namespace
