// Headers that decide their availability from the editing context: from the
// current selection (followed on every change), from the current editor or
// from its document (checked when made or cloned).
#include <functional>

#include "SelectionTestSupport.h"
#include "ZEMCommandHeaderForInsert.h"
#include "ZEMCommandHeaderForSave.h"
#include "ZEMCommandHeaderWithCSO.h"
#include "ZEMCommandHeaderWithCSOForSwapHideShow.h"
#include "ZEMCommandHeaderWithCSOSimple.h"
#include "ZEMCommandHeaderWithDocument.h"
#include "ZEMCommandHeaderWithEditor.h"
#include "ZEMIOleInsertion.h"

namespace {

// A document OLE objects can be inserted into.
class TstInsertableDocument : public ZEMDocument, public ZEMIOleInsertion {
public:
  // Offers the insertion interface first and leaves the rest to ZEMDocument. This answer is what
  // sets it apart from a plain document: ZEMCommandHeaderForInsert is expected to be available
  // with this one and unavailable with the other.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIOleInsertion>(this, iid, out)) return S_OK;
    return ZEMDocument::QueryInterface(iid, out);
  }
};

using Make = std::function<ZEMCommandHeader*(const char* id)>;
// Wraps the five-argument constructor so that different header classes fit in one table. The last
// argument declares the header available, so a 0 read from IsAvailable in these tests is the
// result of the class's own check and not of the declaration.
template <class Header>
Make Full() {
  return [](const char* id) -> ZEMCommandHeader* {
    return new Header(ZEMString(id), ZEMString("TstLib"), ZEMString("TstCmd"), nullptr, 1);
  };
}
// This class is made without the availability argument, so Full cannot build it.
Make SwapHideShow() {
  return [](const char* id) -> ZEMCommandHeader* {
    return new ZEMCommandHeaderWithCSOForSwapHideShow(ZEMString(id), ZEMString("TstLib"), ZEMString("TstCmd"), nullptr);
  };
}
Make Save() {
  return [](const char* id) -> ZEMCommandHeader* {
    return new ZEMCommandHeaderForSave(ZEMString(id), ZEMString("TstLib"), ZEMString("TstCmd"), nullptr);
  };
}

class SelectionHeadersTest : public SelectionPathsTest {
protected:
  // The current editor is cleared before the editors are deleted, so the context does not point at
  // one that is going away. The references are weak because a test may already have deleted its
  // editor, and such an entry is skipped. The event loop then runs while the base fixture, and
  // with it the frame, still exists, so that work queued by the deletions is finished first.
  ~SelectionHeadersTest() override {
    ZEMFrmContext::GetContext()->SetEditor(nullptr);
    for (ZEMWeakRef<ZEMFrmEditor>& editor : _own)
      if (editor.Get()) ZEMCommandDeletion(editor.Get());
    Turn();
  }
  // An editor of document (none: an editor with a selection and no document).
  ZEMFrmEditor* EditorOf(ZEMDocument* document) {
    Layout();
    auto* editor = new ZEMFrmEditor(document, nullptr);
    _own.emplace_back(editor);
    return editor;
  }
  std::vector<ZEMWeakRef<ZEMFrmEditor>> _own;
};

