/*
 * Exercises the list that headers enter when they are constructed: lookup by identifier and by
 * position, growth, copying, and what happens to headers when a list goes. The tests share two
 * pieces of state, the frame's global list and the current list, and a new header joins whichever
 * list is current at that moment. A list must therefore be made current before the headers meant
 * for it are created. The later tests hang copies of the global list on an editor, one per
 * workshop, and follow lookups through the editor's UI-active object.
 */
#include <memory>
#include <set>
#include <string>

#include "HeadersTestSupport.h"
#include "ZEMUIActivateTestSupport.h"
#include "ZEMFrmEditor.h"
#include "ZEMHashFrmString.h"
#include "ZEMSysWeakRef.h"
#include "l_ZEMCmdHeader.h"

namespace {

class HeadersListTest : public HeadersTest {};

TEST_F(HeadersListTest, EmptyIdentifierAnswersNullWithoutMakingAList) {
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString(""), 1), nullptr);
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString(), 0), nullptr);
  // Holds only while nothing in this test has created a header or asked for the global list, since
  // either brings the list into being.
  EXPECT_EQ(ZEMFrmHeaderList, nullptr);
}

TEST_F(HeadersListTest, HeadersRegisterInTheFramesListAndAreFoundByIdentifier) {
  auto* open = new ZEMCommandHeader(ZEMString("FileOpen"), 1);
  auto* save = new ZEMCommandHeader(ZEMString("FileSave"), 1);
  // The first header created the list; no call here made one explicitly.
  ASSERT_NE(ZEMFrmHeaderList, nullptr);
  EXPECT_EQ(ZEMCommandHeaderList::GetCurrentList(), ZEMFrmHeaderList);
  EXPECT_EQ(Find("FileOpen"), open);
  EXPECT_EQ(Find("FileSave"), save);
  EXPECT_EQ(Find("FileClose"), nullptr);
  EXPECT_EQ(ZEMCommandHeader::GetHeaderCount(0), 2);
}

// Positions run from 1 to the number of headers. They follow the hash table, not the order of
// creation, so the test never says which header sits where.
TEST_F(HeadersListTest, IndexAccessFollowsTableOrderFromOne) {
  for (const char* id : {"A", "B", "C", "D"}) new ZEMCommandHeader(ZEMString(id), 1);
  ZEMCommandHeaderList* list = Global();
  EXPECT_EQ(list->GetHeader(0), nullptr);
  EXPECT_EQ(list->GetHeader(-3), nullptr);
  EXPECT_EQ(list->GetHeader(5), nullptr);
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(0), nullptr);
  // Four different pointers for positions 1 to 4 mean that no header is skipped or given twice.
  std::set<ZEMCommandHeader*> seen;
  for (int n = 1; n <= 4; ++n) {
    ZEMCommandHeader* header = list->GetHeader(n);
    ASSERT_NE(header, nullptr);
    seen.insert(header);
    int position = 0;
    // The way back: looking the header up by identifier and stored hash must report the very
    // position it was fetched from.
    EXPECT_EQ(list->GetHeaderFromKey(header->GetID(), header->GetStoredHash(), position), header);
    EXPECT_EQ(position, n);
  }
  EXPECT_EQ(seen.size(), 4u);
}

// The table grows when an insertion would fill its last bucket. With 400 buckets, 399 headers fit;
// the 400th makes it 500, and the 500th makes it 600, so the count stays below the size.
TEST_F(HeadersListTest, GrowsByOneHundredBucketsWhenFullAndFindsEveryHeader) {
  ZEMCommandHeaderList* list = Global();
  EXPECT_EQ(list->GetSize(), 400u);
  for (int n = 0; n < 399; ++n) new ZEMCommandHeader(ZEMString("Cmd" + std::to_string(n)), 1);
  EXPECT_EQ(list->GetSize(), 400u);
  new ZEMCommandHeader(ZEMString("Cmd399"), 1);
  EXPECT_EQ(list->GetSize(), 500u);
  for (int n = 400; n < 500; ++n) new ZEMCommandHeader(ZEMString("Cmd" + std::to_string(n)), 1);
  EXPECT_EQ(list->GetSize(), 600u);
  // Looking up all 500 after two growths shows that the headers were placed again for the new size
  // and not lost.
  for (int n = 0; n < 500; ++n) {
    ZEMCommandHeader* header = Find(("Cmd" + std::to_string(n)).c_str());
    ASSERT_NE(header, nullptr) << n;
    EXPECT_EQ(header->GetID(), ("Cmd" + std::to_string(n)).c_str());
  }
}

