// Dragging the selection: what the drag source offers and removes, what
// the drop target answers and pastes, the editor's own drop target for
// dragged command headers, and data dropped by another process.
#include "CCPTestSupport.h"
#include "ZEMApplicationDocument.h"
#include "ZEMCCPDropSource.h"
#include "ZEMCCPDropTarget.h"
#include "ZEMClipboard.h"
#include "ZEMCmdRep.h"
#include "ZEMCommandHeader.h"
#include "ZEMExtension.h"
#include "ZEMFrmDropSource.h"
#include "ZEMFrmDropTarget.h"
#include "ZEMIAfrDnDExternalText.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMTextData.h"

namespace {

constexpr unsigned long kCopy = 1, kMove = 2, kLink = 4, kCtrl = 8;

const ZEMFormat* F(const char* name) { return ZEMFormat::GetRegisteredFormat(name); }

// A UI-activable container whose filter answers per action (0 when not listed).
class TstDragActive : public TstActiveContainer {
public:
  explicit TstDragActive(ZEMContainer* inner) : TstActiveContainer("TstDragActive") { script.owner = inner; }
  HRESULT IsActionAllowed(const ZEMString& action, ZEMCSO*) override {
    auto it = answers.find(action.str());
    return it == answers.end() ? S_OK : it->second;
  }
  std::map<std::string, HRESULT> answers;
};

// A header that counts the starts of its command.
class TstCountingHeader : public ZEMCommandHeader {
public:
  using ZEMCommandHeader::StartCommand;
  explicit TstCountingHeader(const char* id)
      : ZEMCommandHeader(ZEMString(id), ZEMString("TstLib"), ZEMString("TstCom"), nullptr, 1) {}
  ZEMCommand* StartCommand() override {
    ++starts;
    return nullptr;
  }
  int starts = 0;
};

class CCPDragTest : public CCPTest {
protected:
  CCPDragTest() : application(new ZEMInteractiveApplication()) {
    ZEMInteractiveApplication::ResetDrag();
    ZEMSetLastDragDataFormat(0);
    ZEMCCP_Actor::SetCCPType(0);
    body = new TstPathContainer("TstBody");
    keptBody = ZEMHandle<ZEMContainer>::Take(body);
    body->script.keepsContents = 1;
    for (ZEMListPtrZEMFormat* formats : {&body->script.extractFormats, &body->script.pasteFormats,
                                         &body->script.removeFormats})
      formats->Append(F("TstDragFmt"));
    for (const char* name : {"a1", "a2"}) body->AddContent(ZEMBaseUnknown_var::Take(body->NewObject(name)).get());
    active = new TstDragActive(NewContainer("TstInner"));
    keptActive = ZEMHandle<TstDragActive>::Take(active);
    MakeUIActive({active});
    source = ZEMHandle<ZEMCCPDropSource>::Take(new ZEMCCPDropSource(Editor()));
    target = ZEMHandle<ZEMCCPDropTarget>::Take(new ZEMCCPDropTarget(Editor()));
  }
  ~CCPDragTest() override {
    source = nullptr;
    target = nullptr;
    body->ClearContents();
    // The filter's objects are paths through the active object itself.
    active->filterObjects.RemoveAll();
    ZEMInteractiveApplication::ResetDrag();
    ZEMCCP_Actor::SetCCPType(0);
    if (application.Get()) ZEMCommandDeletion(application.Get());
  }
  ZEMBaseUnknown* A(int i) { return body->GetContents()[i].get(); }
  // The path of object i, within the UI-active object or not.
  Path Inside(int i) { return MakePath({active, A(i)}); }
  Path Outside(int i) { return MakePath({body, A(i)}); }
  std::vector<std::string> Contents() const { return Names(body->GetContents()); }
  unsigned long DropOn(ZEMPathElement* path, unsigned long keyState = 0, unsigned long allowed = kCopy | kMove) {
    unsigned long effect = 99;
    target->DropOverRep(nullptr, keyState, path, allowed, effect);
    return effect;
  }