TEST_F(SelectionHeadersTest, SelectionDependentHeadersFollowEachChangeNotification) {
  // The numbers are the availability expected at successive steps: no editor, empty selection, one
  // object, two objects, emptied again. ZEMCommandHeaderWithCSOSimple reads 0, 0, 1, 0, 0 because
  // it wants exactly one object, while ZEMCommandHeaderWithCSO stays at 1 with two.
  struct Case {
    const char* name;
    Make make;
    int noEditor, empty, one, two, emptied;
  };
  const Case cases[] = {
      {"ZEMCommandHeaderWithCSO", Full<ZEMCommandHeaderWithCSO>(), 0, 0, 1, 1, 0},
      {"ZEMCommandHeaderWithCSOSimple", Full<ZEMCommandHeaderWithCSOSimple>(), 0, 0, 1, 0, 0},
      {"ZEMCommandHeaderWithCSOForSwapHideShow", SwapHideShow(), 1, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    MakeCurrent(nullptr);
    // Made while no editor is current, so it has no selection to bind to. The prefix gives it a
    // different id from the second header of the same class made below.
    ZEMCommandHeader* orphan = c.make((std::string("Orphan") + c.name).c_str());
    EXPECT_EQ(orphan->IsAvailable(), c.noEditor) << c.name << " made with no editor";
    ZEMFrmEditor* editor = EditorOf(nullptr);
    MakeCurrent(editor);
    ZEMCSO* selection = editor->GetCSO();
    ZEMCommandHeader* header = c.make(c.name);
    EXPECT_STREQ(header->IsA(), c.name);
    EXPECT_EQ(header->GetResourceFile(0), c.name);
    EXPECT_EQ(header->IsAvailable(), c.empty) << c.name << " with an empty selection";
    selection->AddElement(p.get());
    EXPECT_EQ(header->IsAvailable(), c.one) << c.name << " with one object";
    selection->AddElement(q.get());
    EXPECT_EQ(header->IsAvailable(), c.two) << c.name << " with two";
    selection->Empty();
    EXPECT_EQ(header->IsAvailable(), c.emptied) << c.name << " emptied";
    // One object is selected again, which would turn a bound ZEMCommandHeaderWithCSO from 0 to 1.
    // The orphan must keep its first value.
    selection->AddElement(r.get());
    EXPECT_EQ(orphan->IsAvailable(), c.noEditor) << c.name << ": made with no editor, it follows nothing";
    // Cloning the orphan rather than the bound header matters: the source has no selection to hand
    // over, so the clone's value must come from the editor that is current now.
    ZEMCommandHeader* clone = orphan->Clone();
    EXPECT_EQ(clone->IsAvailable(), c.one) << c.name << ": a clone binds to the current editor's selection";
    selection->Empty();
  }
}

TEST_F(SelectionHeadersTest, TheFirstAvailabilityIsTheClassOwnRule) {
  ZEMFrmEditor* editor = EditorOf(nullptr);
  MakeCurrent(editor);
  // Both objects are selected before a header exists. No change notification follows, so the
  // values read next are those worked out during construction.
  editor->GetCSO()->AddElement(p.get());
  editor->GetCSO()->AddElement(q.get());
  EXPECT_EQ(Full<ZEMCommandHeaderWithCSO>()("Two")->IsAvailable(), 1);
  EXPECT_EQ(Full<ZEMCommandHeaderWithCSOSimple>()("Single")->IsAvailable(), 0) << "exactly one from the start";
  editor->GetCSO()->RemoveElement(q.get());
  // The header is looked up by the id it was made with two lines above. Removing q leaves one
  // object, so the same header goes from 0 to 1 through the notification.
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString("Single"), 0)->IsAvailable(), 1);
}

TEST_F(SelectionHeadersTest, AnEditorWithoutSelectionLeavesTheDeclaredStateAndFollowsNothing) {
  ZEMFrmEditor* bare = NewEditor("Bare");
  ASSERT_EQ(bare->GetCSO(), nullptr);
  MakeCurrent(bare);
  // Declared available on purpose. With an empty selection this class would answer 0, and with no
  // editor at all it would too; an editor that has no selection is the case in which the declared
  // 1 stays.
  auto* header = new ZEMCommandHeaderWithCSO(ZEMString("Kept"), ZEMString("TstLib"), ZEMString("TstCmd"), nullptr, 1);
  EXPECT_EQ(header->IsAvailable(), 1) << "no check: the state it was made with";
  EXPECT_EQ(header->GetBoundCSO(), nullptr);
}

