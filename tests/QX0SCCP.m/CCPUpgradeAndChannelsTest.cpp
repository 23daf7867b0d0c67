// Selecting the result of an operation, and the two channels.
#include "CCPTestSupport.h"
#include "ZEMCSOChangeNotification.h"
#include "ZEMClipboard.h"
#include "ZEMEventSubscriber.h"
#include "ZEMObject.h"

namespace {

// Checks what an actor leaves selected after its work, and which data channel it reads and writes.
// The upgrade tests select paths through the base fixture, initialise an actor, fill its object
// selection directly or through ReadCSO, and let UpgradeCSO replace the editor's selection, while
// a subscriber counts the notifications that selection sends. The channel test uses no editor: it
// drives actors on channel state shared by the whole process, so it resets that state before each
// row and again at the end.
class CCPUpgradeTest : public CCPTest {
protected:
  CCPUpgradeTest() {
    body = NewContainer("TstBody");
    a1 = NewObject(body, "a1");
    a2 = NewObject(body, "a2");
    // The callback is bound to the selection of the editor that is current now. A test that
    // switched editors later would still count the changes of the old selection.
    listener->AddCallback(Selection(), ZEMCSOChangeNotification::ClassName(),
                          [this](const char*, void*, ZEMNotification*, void*, int) { ++changes; });
  }
  std::vector<std::string> Selected() const {
    std::vector<std::string> names;
    for (int i = 1; i <= Selection()->GetSize(); ++i) names.push_back(NameOf(Selection()->GetElement(i)));
    return names;
  }
  ZEMContainer* body;
  TstCCPObject *a1, *a2;
  ZEMHandle<ZEMEventSubscriber> listener = ZEMHandle<ZEMEventSubscriber>::Take(new ZEMEventSubscriber());
  int changes = 0;
};

TEST_F(CCPUpgradeTest, SelectsTheResultInOneChangeAndRestoresTheDuplicateCheck) {
  Select({MakePath({a2}).get()});
  // Selecting a2 may already have notified, so the count restarts here and covers the upgrade
  // alone.
  changes = 0;
  Actor actor = NewActor();
  ASSERT_EQ(actor->Initialization(), 1);
  Path path = MakePath({body, a1});
  actor->GetObjectCSO()->Append(ZEMBaseUnknown_var(a2));
  actor->GetObjectCSO()->Append(ZEMBaseUnknown_var(path.get()));
  // The null element is counted in the returned 3 but selects nothing, so the selection ends with
  // two elements.
  actor->GetObjectCSO()->Append(ZEMBaseUnknown_var());
  Selection()->SetCheckDuplicates(1);

  EXPECT_EQ(actor->UpgradeCSO(), 3);
  // A plain object becomes a path holding only it; a path stays itself.
  EXPECT_EQ(Selected(), (std::vector<std::string>{"a2", "TstBody/a1"}));
  EXPECT_NE(dynamic_cast<ZEMPathElement*>(Selection()->GetElement(1)), nullptr);
  EXPECT_EQ(Selection()->GetElement(2), path.get());
  EXPECT_EQ(changes, 1);
  // The setter answers with the setting it replaces, so this call reads what UpgradeCSO left
  // behind.
  EXPECT_EQ(Selection()->SetCheckDuplicates(1), 1);
}

TEST_F(CCPUpgradeTest, NothingSelectedLeavesTheSelectionEmpty) {
  Select({MakePath({a1}).get()});
  changes = 0;
  Actor actor = NewActor();
  ASSERT_EQ(actor->Initialization(), 1);
  EXPECT_EQ(actor->UpgradeCSO(), 0);
  EXPECT_EQ(Selection()->GetSize(), 0);
  EXPECT_EQ(changes, 1);
  // Without work selection nothing happens.
  EXPECT_EQ(NewActor()->UpgradeCSO(), 0);
}

TEST_F(CCPUpgradeTest, TheContainerConvertsTheObjectsFirst) {
  Select({MakePath({a1}).get()});
  body->script.upgrade = [this](const ZEMListValZEMBaseUnknown_var& objects) {
    ZEMListValZEMBaseUnknown_var converted;
    // One a2 for each object received, then a1. The one object read gives {a2, a1}, so the return
    // of 2 counts the converted list, not the single object that was read.
    for (int i = 1; i <= objects.Size(); ++i) converted.Append(ZEMBaseUnknown_var(a2));
    converted.Append(ZEMBaseUnknown_var(a1));
    return converted;
  };
  Actor actor = NewActor();
  ASSERT_EQ(actor->Initialization(), 1);
  ASSERT_EQ(actor->ReadCSO(0), 1);
  EXPECT_EQ(actor->UpgradeCSO(), 2);
  EXPECT_EQ(Selected(), (std::vector<std::string>{"a2", "a1"}));

  // A conversion that raises selects nothing and marks the actor.
  body->script.raises = {"UpgradeCSO"};
  // The first actor left a2 and a1 selected, so the empty selection checked below comes from this
  // failing run.
  Actor failing = NewActor();
  ASSERT_EQ(failing->Initialization(), 1);
  ASSERT_EQ(failing->ReadCSO(0), 1);
  EXPECT_EQ(failing->UpgradeCSO(), 0);
  EXPECT_EQ(failing->FatalErrorIssued(), 1);
  EXPECT_EQ(Selection()->GetSize(), 0);
}

TEST(CCPChannelsTest, EachChannelReachesItsOwnAndAnUnknownOneNone) {
  ZEMResetChannelsForTests();
  const ZEMFormat* format = ZEMFormat::GetRegisteredFormat("TstFormat");
  ASSERT_EQ(format, ZEMFormat::GetRegisteredFormat("TstFormat"));
  auto data = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMObject("TstData"));
  struct Case {
    int channel;
    bool clipboard;
    bool drag;
  };
  // 7 is neither channel: in that row nothing opens, no format is listed and the read gives null.
  for (const Case& c : std::vector<Case>{{ZEMCCP_Actor::Clipboard, true, false}, {ZEMCCP_Actor::DragChannel, false, true},
                                         {7, false, false}}) {
    SCOPED_TRACE(c.channel);
    ZEMResetChannelsForTests();
    auto actor = Actor::Take(
        new ZEMCCP_Actor(static_cast<ZEMCCP_Actor::ZEMClipboardType>(c.channel), nullptr));
    actor->OpenClipboard();
    EXPECT_EQ(ZEMIsClipboardOpen(), c.clipboard);
    EXPECT_EQ(ZEMIsDragOpen(), c.drag);
    actor->SetClipboard(data.get(), format);
    EXPECT_EQ(actor->GetClipboardFormats().Size(), c.clipboard || c.drag ? 1 : 0);
    auto read = ZEMHandle<ZEMBaseUnknown>::Take(actor->GetClipboard(format));
    EXPECT_EQ(read.get(), c.clipboard || c.drag ? data.get() : nullptr);
    actor->CloseClipboard(2);
    // The sum is 0 only when both channels are closed.
    EXPECT_EQ(ZEMIsClipboardOpen() + ZEMIsDragOpen(), 0);
    EXPECT_EQ(ZEMGetLastDragCloseEffect(), c.drag ? 2u : 0u);
    // Closing keeps the data: the format stays listed on the channel that was written, and the
    // other one stays empty.
    EXPECT_EQ(ZEMGetClipboardFormats().Size(), c.clipboard ? 1 : 0);
    EXPECT_EQ(ZEMGetDragFormats().Size(), c.drag ? 1 : 0);
  }
  // The drop target's format is read from the drag channel whatever the actor's.
  ZEMSetLastDragDataFormat(13);
  EXPECT_EQ(Actor::Take(new ZEMCCP_Actor(ZEMCCP_Actor::Clipboard, nullptr))->GetLastDragDataFormat(), 13);
  ZEMResetChannelsForTests();
}

}  // namespace