  ZEMWeakRef<ZEMInteractiveApplication> application;
  TstPathContainer* body;
  ZEMHandle<ZEMContainer> keptBody;
  TstDragActive* active;
  ZEMHandle<TstDragActive> keptActive;
  ZEMHandle<ZEMCCPDropSource> source;
  ZEMHandle<ZEMCCPDropTarget> target;
};

struct StartCase {
  const char* label;
  bool inside;
  int filter;  // 0 none; 1 refuses Delete, grants DragDropMove; 2 refuses Copy and DragDropCopy
  bool linkData;
  int allowed;  // effects offered, 0 when no drag starts
  unsigned long type;
};
[[maybe_unused]] void PrintTo(const StartCase& c, std::ostream* os) { *os << c.label; }
class CCPDragStartTest : public CCPDragTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(CCPDragStartTest, OffersCopyAndMoveAsTheSelectionAllows) {
  const StartCase& c = GetParam();
  if (c.filter) active->filters = 1;
  if (c.filter == 1) active->answers = {{"Delete", E_FAIL}, {"DragDropMove", 0x40100}};
  if (c.filter == 2) active->answers = {{"Copy", E_FAIL}, {"DragDropCopy", 1}};
  active->filterObjects.Append(ZEMBaseUnknown_var(Inside(1).get()));
  if (c.linkData) {
    ZEMOpenDrag();
    ZEMSetDrag(ZEMBaseUnknown_var::Take(new ZEMContainer()).get(), F("ZEMLink"));
    ZEMCloseDrag(0);
  }
  Select({(c.inside ? Inside(1) : Outside(1)).get()});
  source->StartDrag();
  EXPECT_EQ(ZEMInteractiveApplication::GetDragAllowedEffects(), c.allowed);
  EXPECT_EQ(source->IsDragged(), c.allowed ? 1 : 0);
  EXPECT_EQ(ZEMCCP_Actor::IsDragBegunInThisProcess(), c.allowed ? 1 : 0);
  EXPECT_EQ(ZEMCCP_Actor::GetCCPType(), c.type);
  source->CancelDrag();
  EXPECT_EQ(source->IsDragged(), 0);
  EXPECT_EQ(ZEMCCP_Actor::IsDragBegunInThisProcess(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CCPDragStartTest,
    ::testing::Values(StartCase{"OutsideTheUIActiveObjectCopyOnly", false, 0, false, kCopy, 0x11},
                      StartCase{"AllInsideCopyAndMove", true, 0, false, kCopy | kMove, 0x13},
                      StartCase{"LinkDataAddsLink", false, 0, true, kCopy | kLink, 0x11},
                      StartCase{"AFilterGrantingTheDragMove", true, 1, false, kCopy | kMove, 0x13},
                      StartCase{"AFilterRefusingTheCopy", true, 2, false, 0, 0x11}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.label); });

struct EndCase {
  const char* label;
  unsigned long effect;
  unsigned short taken;
  bool removed;
};
[[maybe_unused]] void PrintTo(const EndCase& c, std::ostream* os) { *os << c.label; }
class CCPDragEndTest : public CCPDragTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(CCPDragEndTest, AMoveTakenAsObjectsRemovesTheSourceAsTextItStays) {
  const EndCase& c = GetParam();
  Select({Inside(1).get()});
  source->StartDrag();
  ASSERT_EQ(source->IsDragged(), 1);
  ZEMSetLastDragDataFormat(c.taken);
  source->EndDrop(c.effect);
  const std::vector<std::string> expected = c.removed ? std::vector<std::string>{"a2"} : std::vector<std::string>{"a1", "a2"};
  EXPECT_EQ(Contents(), expected);
  EXPECT_EQ(source->IsDragged(), 0);
  EXPECT_TRUE(ZEMGetDragFormats().IsEmpty()) << "the drag channel is emptied";
}

INSTANTIATE_TEST_SUITE_P(
    Table, CCPDragEndTest,
    ::testing::Values(EndCase{"MoveAsObjects", kMove, ZEMCCPDropTarget::kObjectsFormatNumber, true},
                      EndCase{"MoveAsText", kMove, 1, false}, EndCase{"MoveAsUnicodeText", kMove, 13, false},
                      EndCase{"MoveInNoFormat", kMove, 0, false},
                      EndCase{"Copy", kCopy, ZEMCCPDropTarget::kObjectsFormatNumber, false}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.label); });

TEST_F(CCPDragTest, ADropOntoAnObjectPastesThereMovingUnlessCtrlIsHeld) {
  struct Case {
    unsigned long keyState;
    unsigned long effect;
    unsigned long type;
    std::vector<std::string> after;
  };
  const Case cases[] = {{kCtrl, kCopy, 0x11, {"a1", "a2", "Pasted1"}}, {0, kMove, 0x13, {"a2", "Pasted1", "Pasted2"}}};
  for (const Case& c : cases) {
    Select({Inside(1).get()});
    source->StartDrag();
    ASSERT_EQ(ZEMInteractiveApplication::GetDragAllowedEffects(), static_cast<int>(kCopy | kMove));
    Path onto = Inside(2);
    EXPECT_EQ(DropOn(onto.get(), c.keyState), c.effect);
    EXPECT_EQ(ZEMCCP_Actor::GetCCPType(), c.type);
    // The pasted object is selected.
    ASSERT_EQ(Selection()->GetSize(), 1);
    EXPECT_EQ(NameOf(Selection()->GetElement(1)), c.after.back());
    source->EndDrop(c.effect);
    EXPECT_EQ(Contents(), c.after) << c.keyState;
    EXPECT_EQ(target->FatalErrorIssued(), 0);
  }
}

TEST_F(CCPDragTest, TheFeedbackOverAnObjectFollowsTheUIActiveObjectAndCtrl) {
  Select({Inside(1).get()});
  source->StartDrag();
  struct Case {
    Path path;
    unsigned long keyState, allowed, effect;
  };
  const Case cases[] = {{Inside(2), 0, kCopy | kMove, kMove},  {Inside(2), kCtrl, kCopy | kMove, kCopy},
                        {Outside(2), 0, kCopy | kMove, kCopy}, {MakePath({active}), 0, kCopy | kMove, kMove},
                        {Inside(2), 0, kCopy, kCopy},          {Inside(2), 0, kMove, 0}};
  for (const Case& c : cases) {
    unsigned long effect = 99;
    target->DragOverRep(nullptr, c.keyState, c.path.get(), c.allowed, effect);
    EXPECT_EQ(effect, c.effect) << NameOf(c.path.get()) << " keys " << c.keyState;
  }
  // Over empty space the last object hovered decides.
  unsigned long effect = 99;
  target->DragOver(nullptr, 0, nullptr, kCopy | kMove, effect);
  EXPECT_EQ(effect, kMove);
  target->DragLeave(nullptr);
  target->DragOver(nullptr, 0, nullptr, kCopy | kMove, effect);
  EXPECT_EQ(effect, 0u);
  source->CancelDrag();
}

TEST_F(CCPDragTest, AFilterRefusingDeleteStillMovesWithTheDragMoveGrant) {
  active->filters = 1;
  active->answers = {{"Delete", E_FAIL}, {"DragDropMove", 0x40100}};
  active->filterObjects.Append(ZEMBaseUnknown_var(Inside(1).get()));
  Select({Inside(1).get()});
  source->StartDrag();
  EXPECT_EQ(ZEMInteractiveApplication::GetDragAllowedEffects(), static_cast<int>(kCopy | kMove));
  source->CancelDrag();
}

TEST_F(CCPDragTest, AFailedPasteOntoAnObjectIsToldOnceOverEmptySpaceNot) {
  Select({Inside(1).get()});
  source->StartDrag();
  body->script.raises.insert("Paste");
  EXPECT_EQ(DropOn(Inside(2).get()), 0u);
  EXPECT_EQ(target->FatalErrorIssued(), 1);
  EXPECT_EQ(target->FatalErrorIssued(), 0);

  unsigned long effect = 99;
  target->DragOverRep(nullptr, 0, Inside(2).get(), kCopy | kMove, effect);
  target->Drop(nullptr, 0, nullptr, kCopy | kMove, effect);
  EXPECT_EQ(effect, 0u);
  EXPECT_EQ(target->FatalErrorIssued(), 0);
  source->CancelDrag();
}

TEST_F(CCPDragTest, ADropOverEmptySpacePastesOnTheLastObjectHovered) {
  Select({Inside(1).get()});
  source->StartDrag();
  unsigned long effect = 99;
  target->DragOverRep(nullptr, 0, Inside(2).get(), kCopy | kMove, effect);
  target->Drop(nullptr, kCtrl, nullptr, kCopy | kMove, effect);
  EXPECT_EQ(effect, kCopy);
  EXPECT_EQ(target->GetHoveredPath(), nullptr);
  EXPECT_EQ(Contents(), (std::vector<std::string>{"a1", "a2", "Pasted1"}));
  source->EndDrop(effect);
}

// --- data another process drops ---------------------------------------------------

TEST_F(CCPDragTest, TextFromAnotherProcessIsReadBoundedAndAStorageNameIsNeverResolved) {
  body->script.pasteFormats.Append(F("CF_UNICODETEXT"));
  struct Case {
    std::u16string text;
    bool pasted;
  };
  const Case cases[] = {
      {u"a note", true},
      {u"ISTO:000001F4A7B63E90.ZEMPart", false},
      {std::u16string(kMaxImportedDragText + 1, u'x'), false},
  };
  for (const Case& c : cases) {
    const std::size_t before = Contents().size();
    ZEMInteractiveApplication::SetExternalDrag(ZEMString("CF_UNICODETEXT"), ZEMUnicodeString(c.text), kCopy);
    EXPECT_EQ(DropOn(Inside(2).get(), 0, kCopy), c.pasted ? kCopy : 0u);
    EXPECT_EQ(Contents().size(), before + (c.pasted ? 1 : 0));
    ZEMInteractiveApplication::ResetDrag();
  }
}

TEST(CCPDragChannelTest, TheImportRefusesWhatItMustNotRead) {
  ZEMResetChannelsForTests();
  EXPECT_EQ(ZEMImportDragText("CF_TEXT", ZEMUStr("closed")), E_FAIL) << "the channel is closed";
  ZEMOpenDrag();
  EXPECT_EQ(ZEMImportDragText(nullptr, ZEMUStr("x")), E_FAIL);
  EXPECT_EQ(ZEMImportDragText("CF_TEXT", ZEMUStr("ISTO:00000000DEADBEEF.model")), E_INVALIDARG);
  EXPECT_EQ(ZEMImportDragText("CF_TEXT", ZEMUnicodeString(std::u16string(kMaxImportedDragText, u'y'))), S_OK);
  ZEMCloseDrag(0);
  auto data = ZEMBaseUnknown_var::Take(ZEMGetDrag(F("CF_TEXT")));
  auto* text = dynamic_cast<ZEMTextData*>(data.get());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetText().GetLengthInChar(), kMaxImportedDragText);
  ZEMResetChannelsForTests();
}

