// Drag and drop through the system drag, and message boxes.
#include "DialogTestKit.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgDragButtonNotification.h"
#include "ZEMDlgDragOverNotification.h"
#include "ZEMDlgDropNotification.h"
#include "ZEMDlgEndDropNotification.h"
#include "ZEMDlgNotify.h"

namespace {
// The key under which the drag's text is stored and looked up. Setting and reading must use the
// same one, since another format finds nothing.
const ZEMString Format("ZEMCommandBind");
}

// Two toolbars; the source button's father starts a drag as the frame's
// representations do, the target button's father chooses a drop effect as
// the palettes do.
class DragTest : public DialogTest {
protected:
  // The base setup runs first because what follows uses the base's makers. The recorders become
  // the buttons' fathers, so the log names them as receivers, and their handlers do the work of a
  // real source and a real target.
  void SetUp() override {
    DialogTest::SetUp();
    app = Make<ZEMInteractiveApplication>();
    from = Make<ZEMDlgToolBar>(nullptr, "from");
    to = Make<ZEMDlgToolBar>(nullptr, "to");
    source = new ZEMDlgCheckButton(from, "source");
    target = new ZEMDlgCheckButton(to, "target");
    sourceRep = MakeRecorder("sourceRep");
    targetRep = MakeRecorder("targetRep");
    source->SetFather(sourceRep);
    target->SetFather(targetRep);
    // Runs inside the driver's DragAndDrop call. The text can be set only between OpenDrag and
    // CloseDrag, and StartDrag comes last so that the target finds the text ready. Leaving out
    // StartDrag means that no drag takes place.
    sourceRep->onNotification = [this](ZEMCommand*, ZEMNotification* n) {
      if (dynamic_cast<ZEMDlgDragButtonNotification*>(n)) {
        ZEMInteractiveApplication::OpenDrag();
        ZEMInteractiveApplication::SetDragText(Format, ZEMUStr("ZEMCommandHeader:FileOpen"));
        ZEMInteractiveApplication::CloseDrag();
        app->StartDrag(allowed);
      }
      // A cancelled drag does not come this way, so endEffect keeps the value the test gave it.
      if (auto* end = dynamic_cast<ZEMDlgEndDropNotification*>(n)) endEffect = end->GetDropEffect();
    };
    // Reads the text, the source and the origin again at each drag notification it gets, so after
    // a drag the members hold what the last of them saw.
    targetRep->onNotification = [this](ZEMCommand*, ZEMNotification* n) {
      auto* drag = dynamic_cast<ZEMDlgDragDropNotification*>(n);
      if (!drag) return;
      ZEMUnicodeString text;
      ZEMInteractiveApplication::GetDragText(Format, text);
      seenText = text.ToUTF8();
      seenSource = drag->GetSource();
      fromThisProcess = ZEMInteractiveApplication::IsDragFromThisProcess();
      // The effect has to be chosen while the drag is over the target. If none is set, the release
      // ends in a leave for the target and a cancel for the source.
      if (dynamic_cast<ZEMDlgDragOverNotification*>(n) && accept) {
        // Copies when control is held or when the source does not allow a move, otherwise moves.
        // With copy as the one allowed effect and no key held, the second half is true and the
        // result is a copy.
        const bool copy = (drag->GetKeyState() & ZEMDlgKeyControl) || !(drag->GetAllowedEffects() & ZEMDlgDropMove);
        app->SetDropEffect(copy ? ZEMDlgDropCopy : ZEMDlgDropMove);
      }
      // The point is taken from the drop alone, so a refused drag leaves dropX and dropY
      // untouched.
      if (dynamic_cast<ZEMDlgDropNotification*>(n)) drag->GetPoint(dropX, dropY);
    };
  }

  ZEMInteractiveApplication* app = nullptr;
  ZEMDlgToolBar* from = nullptr;
  ZEMDlgToolBar* to = nullptr;
  ZEMDlgCheckButton* source = nullptr;
  ZEMDlgCheckButton* target = nullptr;
  Recorder* sourceRep = nullptr;
  Recorder* targetRep = nullptr;
  // What the source allows, passed to StartDrag. The handlers read this and accept through the
  // fixture, so a test can change both between drags without replacing a handler.
  int allowed = ZEMDlgDropCopy | ZEMDlgDropMove;
  bool accept = true;
  // -1 means that no end-drop notification has come, as opposed to an effect of 0.
  int endEffect = -1;
  std::string seenText;
  ZEMDialog* seenSource = nullptr;
  bool fromThisProcess = false;
  int dropX = -1, dropY = -1;
};

