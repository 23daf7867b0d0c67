// The end of an editor: events in order, the parent editor, the OLE
// document held by a container, the selector and the document's count.
#include <cstdint>
#include <string>
#include <vector>

#include "EditorTestSupport.h"
#include "ZEMDocument.h"
#include "ZEMOleDocument.h"
#include "ZEMSysOLEAddrValidate.h"

namespace {

using EditorCloseTest = EditorTest;

// One log listens for all three events, which is what lets the test check their order across two
// editors: the child's deactivation, the parent's activation, then the child's close end.
TEST_F(EditorCloseTest, ClosingTheCurrentEditorDeactivatesItActivatesItsParentThenEnds) {
  TstEditor* parent = NewTstEditor();
  ZEMFrmEditor* child = NewEditor(parent);
  std::vector<std::string> log;
  parent->log = &log;
  EventLog events;
  for (const char* name : {ZEMFrmEditor::EDITOR_ACTIVATED(), ZEMFrmEditor::EDITOR_DEACTIVATED(),
                           ZEMFrmEditor::EDITOR_CLOSE_ENDED()})
    events.Listen(Layout(), name);
  MakeCurrent(child);
  // Making the child current may have sent events of its own; clearing both lists leaves just
  // those of Close to compare.
  events.events.clear();
  events.senders.clear();
  ZEMWeakRef<ZEMFrmEditor> childRef(child);
  ZEMWeakRef<ZEMCommandSelector> selector(child->GetCommandSelector());

  EXPECT_EQ(child->Close(), 0);
  // Senders are compared as void*, so each editor is first converted to its ZEMEventSubscriber
  // base. With several bases, the address of that part can differ from the address of the editor
  // itself.
  void* asChild = static_cast<ZEMEventSubscriber*>(child);
  void* asParent = static_cast<ZEMEventSubscriber*>(parent);
  EXPECT_EQ(events.events, (std::vector<std::string>{ZEMFrmEditor::EDITOR_DEACTIVATED(),
                                                     ZEMFrmEditor::EDITOR_ACTIVATED(),
                                                     ZEMFrmEditor::EDITOR_CLOSE_ENDED()}));
  EXPECT_EQ(events.senders, (std::vector<void*>{asChild, asParent, asChild}));
  // This log was not cleared after MakeCurrent, so it also shows that making the child current did
  // not activate the parent.
  EXPECT_EQ(log, (std::vector<std::string>{"activate " + parent->GetName().str()}));
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), parent);
  EXPECT_EQ(child->GetClosingStatus(), 0);
  EXPECT_EQ(child->GetFather(), Global()) << "out of its selector until it goes";
  EXPECT_EQ(DocumentOf(child)->GetEditorCount(), 0);
  // The child is still read in the lines above, which is allowed because Close leaves the object
  // alive until the Turn below.
  ASSERT_TRUE(childRef.Get()) << "destroyed at the end of the turn, not during Close";
  Turn();
  EXPECT_FALSE(childRef.Get());
  EXPECT_FALSE(selector.Get());
}

TEST_F(EditorCloseTest, ClosingAnEditorThatIsNotCurrentSendsOnlyTheCloseEnd) {
  ZEMFrmEditor* current = NewEditor();
  ZEMFrmEditor* other = NewEditor();
  MakeCurrent(current);
  EventLog events;
  // The deactivation is listened for so that its absence can be checked.
  for (const char* name : {ZEMFrmEditor::EDITOR_DEACTIVATED(), ZEMFrmEditor::EDITOR_CLOSE_ENDED()})
    events.Listen(Layout(), name);
  other->Close();
  EXPECT_EQ(events.events, (std::vector<std::string>{ZEMFrmEditor::EDITOR_CLOSE_ENDED()}));
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), current);
  // The caller owns this list and deletes it at the end. Locate gives 0 for an editor that is not
  // in it.
  auto* list = ZEMFrmContext::GetActiveEditorList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Locate(other), 0) << "no longer among the open editors";
  EXPECT_NE(list->Locate(current), 0);
  delete list;
}

TEST_F(EditorCloseTest, AnOleDocumentHeldElsewhereKeepsTheEditorUntilItsLastRelease) {
  ZEMFrmEditor* editor = NewEditor();
  TstDocument* document = DocumentOf(editor);
  ZEMOleDocument* ole = editor->GetOleDocument();
  ASSERT_NE(ole, nullptr);
  // This extra reference stands for the container and is the one thing that delays the end of the
  // editor; the Release further down balances it.
  ole->AddRef();  // a container embeds the document
  ZEMWeakRef<ZEMFrmEditor> editorRef(editor);
  ZEMWeakRef<ZEMCommandSelector> selector(editor->GetCommandSelector());
  EventLog events;
  events.Listen(Layout(), ZEMFrmEditor::EDITOR_CLOSE_ENDED());

  editor->Close();
  EXPECT_EQ(events.Count(ZEMFrmEditor::EDITOR_CLOSE_ENDED()), 1);
  // The editor has already dropped its pointer, so from here on the test reaches the OLE document
  // through its own variable.
  EXPECT_EQ(editor->GetOleDocument(), nullptr);
  Idle();
  ASSERT_TRUE(editorRef.Get()) << "kept alive while the container holds the document";
  EXPECT_TRUE(selector.Get());
  // The document still counts the editor, whereas in the first test, with no outside holder, the
  // count is 0 as soon as Close returns.
  EXPECT_EQ(document->GetEditorCount(), 1);
  editor->Close();
  EXPECT_EQ(events.Count(ZEMFrmEditor::EDITOR_CLOSE_ENDED()), 1) << "a second close does nothing";

  // The container lets go: the close completes.
  ole->Release();
  // The count falls within the last Release, before the loop runs; the editor and its selector go
  // in the Idle that follows.
  EXPECT_EQ(document->GetEditorCount(), 0);
  Idle();
  EXPECT_FALSE(editorRef.Get());
  EXPECT_FALSE(selector.Get());
}