// --- the editor's own drop target: dragged command headers -------------------------

class FrmDropTargetTest : public CCPTest {
protected:
  FrmDropTargetTest() {
    header = new TstCountingHeader("TstDraggedCmd");
    object = NewObject(NewContainer("TstBody"), "b1");
  }
  ~FrmDropTargetTest() override { ZEMInteractiveApplication::ResetDrag(); }
  static void DragText(const std::string& text, bool fromThisProcess = true) {
    if (!fromThisProcess) {
      ZEMInteractiveApplication::SetExternalDrag(ZEMString(ZEMCmdRep::CommandBindNativeFormat()),
                                                 ZEMUnicodeString::FromUTF8(text), kCopy);
      return;
    }
    ZEMInteractiveApplication::OpenDrag();
    ZEMInteractiveApplication::SetDragText(ZEMString(ZEMCmdRep::CommandBindNativeFormat()),
                                           ZEMUnicodeString::FromUTF8(text));
    ZEMInteractiveApplication::CloseDrag();
  }
  TstCountingHeader* header;
  TstCCPObject* object;
};

TEST_F(FrmDropTargetTest, EveryEditorHasItsOwnDragSourceAndDropTarget) {
  ASSERT_NE(Editor()->GetDropSource(), nullptr);
  ASSERT_NE(Editor()->GetDropTarget(), nullptr);
  EXPECT_EQ(Editor()->GetDropSource()->GetEditor(), Editor());
  EXPECT_EQ(Editor()->GetDropSource()->IsDragged(), 0);
  EXPECT_EQ(Editor()->GetDropTarget()->GetEditor(), Editor());
}