// A destroyed header leaves nothing subscribed on the selection, and the
// selection does not outlive its editor because of its headers.
TEST_F(SelectionHeadersTest, HeadersAndSelectionsGoTheirOwnWay) {
  ZEMFrmEditor* editor = EditorOf(nullptr);
  MakeCurrent(editor);
  ZEMCSO* selection = editor->GetCSO();
  // A list of its own takes the headers made next, so deleting it destroys them while the
  // selection lives on. The current list is reset before the delete so that it does not point at
  // freed memory.
  auto* list = new ZEMCommandHeaderList(1);
  ZEMCommandHeaderList::SetCurrentList(list);
  for (const Make& make : {Full<ZEMCommandHeaderWithCSO>(), Full<ZEMCommandHeaderWithCSOSimple>(), SwapHideShow()})
    make("Gone");
  ZEMCommandHeaderList::SetCurrentList(nullptr);
  delete list;
  selection->AddElement(p.get());  // would reach the destroyed headers
  EXPECT_EQ(selection->GetSize(), 1);

  ZEMCommandHeader* bound = Full<ZEMCommandHeaderWithCSO>()("Bound");
  // A weak reference can tell that the selection is gone without keeping it alive; the raw pointer
  // could not be examined after the deletion. The header bound just above is still there and must
  // not hold the selection either.
  ZEMWeakRef<ZEMCSO> gone(selection);
  // The editor must stop being current before it is deleted, and the loop must run before the
  // result is checked.
  MakeCurrent(nullptr);
  ZEMCommandDeletion(editor);
  Turn();
  EXPECT_EQ(gone.Get(), nullptr);
  EXPECT_EQ(static_cast<ZEMCommandHeaderWithCSO*>(bound)->GetBoundCSO(), nullptr);
  // The header was made with p selected, so 1 is the last state it worked out. Losing the
  // selection does not reset it to 0.
  EXPECT_EQ(bound->IsAvailable(), 1) << "keeps what it last saw";
}

TEST_F(SelectionHeadersTest, EditorAndDocumentHeadersAreCheckedWhenMadeOrCloned) {
  // The handles keep both documents alive for the whole test, as several editors and clones look
  // at them.
  auto plain = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
  auto insertable = ZEMHandle<ZEMDocument>::Take(new TstInsertableDocument());
  // The numbers are the availability expected with no editor, an editor without a document, a
  // plain document and one that accepts insertions. The requirements get stricter from row to row:
  // an editor is enough for the first, while ZEMCommandHeaderForInsert reads 0, 0, 0, 1.
  struct Case {
    const char* name;
    Make make;
    int noEditor, noDocument, document, insertion;
  };
  const Case cases[] = {
      {"ZEMCommandHeaderWithEditor", Full<ZEMCommandHeaderWithEditor>(), 0, 1, 1, 1},
      {"ZEMCommandHeaderWithDocument", Full<ZEMCommandHeaderWithDocument>(), 0, 0, 1, 1},
      {"ZEMCommandHeaderForSave", Save(), 0, 1, 1, 1},
      {"ZEMCommandHeaderForInsert", Full<ZEMCommandHeaderForInsert>(), 0, 0, 0, 1},
  };
  ZEMFrmEditor* withoutDocument = EditorOf(nullptr);
  ZEMFrmEditor* withDocument = EditorOf(plain.get());
  ZEMFrmEditor* withInsertion = EditorOf(insertable.get());
  for (const Case& c : cases) {
    MakeCurrent(nullptr);
    ZEMCommandHeader* global = c.make(c.name);
    EXPECT_STREQ(global->IsA(), c.name);
    EXPECT_EQ(global->GetResourceFile(0), c.name);
    // Index 0 gives the class's own name and index 1 that of ZEMCommandHeader.
    EXPECT_EQ(global->GetResourceFile(1), "ZEMCommandHeader");
    EXPECT_EQ(global->IsAvailable(), c.noEditor) << c.name << " made before any editor";
    const std::pair<ZEMFrmEditor*, int> editors[] = {
        {withoutDocument, c.noDocument}, {withDocument, c.document}, {withInsertion, c.insertion}};
    for (const auto& [editor, expected] : editors) {
      MakeCurrent(editor);
      // The same source is cloned in three editors. Its own 0 comes from the missing editor and is
      // not passed on: for ZEMCommandHeaderWithDocument the clones read 0, 1, 1. Compare the
      // header declared unavailable at the end, whose 0 does reach its clone.
      ZEMCommandHeader* clone = global->Clone();
      EXPECT_EQ(clone->IsAvailable(), expected) << c.name << " cloned in " << editor->GetName().str();
    }
    EXPECT_EQ(global->IsAvailable(), c.noEditor) << c.name << ": nothing re-checks it later";
  }
  // A declaration made unavailable stays so, whatever the editor offers.
  MakeCurrent(withInsertion);
  auto* withheld = new ZEMCommandHeaderWithEditor(ZEMString("Withheld"), ZEMString("TstLib"), ZEMString("TstCmd"),
                                                  nullptr, 0);
  EXPECT_EQ(withheld->IsAvailable(), 0);
  EXPECT_EQ(withheld->Clone()->IsAvailable(), 0);
}

}  // namespace