TEST_F(HeadersListTest, ACopyHoldsClonesAndItsDestructionLeavesTheSourceIntact) {
  auto* open = new ZEMCommandHeader(ZEMString("Open"), 1);
  new ZEMCommandHeader(ZEMString("Close"), 1);
  // Set before the copy, so the title can serve afterwards as proof that the shared texts
  // survived.
  open->SetTitle(ZEMUStr("Ouvrir"));
  // The clones have to enter the copy and not the global list, although construction registers a
  // header in the current one. The expectations below check both that and the return of the
  // previous current list.
  auto copy = std::make_unique<ZEMCommandHeaderList>(*Global(), 1);
  EXPECT_EQ(copy->GetCount(0), 2);
  ZEMCommandHeader* clone = copy->GetHeader(ZEMString("Open"), 0);
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone, open);
  EXPECT_EQ(clone->GetCmdLetterObject(), open->GetCmdLetterObject());
  EXPECT_EQ(ZEMCommandHeaderList::GetCurrentList(), ZEMFrmHeaderList) << "current again after the copy";
  EXPECT_EQ(Global()->GetCount(0), 2) << "clones registered in the copy only";

  copy.reset();
  EXPECT_EQ(Find("Open"), open);
  EXPECT_EQ(open->GetTitle(), ZEMUStr("Ouvrir"));
  // The clone has left the shared letter object, so only the source remains registered there; a
  // leftover entry would point to a destroyed header.
  EXPECT_EQ(open->GetCmdLetterObject()->GetHeaders().Size(), 1);
}

TEST_F(HeadersListTest, TheCurrentListTakesNewHeadersAndLookupsUntilItGoes) {
  auto* global = new ZEMCommandHeader(ZEMString("Everywhere"), 1);
  auto* own = new ZEMCommandHeaderList(1);
  ZEMCommandHeaderList::SetCurrentList(own);
  auto* local = new ZEMCommandHeader(ZEMString("Local"), 1);
  EXPECT_EQ(Find("Local"), local);
  EXPECT_EQ(Find("Everywhere"), nullptr) << "only the current list is searched";
  // Deleting the current list makes the frame's list current again. The list was created with 1
  // and takes its headers along, so local must not be used from here on.
  delete own;
  EXPECT_EQ(ZEMCommandHeaderList::GetCurrentList(), ZEMFrmHeaderList);
  EXPECT_EQ(Find("Everywhere"), global);
}

TEST_F(HeadersListTest, HeadersOfAListThatDoesNotDeleteThemOutliveIt) {
  // The 0 means that the list does not own its headers, so the test has to release the survivor
  // itself.
  auto* list = new ZEMCommandHeaderList(0);
  ZEMCommandHeaderList::SetCurrentList(list);
  auto* header = new ZEMCommandHeader(ZEMString("Survivor"), 1);
  ZEMCommandHeaderList::SetCurrentList(nullptr);
  delete list;
  EXPECT_EQ(header->GetID(), "Survivor");
  header->Release();  // leaves a list that is gone: must not touch it
}

class HeadersEditorListTest : public FrameTest {};