TEST_F(EditorCloseTest, WithoutOtherHolderTheOleDocumentGoesWithTheClose) {
  ZEMFrmEditor* editor = NewEditor();
  ZEMOleDocument* ole = editor->GetOleDocument();
  // Taken while this editor's OLE document exists, so its end shows as one object fewer. The
  // pointer ole is not used after Close.
  const int objects = ZEMOleDocument::GetObjectCount();
  ZEMWeakRef<ZEMFrmEditor> editorRef(editor);
  editor->AddWindow(nullptr);
  EXPECT_EQ(ole->GetWindowLockCount(), 1);
  editor->Close();
  EXPECT_EQ(ZEMOleDocument::GetObjectCount(), objects - 1);
  Idle();
  EXPECT_FALSE(editorRef.Get());
}

// Once a server has started (OLE mode on for the rest of the process), a
// window locks the OLE document; an editor let go without closing takes the
// lock off too, or the document would outlive it.
TEST_F(EditorCloseTest, AnEditorLetGoWithoutClosingLetsItsOleDocumentGoInEitherOleMode) {
  // The mode is shared by the whole process, so it is kept here and put back at the end for the
  // tests that follow.
  const int mode = ZEMOleDocument::IsOleActivated();
  for (int oleMode : {0, 1}) {
    SCOPED_TRACE("OLE mode " + std::to_string(oleMode));
    ZEMOleDocument::SetOleActivated(oleMode);
    ZEMFrmEditor* editor = NewEditor();
    // Counted anew in each round, after the editor has made its OLE document, so both rounds
    // expect the same difference of one.
    const int objects = ZEMOleDocument::GetObjectCount();
    editor->AddWindow(nullptr);
    ZEMCommandDeletion(editor);
    Idle();
    EXPECT_EQ(ZEMOleDocument::GetObjectCount(), objects - 1);
  }
  ZEMOleDocument::SetOleActivated(mode);
}

TEST_F(EditorCloseTest, AnEditorOfAContainerHoldsItUntilItGoes) {
  // Take adopts the first reference, so the container starts at 1; the editor adds its own to make
  // 2, and its end brings the count back to 1.
  auto container = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMBaseUnknown());
  auto* editor = new ZEMFrmEditor(container.get());
  EXPECT_EQ(editor->GetContainer(), container.get());
  EXPECT_EQ(editor->GetDocument(), nullptr);
  EXPECT_EQ(editor->GetOleDocument(), nullptr) << "no document, no OLE face";
  EXPECT_EQ(container->GetRefCount(), 2u);
  editor->Close();
  Idle();
  EXPECT_EQ(container->GetRefCount(), 1u);
}

TEST_F(EditorCloseTest, TheDefaultSelectorGoesBackToTheGlobalOne) {
  ZEMFrmEditor* editor = NewEditor();
  editor->GetCommandSelector()->SetSelectorMode(1);
  MakeCurrent(editor);
  // Asserted first, since the return to the global selector proves nothing unless the editor's own
  // selector had become the default.
  ASSERT_EQ(ZEMCommandSelector::GetDefaultCommandSelectorInstance(), editor->GetCommandSelector());
  editor->Close();
  EXPECT_EQ(ZEMCommandSelector::GetDefaultCommandSelectorInstance(), Global());
  // This editor was made without a parent, so no other editor becomes current in its place.
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), nullptr);
}

TEST_F(EditorCloseTest, SaveToStorageNamesTheStorageAndReportsWhatTheSaveAnswered) {
  ZEMFrmEditor* editor = NewEditor();
  TstDocument* document = DocumentOf(editor);
  // A made-up address, wanted for its value in the pseudo name; no storage object exists behind
  // it.
  auto* storage = reinterpret_cast<IStorage*>(static_cast<std::uintptr_t>(0xAB12));
  // The address is padded to the full width of a pointer: with 8 bytes, 16 digits, so twelve zeros
  // and then AB12; with 4 bytes, four zeros and AB12.
  const std::string expected = "ISTO:" + std::string(sizeof(void*) * 2 - 4, '0') + "AB12.TstDocument";
  EXPECT_EQ(editor->GetStoragePseudoName(storage).str(), expected);
  // The server declares the storage around the save.
  ZEMSysOLEAddrValidate(storage, 0);
  // Both answers are passed through unchanged, and the document is asked under the pseudo name
  // each time, also when its save fails.
  for (HRESULT answer : {S_OK, E_FAIL}) {
    document->saveResult = answer;
    EXPECT_EQ(editor->SaveToStorage(storage, 1), answer) << "a failed save is not reported as saved";
    ASSERT_FALSE(document->savedNames.empty());
    EXPECT_EQ(document->savedNames.back(), expected);
  }
  ZEMSysOLEAddrValidate(storage, 1);
  // The document would still answer E_FAIL from the last round, so the result alone cannot show a
  // refusal. The unchanged number of saves does: the document was never asked.
  const std::size_t saves = document->savedNames.size();
  EXPECT_EQ(editor->SaveToStorage(storage, 1), E_FAIL) << "an undeclared storage name is refused";
  EXPECT_EQ(document->savedNames.size(), saves);
  // An editor without a document; it is never closed, so the test deletes it directly.
  auto* bare = new ZEMFrmEditor();
  EXPECT_TRUE(FAILED(bare->SaveToStorage(storage, 0))) << "nothing to save";
  ZEMCommandDeletion(bare);
}

}  // namespace