TEST_F(DragTest, ButtonDraggedOntoAnotherToolbar) {
  struct Case {
    const char* what;
    int allowed;
    int keyState;
    bool accept;
    int effect;
    Log targetSide;
    const char* sourceEnd;
  };
  // The accepted and the refused sequence differ in their last entry: a drop when an effect was
  // chosen, a leave when none was.
  const Log dropped{"targetRep:ZEMDlgDragEnterNotification@target", "targetRep:ZEMDlgDragOverNotification@target",
                    "targetRep:ZEMDlgDropNotification@target"};
  const Log refused{"targetRep:ZEMDlgDragEnterNotification@target", "targetRep:ZEMDlgDragOverNotification@target",
                    "targetRep:ZEMDlgDragLeaveNotification@target"};
  const Case cases[] = {
      {"move", ZEMDlgDropCopy | ZEMDlgDropMove, 0, true, ZEMDlgDropMove, dropped,
       "sourceRep:ZEMDlgEndDropNotification@source"},
      {"control copies", ZEMDlgDropCopy | ZEMDlgDropMove, ZEMDlgKeyControl, true, ZEMDlgDropCopy, dropped,
       "sourceRep:ZEMDlgEndDropNotification@source"},
      {"copy only", ZEMDlgDropCopy, 0, true, ZEMDlgDropCopy, dropped, "sourceRep:ZEMDlgEndDropNotification@source"},
      {"refused", ZEMDlgDropCopy | ZEMDlgDropMove, 0, false, 0, refused,
       "sourceRep:ZEMDlgCancelDragNotification@source"},
  };
  // The rows share the same widgets, so the log and endEffect are reset for each. The drop point
  // is not reset, which is why it is checked for accepted rows alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    allowed = c.allowed;
    accept = c.accept;
    endEffect = -1;
    int effect = -1;
    EXPECT_EQ(ZEMDialogDriver::DragAndDrop(source, target, 12, 3, c.keyState, &effect), S_OK);
    EXPECT_EQ(effect, c.effect);
    // The whole order is checked: the source is asked first, the target hears enter, over and then
    // drop or leave, and the source is told the end last.
    Log expected{"sourceRep:ZEMDlgDragButtonNotification@source"};
    expected.insert(expected.end(), c.targetSide.begin(), c.targetSide.end());
    expected.push_back(c.sourceEnd);
    EXPECT_EQ(log, expected);
    EXPECT_EQ(seenText, "ZEMCommandHeader:FileOpen");
    EXPECT_EQ(seenSource, source);
    EXPECT_TRUE(fromThisProcess);
    // In the refused row the driver reports an effect of 0, while endEffect is still -1 because
    // the source got a cancel and no end-drop.
    EXPECT_EQ(endEffect, c.accept ? c.effect : -1);
    if (c.accept) {
      EXPECT_EQ(dropX, 12);
      EXPECT_EQ(dropY, 3);
    }
  }
}

TEST_F(DragTest, NoDragWithoutAStartedSystemDrag) {
  // With no handler nobody calls StartDrag. The driver answers S_FALSE, which is not a failure,
  // sets the effect from -1 to 0 and never reaches the target.
  sourceRep->onNotification = nullptr;
  int effect = -1;
  EXPECT_EQ(ZEMDialogDriver::DragAndDrop(source, target, 0, 0, 0, &effect), S_FALSE);
  EXPECT_EQ(effect, 0);
  EXPECT_EQ(log, (Log{"sourceRep:ZEMDlgDragButtonNotification@source"}));

  // Hiding the toolbar takes the target button off the screen with it, so the driver refuses
  // before any drag.
  to->SetVisibility(ZEMDlgHide);
  EXPECT_EQ(ZEMDialogDriver::DragAndDrop(source, target, 0, 0), E_FAIL);
  EXPECT_EQ(ZEMDialogDriver::DragAndDrop(source, nullptr, 0, 0), E_POINTER);
}

TEST_F(DragTest, SourceDestroyedDuringTheDrop) {
  // Replaces the target's handler alone; the source's handler from the setup still starts the
  // drag. The source is deleted while the driver is in the middle of the drop, so the driver must
  // not touch it afterwards, yet still answers S_OK with the effect.
  targetRep->onNotification = [this](ZEMCommand*, ZEMNotification* n) {
    if (dynamic_cast<ZEMDlgDragOverNotification*>(n)) app->SetDropEffect(ZEMDlgDropMove);
    if (dynamic_cast<ZEMDlgDropNotification*>(n)) source->Deletion();  // a move removes the source button
  };
  int effect = 0;
  EXPECT_EQ(ZEMDialogDriver::DragAndDrop(source, target, 0, 0, 0, &effect), S_OK);
  EXPECT_EQ(effect, ZEMDlgDropMove);
  EXPECT_EQ(from->GetChildCount(), 0);
  EXPECT_EQ(log.back(), "targetRep:ZEMDlgDropNotification@target");  // no end drop from a dead source
}

TEST_F(DragTest, TextFromAnotherProcessHasNoSource) {
  int effect = -1;
  // No source button and no StartDrag are involved. The target's handler from the setup chooses a
  // copy with no key held, so a move is not among the effects allowed for such a drop.
  EXPECT_EQ(ZEMDialogDriver::DropExternalText(Format, ZEMUStr("ZEMCommandHeader:Evil"), target, 1, 2, 0, &effect),
            S_OK);
  EXPECT_EQ(effect, ZEMDlgDropCopy);
  EXPECT_EQ(seenText, "ZEMCommandHeader:Evil");
  EXPECT_EQ(seenSource, nullptr);
  EXPECT_FALSE(fromThisProcess);
  EXPECT_EQ(log.back(), "targetRep:ZEMDlgDropNotification@target");
}