TEST_F(HeadersEditorListTest, AnEditorKeepsItsCopiesPerWorkshopAndDestroysThemWithItself) {
  new ZEMCommandHeader(ZEMString("Pad"), 1);
  new ZEMCommandHeader(ZEMString("Pocket"), 1);
  auto* editor = new ZEMFrmEditor();
  // The editor must be current before the list is copied, because a clone takes its editor at the
  // moment it is made.
  ZEMFrmContext::GetContext()->SetEditor(editor);
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), editor);

  auto* partList = new ZEMCommandHeaderList(*Global(), 1);
  // From here the editor owns the list: the test never deletes partList, and it goes with the
  // editor.
  editor->SetHeaderList(ZEMString("Part"), partList);
  EXPECT_EQ(editor->GetHeaderList(ZEMString("Part")), partList);
  EXPECT_EQ(editor->GetHeaderList(ZEMString("Drawing")), nullptr);
  ZEMCommandHeader* clone = partList->GetHeader(ZEMString("Pad"), 0);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetEditor(), editor) << "the editor current when the clone was made";
  // A weak reference can still be asked after the clone is destroyed, where the plain pointer
  // could not.
  ZEMWeakRef<ZEMCommandHeader> cloneRef(clone);

  // The context lets go of the editor first, so that no current editor is left pointing at a
  // deleted object.
  ZEMFrmContext::GetContext()->SetEditor(nullptr);
  ZEMCommandDeletion(editor);
  EXPECT_FALSE(cloneRef);
  EXPECT_EQ(Global()->GetCount(0), 2);
  EXPECT_NE(Find("Pad"), nullptr);
}

// The list of the workshop that the editor's UI-active object names, even
// when the editor is not the current one; without an editor, the current
// list; an editor whose UI-active path names no workshop has none.
TEST_F(HeadersEditorListTest, AnEditorsHeaderComesFromTheListOfItsUIActiveWorkshop) {
  // Replaces the real UI-active object with a path the test fills itself. It is returned by
  // reference, so elements added later are seen by the next lookup.
  struct Activated : ZEMFrmEditor {
    ZEMPathElement path;
    ZEMPathElement& GetUIActiveObject() override { return path; }
  };
  ZEMCommandHeader* pad = new ZEMCommandHeader(ZEMString("Pad"), 1);
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromNoCurrentList(ZEMString("Pad"), nullptr, 0), pad);
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromNoCurrentList(ZEMString("Pocket"), nullptr, 0), nullptr);
  auto* editor = new Activated();
  auto* partList = new ZEMCommandHeaderList(*Global(), 1);
  editor->SetHeaderList(ZEMString("Part"), partList);
  // With an editor given there is no fallback: the current list holds "Pad", yet the answer is
  // null.
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromNoCurrentList(ZEMString("Pad"), editor, 0), nullptr) << "nothing UI-active";
  auto* activable = new ZEMTstUIActivable("Part");
  editor->path.AddChildElement(activable);
  // Gives up the test's own reference; the path keeps the object alive, which is why its workshop
  // can still be changed below.
  activable->Release();
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromNoCurrentList(ZEMString("Pad"), editor, 0), partList->GetHeader(ZEMString("Pad"), 0));
  EXPECT_NE(partList->GetHeader(ZEMString("Pad"), 0), pad) << "the editor's copy";
  // The workshop name is read at each lookup, so renaming it is enough to lead away from the
  // "Part" list.
  activable->workshop = ZEMString("Drawing");
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromNoCurrentList(ZEMString("Pad"), editor, 0), nullptr) << "no list for it";
  ZEMCommandDeletion(editor);
}

TEST_F(HeadersEditorListTest, AnAliasFindsTheHeaderOfItsIdentifier) {
  // The key holds the real identifier and the value its alias. The alias adds a second way to the
  // header and does not replace the first.
  WriteRscCatalog("GlobalAlias", "ZEMAfrLongName.Header = \"Short\";\n");
  auto* header = new ZEMCommandHeader(ZEMString("ZEMAfrLongName"), 1);
  EXPECT_EQ(Find("Short"), header);
  EXPECT_EQ(Find("ZEMAfrLongName"), header);
}

}  // namespace
