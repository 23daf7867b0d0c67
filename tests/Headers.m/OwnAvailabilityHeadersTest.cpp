// The headers that decide their availability themselves: the properties
// command (an editor), the contents command (its document's file), the
// macro commands (the journal mode, script security, VBA) and the
// technological-package command (its editor's UI-active object).
#include <memory>
#include <string>

#include "HeadersTestSupport.h"
#include "ZEMContainerDocument.h"
#include "ZEMEditPropertiesHeader.h"
#include "ZEMError.h"
#include "ZEMFileHeaderForZEMIA.h"
#include "ZEMFileInfo.h"
#include "ZEMFrameJournalHeader.h"
#include "ZEMFrmEditor.h"
#include "ZEMITPUIOwnerFinder.h"
#include "ZEMJournalMode.h"
#include "ZEMOmbClusterPublicService.h"
#include "ZEMPathElement.h"
#include "ZEMScriptSecurity.h"
#include "ZEMTechnologicalPackageCommandHeader.h"
#include "ZEMVBAApplicationBase.h"

namespace {

// A bare editor whose document and UI-active path the test chooses.
class TstEditor : public ZEMFrmEditor {
public:
  // Hands out the held document without giving up the handle, and null until a test sets one,
  // which is the "editor without document" case.
  ZEMDocument* GetDocument() override { return document.get(); }
  // Returned by reference, so a test edits the path in place and then dispatches the change event
  // itself to make a header look at it.
  ZEMPathElement& GetUIActiveObject() override { return path; }
  ZEMHandle<ZEMDocument> document;
  ZEMPathElement path;
};

// Owns the editors a test creates and puts the process-wide switches back at teardown. This
// destructor runs before those of the base fixtures, so headers still in the list are alive while
// the editors are deleted.
class OwnAvailabilityTest : public FrameTest {
protected:
  ~OwnAvailabilityTest() override {
    // The context must let go of the current editor before the loop deletes it, or it would keep a
    // dangling pointer.
    MakeCurrent(nullptr);
    for (TstEditor* editor : _editors) ZEMCommandDeletion(editor);
    // Journal mode, script security and VBA are static state that outlives the fixture; left
    // changed, they would alter what the next test's headers compute.
    ZEMJournalMode::SetMode(ZEMJournalMode::JournalOn);
    ZEMSetScriptSecurityActivated(0);
    ZEMVBAApplicationBase::SetVBAEnabled(0);
  }
  // The editor is registered for deletion at teardown but not made current, so a test can hold
  // several and switch between them.
  TstEditor* NewEditor() {
    auto* editor = new TstEditor();
    _editors.push_back(editor);
    return editor;
  }
  static void MakeCurrent(ZEMFrmEditor* editor) { ZEMFrmContext::GetContext()->SetEditor(editor); }
  static int Available(ZEMCommandHeader* header) { return header->GetAvailability(1); }

private:
  std::vector<TstEditor*> _editors;
};

// --- properties ---------------------------------------------------------------------

TEST_F(OwnAvailabilityTest, PropertiesNeedAnEditorWhenMadeOrCloned) {
  // The state argument is 1, yet 0 is expected: with no current editor the constructor overrides
  // the requested state.
  auto* without = new ZEMEditPropertiesHeader(ZEMString("OpenProperty"), ZEMString("ZEMIAApplicationFrame"),
                                              ZEMString("OpenProperty"), nullptr, 1);
  EXPECT_EQ(Available(without), 0) << "made while no editor exists";
  MakeCurrent(NewEditor());
  auto* with = new ZEMEditPropertiesHeader(ZEMString("OpenPropertyToo"), ZEMString("ZEMIAApplicationFrame"),
                                           ZEMString("OpenProperty"), nullptr, 1);
  EXPECT_EQ(Available(with), 1);
  ZEMCommandHeader* clone = with->Clone();
  EXPECT_EQ(Available(clone), 1) << "a clone with an editor keeps the state";
  // Losing the editor sends nothing to headers that already exist. The orphan is 0 because its own
  // creation looks at the context, while its source keeps the 1 it got earlier.
  MakeCurrent(nullptr);
  ZEMCommandHeader* orphan = with->Clone();
  EXPECT_EQ(Available(orphan), 0) << "a clone made without an editor";
  EXPECT_EQ(Available(with), 1) << "the source is left as it was";
}

// --- contents -----------------------------------------------------------------------

TEST_F(OwnAvailabilityTest, ContentsWaitForTheDocumentsFileWhenTheQuerySaysItIsNotIn) {
  struct Case {
    const char* what;
    bool editor;
    bool document;
    // Value registered for the document's path before the header exists: the rows use 1 and 2 for
    // a file still pending and 0 for nothing pending.
    int fileInfo;
    int docEvents;
    int availableAtOnce;
    int availableAfterEvent;
  };
  // In the third row the header starts at 0, subscribes and goes to 1 on the event. The fourth has
  // no document events to wait for, so it stays at 0 even after the dispatch. In the first two
  // rows the document exists but cannot be reached through the editor.
  const Case cases[] = {
      {"no editor", false, false, 1, 1, 0, 0},
      {"an editor without document", true, false, 1, 1, 0, 0},
      {"a file not in yet, with document events", true, true, 1, 1, 0, 1},
      {"a file not in yet, no document events", true, true, 2, 0, 0, 0},
      {"nothing pending on the file", true, true, 0, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new document for each row starts with no callbacks, so the counts below belong to this row
    // alone.
    ZEMHandle<ZEMContainerDocument> document = ZEMHandle<ZEMContainerDocument>::Take(new ZEMContainerDocument());
    document->SetStorageName(ZEMUnicodeString::FromUTF8("/tmp/zem-contents.model"));
    document->docEvents = c.docEvents;
    ZEMSetFileInfo("/tmp/zem-contents.model", c.fileInfo);
    TstEditor* editor = c.editor ? NewEditor() : nullptr;
    if (editor && c.document) editor->document = document.get();
    // File info, document and current editor must all be in place before the header is
    // constructed, since it decides there whether it is available or has to wait.
    MakeCurrent(editor);
    auto* header = new ZEMFileHeaderForZEMIA(ZEMString("Contents"), ZEMString("AC0FileContents"), ZEMString("ContentsCmd"));
    // Cloned while the document is still pending, so the clone has to subscribe for itself instead
    // of relying on its source.
    ZEMCommandHeader* clone = header->Clone();
    ZEMCallbackManager* events = document->GetCallbackManager();
    for (ZEMCommandHeader* h : {static_cast<ZEMCommandHeader*>(header), clone}) EXPECT_EQ(Available(h), c.availableAtOnce);
    // Two waiters, header and clone, are expected just where availability changes with the event:
    // the third row gives 1 && !0, so 2; the fifth gives 1 && !1, so 0.
    const int waiting = c.availableAfterEvent && !c.availableAtOnce ? 2 : 0;
    EXPECT_EQ(events->GetCallbackCount("ZEMDocLoaded"), waiting) << "the header and its clone wait";
    EXPECT_EQ(header->GetWaitedDocument() != nullptr, waiting != 0);
    // Dispatched in the rows without waiters as well, to show that their availability does not
    // move.
    events->DispatchCallbacks("ZEMDocLoaded", nullptr, document.get());
    for (ZEMCommandHeader* h : {static_cast<ZEMCommandHeader*>(header), clone})
      EXPECT_EQ(Available(h), c.availableAfterEvent);
    // Counts callbacks of all events, so a waiter must have removed its subscription once the
    // event reached it.
    EXPECT_EQ(events->GetCallbackCount(), 0) << "no callback left on the document";
    EXPECT_EQ(header->GetWaitedDocument(), nullptr);
    // File info is kept by path outside the document, and the same path serves all rows, so it is
    // reset before the next one.
    ZEMSetFileInfo("/tmp/zem-contents.model", 0);
    MakeCurrent(nullptr);
  }
}

// Covers a header that goes away while still waiting: its destruction has to withdraw the
// subscription that the event would otherwise have ended.
TEST_F(OwnAvailabilityTest, ContentsDestroyedBeforeTheEventLeaveNoCallback) {
  ZEMHandle<ZEMContainerDocument> document = ZEMHandle<ZEMContainerDocument>::Take(new ZEMContainerDocument());
  document->SetStorageName(ZEMUnicodeString::FromUTF8("/tmp/zem-early.model"));
  ZEMSetFileInfo("/tmp/zem-early.model", 1);
  TstEditor* editor = NewEditor();
  editor->document = document.get();
  MakeCurrent(editor);
  auto* header = new ZEMFileHeaderForZEMIA(ZEMString("Contents"), ZEMString("AC0FileContents"), ZEMString("ContentsCmd"));
  EXPECT_EQ(document->GetCallbackManager()->GetCallbackCount("ZEMDocLoaded"), 1);
  ZEMSetFileInfo("/tmp/zem-early.model", 0);
  MakeCurrent(nullptr);
  // The list must drop the header while it is still alive; the release then destroys it, which the
  // callback count confirms.
  Global()->Unsubscribe(header);
  header->Release();
  EXPECT_EQ(document->GetCallbackManager()->GetCallbackCount(), 0);
  // No assertion follows because the call itself is the check: a callback left behind would run on
  // a destroyed header.
  document->GetCallbackManager()->DispatchCallbacks("ZEMDocLoaded", nullptr, document.get());
}

// --- journal ------------------------------------------------------------------------

TEST_F(OwnAvailabilityTest, JournalHeadersFollowEveryModeWithScriptSecurityAndVBA) {
  struct Case {
    int kind;
    int mode;
    int security;
    int vba;
    int available;
  };
  std::vector<Case> cases;
  // Three modes, two security values and two VBA values make 12 combinations, and with four kinds
  // 48 cases. Kinds 0 to 2 disregard security and VBA.
  for (int mode : {0, 1, 2})
    for (int security : {0, 1})
      for (int vba : {0, 1}) {
        cases.push_back({0, mode, security, vba, 1});
        cases.push_back({1, mode, security, vba, mode != 1});
        cases.push_back({2, mode, security, vba, mode != 0});
        // Kind 3 needs all three conditions: mode 2 with security 0 and VBA 1 gives 1, while
        // turning security on or setting mode 0 gives 0.
        cases.push_back({3, mode, security, vba, !security && mode != 0 && vba});
      }
  // One header per kind lives through all the cases, so the results come from re-evaluation and
  // not from construction.
  ZEMFrameJournalHeader* headers[4];
  for (int kind = 0; kind < 4; ++kind)
    headers[kind] = new ZEMFrameJournalHeader(ZEMString("TstJournal" + std::to_string(kind)), ZEMString("ZEMAutoUI"),
                                              ZEMString("TstJournalCmd"), kind);
  // A callback id of 0 means that the header did not subscribe to mode changes.
  EXPECT_EQ(headers[0]->GetJournalCallback(), 0) << "kind 0 ignores the mode";
  for (int kind = 1; kind < 4; ++kind) EXPECT_NE(headers[kind]->GetJournalCallback(), 0);
  // Mode 1 at start: stop recording and the VBA editor are unavailable.
  EXPECT_EQ(Available(headers[1]), 0);
  EXPECT_EQ(Available(headers[2]), 1);
  EXPECT_EQ(Available(headers[3]), 0);
  for (const Case& c : cases) {
    // Security and VBA are set first because setting the mode is what makes the headers evaluate.
    // Sixteen cases in a row share a mode, so this relies on a notification even when the value is
    // unchanged.
    ZEMSetScriptSecurityActivated(c.security);
    ZEMVBAApplicationBase::SetVBAEnabled(c.vba);
    ZEMJournalMode::SetMode(static_cast<ZEMJournalMode::Mode>(c.mode));
    EXPECT_EQ(Available(headers[c.kind]), c.available)
        << "kind " << c.kind << " mode " << c.mode << " security " << c.security << " vba " << c.vba;
  }
  // A clone follows the mode too, with the kind of its source.
  ZEMCommandHeader* clone = headers[2]->Clone();
  EXPECT_EQ(dynamic_cast<ZEMFrameJournalHeader*>(clone)->GetJournalKind(), 2);
  // The clone was made under mode 2, where kind 2 is available, so turning to 0 here proves that
  // it has its own subscription.
  ZEMJournalMode::SetMode(ZEMJournalMode::JournalOff);
  EXPECT_EQ(Available(clone), 0);
}

TEST_F(OwnAvailabilityTest, AJournalHeaderHearsEachSetModeAndNothingOnceGone) {
  auto* header = new ZEMFrameJournalHeader(ZEMString("MacroOff"), ZEMString("ZEMAutoUI"),
                                           ZEMString("ZEMScriptStopRecordingCmd"), 1);
  EventRecorder recorder;
  // Listening starts after construction, so the evaluation made by the constructor is not part of
  // the count.
  recorder.Listen(header, ZEMCommandHeader::BecomeAvailableEvent());
  ZEMJournalMode::SetMode(ZEMJournalMode::JournalOff);
  ZEMJournalMode::SetMode(ZEMJournalMode::JournalOff);
  EXPECT_EQ(recorder.Count(ZEMCommandHeader::BecomeAvailableEvent()), 2) << "the same value twice, two evaluations";
  ZEMCallbackManager* journal = ZEMJournalMode::GetJournalMode();
  // The journal mode object is shared and may have other subscribers, hence a comparison with the
  // earlier count instead of with zero.
  const int before = journal->GetCallbackCount("ZEMJournalModeModeChangedEvt");
  Global()->Unsubscribe(header);
  header->Release();
  EXPECT_EQ(journal->GetCallbackCount("ZEMJournalModeModeChangedEvt"), before - 1);
  // Besides restoring the mode, this notifies once more after the header is gone, which would
  // reach a callback it had left behind.
  ZEMJournalMode::SetMode(ZEMJournalMode::JournalOn);
}

// --- technological package ------------------------------------------------------------

// An object of a document: it may answer the owner finder (with or without
// an owner, which accepts or refuses) and may be plugged into a cluster.
class TstElement : public virtual ZEMBaseUnknown, public ZEMITPUIOwnerFinder, public ZEMIOmbClusterPlug {
public:
  // Gives a fixed answer chosen at construction: nonzero refuses the creation, zero accepts it.
  class Owner : public ZEMITPUIOwner {
  public:
    explicit Owner(int refuses) : _refuses(refuses) {}
    int IsCreationRefused() override { return _refuses; }

  private:
    int _refuses;
  };
  // NoFinder means the interface is not answered at all, whereas FinderWithoutOwner answers it and
  // then returns null; the header treats the two differently.
  enum Finder { NoFinder, FinderWithoutOwner, OwnerAccepts, OwnerRefuses };
  TstElement(Finder finder, bool plugged) : finder(finder), plugged(plugged) {}
  // The class inherits both interfaces, so a plain cast would find them in any case. The two
  // fields decide what a query admits to, and whatever they hide falls through to the base, which
  // handles the rest.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (finder != NoFinder && ZEMAnswerInterfaces<ZEMITPUIOwnerFinder>(this, iid, out)) return S_OK;
    if (plugged && ZEMAnswerInterfaces<ZEMIOmbClusterPlug>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  // Makes a new owner on each successful call and keeps no pointer to it, so its reference passes
  // to the caller.
  ZEMITPUIOwner* FindOwner() override {
    if (finder == FinderWithoutOwner) return nullptr;
    return new Owner(finder == OwnerRefuses);
  }
  Finder finder;
  bool plugged;
};

TEST_F(OwnAvailabilityTest, TheTechnologicalPackageFollowsItsEditorsUIActiveObject) {
  struct Case {
    const char* what;
    TstElement::Finder finder;
    bool plugged;
    int available;
  };
  // A finder settles the matter by itself: rows two and three are plugged into a cluster and still
  // give 0. The cluster counts only when there is no finder, as the last two rows show.
  const Case cases[] = {
      {"the owner accepts", TstElement::OwnerAccepts, false, 1},
      {"the owner refuses", TstElement::OwnerRefuses, true, 0},
      {"a finder without owner", TstElement::FinderWithoutOwner, true, 0},
      {"no finder, plugged into a cluster", TstElement::NoFinder, true, 1},
      {"no finder, no cluster", TstElement::NoFinder, false, 0},
  };
  TstEditor* editor = NewEditor();
  // The editor has to be current before the header is made, because the constructor subscribes to
  // the editor it finds then.
  MakeCurrent(editor);
  auto* header = new ZEMTechnologicalPackageCommandHeader(ZEMString("ZEMAfrTechnologicalPackageHdr"),
                                                          ZEMString("ZEMTPUI"), ZEMString("ZEMTPUICreationCmd"),
                                                          nullptr, 1);
  EXPECT_NE(header->GetUIActiveCallback(), 0);
  EXPECT_EQ(Available(header), 0) << "nothing UI-active";
  ZEMCallbackManager* events = editor->GetCallbackManager();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken alone, this parent would make the header available, so the rows expecting 0 fail if
    // the wrong element is read.
    auto* top = new TstElement(TstElement::OwnerAccepts, true);  // only the leaf counts
    auto* leaf = new TstElement(c.finder, c.plugged);
    editor->path.Clear();
    editor->path.AddChildElement(top);
    editor->path.AddChildElement(leaf);
    // The path holds its own references, so the creation references are dropped here and clearing
    // the path lets both elements go.
    top->Release();
    leaf->Release();
    // Plants an error before the evaluation, so that the null check in the last row shows that it
    // was cleared, not that there had been none.
    ZEMError::SetLastError(new ZEMError(ZEMString("TstLeftOver"), 1));
    ZEMError::GetLastError()->Release();
    events->DispatchCallbacks(ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(), nullptr, editor);
    EXPECT_EQ(Available(header), c.available);
    ZEMCommandHeader* clone = header->Clone();
    EXPECT_EQ(Available(clone), c.available) << "a clone evaluates at once";
    if (c.finder == TstElement::NoFinder && !c.plugged) {
      EXPECT_EQ(ZEMError::GetLastError(), nullptr);
    }
  }
  ZEMError::ClearLastError();

  // Another editor current: the change of this editor's object is not
  // looked at; without an editor the header becomes unavailable.
  TstEditor* other = NewEditor();
  MakeCurrent(other);
  editor->path.Clear();
  events->DispatchCallbacks(ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(), nullptr, editor);
  EXPECT_EQ(Available(header), 0) << "unchanged";
  // The first editor's path now ends in an accepting element, but the event comes from the other
  // editor, so the header stays at 0. It turns to 1 once its own editor is current again and sends
  // the event.
  auto* accepted = new TstElement(TstElement::OwnerAccepts, false);
  editor->path.AddChildElement(accepted);
  accepted->Release();
  other->GetCallbackManager()->DispatchCallbacks(ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(), nullptr, other);
  EXPECT_EQ(Available(header), 0) << "another editor's change";
  MakeCurrent(editor);
  events->DispatchCallbacks(ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(), nullptr, editor);
  EXPECT_EQ(Available(header), 1);
  MakeCurrent(nullptr);
  // With no editor there is nothing to subscribe to, so the callback id stays 0 and the requested
  // state 1 is overridden.
  auto* orphan = new ZEMTechnologicalPackageCommandHeader(ZEMString("TstTPOrphan"), 1);
  EXPECT_EQ(orphan->GetUIActiveCallback(), 0);
  EXPECT_EQ(Available(orphan), 0) << "no editor";
  // Clones made in the loop may listen to this editor too, so the release is checked as a drop of
  // one.
  const int subscribed = events->GetCallbackCount(ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED());
  Global()->Unsubscribe(header);
  header->Release();
  EXPECT_EQ(events->GetCallbackCount(ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED()), subscribed - 1);
}

}  // namespace