TEST(SystemDragTest, TextsOnlyWhileOpenAndEmptiedByTheNextOpening) {
  // The drag's state is static and outlives a test, so it is reset before the first check.
  ZEMInteractiveApplication::ResetDrag();
  ZEMUnicodeString text = ZEMUStr("stale");
  EXPECT_EQ(ZEMInteractiveApplication::SetDragText(Format, ZEMUStr("x")), E_FAIL);
  // A failed read also empties the text it was given, so the caller cannot take "stale" for the
  // drag's text.
  EXPECT_EQ(ZEMInteractiveApplication::GetDragText(Format, text), E_FAIL);
  EXPECT_TRUE(text.IsEmpty());
  ZEMInteractiveApplication::OpenDrag();
  EXPECT_EQ(ZEMInteractiveApplication::SetDragText(Format, ZEMUStr("x")), S_OK);
  ZEMInteractiveApplication::CloseDrag();
  // Closing ends the writing, not the reading: the text stays available until the drag is opened
  // again.
  EXPECT_EQ(ZEMInteractiveApplication::GetDragText(Format, text), S_OK);
  EXPECT_EQ(text, ZEMUStr("x"));
  EXPECT_EQ(ZEMInteractiveApplication::GetDragText("other", text), E_FAIL);
  ZEMInteractiveApplication::OpenDrag();  // opened and closed empty, as after a drop
  ZEMInteractiveApplication::CloseDrag();
  EXPECT_EQ(ZEMInteractiveApplication::GetDragText(Format, text), E_FAIL);
}

using MessageBoxTest = DialogTest;

TEST_F(MessageBoxTest, AnswersComeFromTheQueueThenOKAndEveryBoxIsRecorded) {
  auto* app = Make<ZEMInteractiveApplication>();
  auto* box = new ZEMDlgNotify(app, "warnExisting", 0x8140200ul);
  EXPECT_EQ(box->GetFather(), app);
  EXPECT_EQ(box->GetVisibility(), ZEMDlgHide);
  // Answers are used in the order they were queued: Cancel for the first box, No for the second.
  // The third finds the queue empty and gets OK.
  ZEMDialogDriver::QueueMessageBoxAnswer(ZEMDlgAnswerCancel);
  ZEMDialogDriver::QueueMessageBoxAnswer(ZEMDlgAnswerNo);

  testing::internal::CaptureStderr();
  EXPECT_EQ(box->DisplayBlocked(ZEMUStr("Name exists"), ZEMUStr("Warning")), ZEMDlgAnswerCancel);
  box->SetText(ZEMUStr("Again"));
  // Without arguments the box shows what it holds: the text just set and the title "Warning" left
  // from the call before.
  EXPECT_EQ(box->DisplayBlocked(), ZEMDlgAnswerNo);
  EXPECT_EQ(box->DisplayBlocked(ZEMUStr("Last"), ZEMUStr("T")), ZEMDlgAnswerOK);
  const std::string err = testing::internal::GetCapturedStderr();

  EXPECT_EQ(err,
            "Message box warnExisting: Warning\nName exists\n"
            "Message box warnExisting: Warning\nAgain\n"
            "Message box warnExisting: T\nLast\n");
  EXPECT_EQ(box->GetAnswer(), ZEMDlgAnswerOK);
  EXPECT_EQ(box->GetVisibility(), ZEMDlgHide);
  const auto& records = ZEMInteractiveApplication::GetMessageBoxRecords();
  // A record keeps the texts of its own display: the first still says "Name exists" after the box
  // has shown two others.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].name, "warnExisting");
  EXPECT_EQ(records[0].title, ZEMUStr("Warning"));
  EXPECT_EQ(records[0].text, ZEMUStr("Name exists"));
  EXPECT_EQ(records[0].style, 0x8140200ul);
  EXPECT_EQ(records[1].answer, ZEMDlgAnswerNo);
  EXPECT_EQ(ZEMInteractiveApplication::GetQueuedMessageBoxAnswerCount(), 0);

  // A box on a widget, and one without any application.
  auto* frame = Make<ZEMDlgToolBar>(nullptr, "frame");
  auto* inner = new ZEMDlgNotify(frame, "inner");
  testing::internal::CaptureStderr();
  EXPECT_EQ(inner->DisplayBlocked(ZEMUStr("x"), ZEMUStr("y")), ZEMDlgAnswerOK);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(inner->GetParent(), frame);
  auto* alone = Make<ZEMDlgNotify>(nullptr, "alone");
  testing::internal::CaptureStderr();
  EXPECT_EQ(alone->DisplayBlocked(ZEMUStr("x"), ZEMUStr("y")), ZEMDlgAnswerOK);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(alone->GetFather(), nullptr);
  // Three displays above and two here make 5. The records are common to all boxes, so the one
  // without a parent or father is among them.
  EXPECT_EQ(ZEMInteractiveApplication::GetMessageBoxRecords().size(), 5u);
}