TEST_F(FrmDropTargetTest, ADraggedHeaderStartsOnlyWithThePrefixAndFromThisProcess) {
  struct Case {
    const char* text;
    bool fromThisProcess;
    unsigned long effect;
    int starts;
  };
  const Case cases[] = {{"ZEMCommandHeader:TstDraggedCmd", true, kCopy, 1},
                        {"ZEMCommandHeader:TstDraggedCmd", false, 0, 0},
                        {"TstDraggedCmd", true, 0, 0},
                        {"ZEMCommandHeader:NoSuchCmd", true, 0, 0},
                        {"ZEMCommandHeader:", true, 0, 0}};
  ZEMFrmDropTarget* target = Editor()->GetDropTarget();
  for (const Case& c : cases) {
    header->starts = 0;
    Select({});
    DragText(c.text, c.fromThisProcess);
    Path path = MakePath({object});
    unsigned long effect = 99;
    target->DragEnter(nullptr, 0, nullptr, kCopy, effect);
    EXPECT_EQ(effect, 0u);
    target->DragOverRep(nullptr, 0, path.get(), kCopy, effect);
    EXPECT_EQ(effect, c.effect) << c.text;
    target->DropOverRep(nullptr, 0, path.get(), kCopy, effect);
    EXPECT_EQ(effect, c.effect) << c.text;
    EXPECT_EQ(header->starts, c.starts) << c.text;
    EXPECT_EQ(Selection()->GetSize(), c.starts) << "the object dropped on is selected";
    EXPECT_EQ(target->GetHoveredPath(), nullptr);
    ZEMInteractiveApplication::ResetDrag();
  }
}

TEST_F(FrmDropTargetTest, AHeaderOverAnEditorNotCurrentSetsTheSharedFlagAndTheCCPTargetStaysPassive) {
  ZEMFrmEditor* first = Editor();
  auto ccp = ZEMHandle<ZEMCCPDropTarget>::Take(new ZEMCCPDropTarget(first));
  UseNewEditor();
  DragText("ZEMCommandHeader:TstDraggedCmd");
  Path path = MakePath({object});
  unsigned long effect = 99;
  ccp->DragOverRep(nullptr, 0, path.get(), kCopy | kMove, effect);
  EXPECT_EQ(ZEMFrmDropTarget::GetHeaderDragFlag(), 1);
  EXPECT_EQ(effect, 0u);
  EXPECT_EQ(ccp->GetDraggedHeader(), nullptr);
  ccp->DragLeave(nullptr);
  EXPECT_EQ(ZEMFrmDropTarget::GetHeaderDragFlag(), 0);
}

TEST_F(FrmDropTargetTest, ALeaveMakesTheNextEnterReadTheTextAgain) {
  ZEMFrmDropTarget* target = Editor()->GetDropTarget();
  Path path = MakePath({object});
  unsigned long effect = 99;
  DragText("plain text");
  target->DragOverRep(nullptr, 0, path.get(), kCopy, effect);
  EXPECT_EQ(effect, 0u);
  target->DragLeave(nullptr);
  DragText("ZEMCommandHeader:TstDraggedCmd");
  target->DragEnter(nullptr, 0, nullptr, kCopy, effect);
  target->DragOverRep(nullptr, 0, path.get(), kCopy, effect);
  EXPECT_EQ(effect, kCopy);
  target->DragLeave(nullptr);
}

TEST_F(FrmDropTargetTest, AClosedEditorsTargetForgetsItAndAdoptsTheCurrentOne) {
  ZEMFrmEditor* first = Editor();
  auto target = ZEMHandle<ZEMFrmDropTarget>::Take(new ZEMFrmDropTarget(first));
  auto dragSource = ZEMHandle<ZEMFrmDropSource>::Take(new ZEMFrmDropSource(first));
  first->Close();
  EXPECT_EQ(target->GetEditor(), nullptr);
  EXPECT_EQ(dragSource->GetEditor(), nullptr);
  UseNewEditor();
  Path path = MakePath({object});
  unsigned long effect = 99;
  target->DragOverRep(nullptr, 0, path.get(), kCopy, effect);
  EXPECT_EQ(target->GetEditor(), Editor());
  target->DragLeave(nullptr);
}

}  // namespace

// --- a text an external-text service accepts ---------------------------------------

namespace {

// The test service: it accepts every text.
class TstAcceptingService : public ZEMExtension, public ZEMIAfrDnDExternalText {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAfrDnDExternalText>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  HRESULT ExternalTextDraggedOver(const ZEMUnicodeString&) override { return 0; }
  HRESULT ExternalTextDropped(const ZEMUnicodeString&) override { return 0; }
  HRESULT SetModifiers(unsigned char&, unsigned char&, unsigned char&) override { return 0; }
  HRESULT SetPathElement(ZEMPathElement&) override { return 0; }
};
ZEMImplementExtension(TstAcceptingService, CodeExtension, ZEMExtension, AfrTest_AfrDnDExternalText,
                      "ApplicationFrameTests");
ZEMImplementTIE(ZEMIAfrDnDExternalText, AfrTest_AfrDnDExternalText, TstAcceptingService);

TEST_F(FrmDropTargetTest, AnAcceptedTextForcesCopyOnlyWhenTheCommandObjectIsAllThatIsDragged) {
  ZEMApplicationDocument::AllowTestServices(true);
  auto command = ZEMBaseUnknown_var::Take(new ZEMBaseUnknown());
  auto other = ZEMBaseUnknown_var::Take(new ZEMBaseUnknown());
  struct Case {
    const char* label;
    const char* service;  // the text's service
    ZEMBaseUnknown* inCommandFormat;
    ZEMBaseUnknown* inOtherFormat;
    unsigned long effect;
  };
  const Case cases[] = {
      {"the command object alone", "AfrTest", command.get(), nullptr, kCopy},
      {"the command object in another format too", "AfrTest", command.get(), command.get(), kCopy},
      {"another object in another format", "AfrTest", command.get(), other.get(), 0},
      {"no command object", "AfrTest", nullptr, other.get(), 0},
      {"nothing dragged as objects", "AfrTest", nullptr, nullptr, 0},
      {"a text no service accepts", "NoSuchService", command.get(), nullptr, 0},
  };
  ZEMFrmDropTarget* target = Editor()->GetDropTarget();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ZEMResetChannelsForTests();
    ZEMOpenDrag();
    if (c.inCommandFormat) ZEMSetDrag(c.inCommandFormat, F("ZEMCommandFormat"));
    if (c.inOtherFormat) ZEMSetDrag(c.inOtherFormat, F("TstOtherDragFmt"));
    ZEMCloseDrag(0);
    DragText(std::string(R"({"serviceId":")") + c.service + R"("})");
    unsigned long effect = 99;
    target->DragEnter(nullptr, 0, nullptr, kCopy, effect);
    target->DragOver(nullptr, 0, nullptr, kCopy, effect);
    EXPECT_EQ(effect, c.effect);
    target->DragLeave(nullptr);
    ZEMInteractiveApplication::ResetDrag();
  }
  ZEMResetChannelsForTests();
  ZEMApplicationDocument::AllowTestServices(false);
}

}  // namespace
