// Where the frame's boxes open: the frame's main window (the current
// editor's decorator, else the main document window) and the command father
// the frame's box bases choose there.
#include <functional>
#include <memory>

#include "FrameTestSupport.h"
#include "ZEMApplicationDocument.h"
#include "ZEMCommandSelector.h"
#include "ZEMDlgDecorator.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgStatusBar.h"
#include "ZEMDocument.h"
#include "ZEMFrmDialog.h"
#include "ZEMFrmFile.h"
#include "ZEMFrmNotify.h"
#include "ZEMHandle.h"
#include "ZEMInteractiveApplication.h"

namespace {

class FrameDialogsTest : public FrameTest {
protected:
  // Editors go before the main window, because their decorators hang under it. The event loop runs
  // after each stage so that pending deletions finish before the next begins.
  ~FrameDialogsTest() override {
    Context()->SetEditor(nullptr);
    // A test may have closed an editor itself, so one that is gone or already destroyed is left
    // alone.
    for (ZEMWeakRef<ZEMFrmEditor>& editor : _documentEditors)
      if (editor.Get() && !editor->IsDestroyed()) editor->Close();
    ZEMEventLoop::Get().RunUntilIdle();
    // The main window goes with its application.
    if (_application.Get()) ZEMCommandDeletion(_application.Get());
    ZEMEventLoop::Get().RunUntilIdle();
  }

  // The main document window on an application of its own, as the letter
  // makes it.
  ZEMApplicationDocument* MakeMainWindow() {
    // Only a weak reference is kept, since a test may end the application itself; the destructor
    // then finds nothing left to delete.
    _application = new ZEMInteractiveApplication(ZEMString("Test"));
    return new ZEMApplicationDocument(_application.Get(), Letter());
  }
  ZEMInteractiveApplication* Application() const { return _application.Get(); }
  // An editor of a new document: it has a command selector, and a
  // decorator under the main window when there is one.
  ZEMFrmEditor* NewDocumentEditor() {
    auto document = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
    auto* editor = new ZEMFrmEditor(document.get());
    // The handle keeps the document alive until the fixture goes, which is after its editor has
    // been closed.
    _documents.push_back(document);
    _documentEditors.emplace_back(editor);
    return editor;
  }

private:
  ZEMWeakRef<ZEMInteractiveApplication> _application;
  std::vector<ZEMHandle<ZEMDocument>> _documents;
  std::vector<ZEMWeakRef<ZEMFrmEditor>> _documentEditors;
};

TEST_F(FrameDialogsTest, TheMainWindowIsTheCurrentEditorsDecoratorElseTheMainDocumentWindow) {
  EXPECT_EQ(Letter()->GetMainWindow(), nullptr) << "neither a main window nor an editor";
  EXPECT_EQ(Envelope()->GetMainWindow(), nullptr);

  ZEMApplicationDocument* main = MakeMainWindow();
  // Made after the main window, because an editor gets its decorator only when there is a window
  // to put it under.
  ZEMFrmEditor* document = NewDocumentEditor();
  ZEMFrmEditor* bare = NewEditor();
  ASSERT_NE(document->GetDecorator(), nullptr);
  ASSERT_EQ(bare->GetDecorator(), nullptr);
  struct Case {
    const char* what;
    ZEMFrmEditor* current;
    ZEMDialog* expected;
  } cases[] = {
      {"no current editor", nullptr, main},
      {"an editor with a decorator", document, document->GetDecorator()},
      {"an editor without decorator", bare, main},
  };
  // The answer follows the current editor from call to call, and letter and envelope have to agree
  // on it.
  for (const Case& c : cases) {
    Context()->SetEditor(c.current);
    ASSERT_EQ(ZEMFrmEditor::GetCurrentEditor(), c.current) << c.what;
    EXPECT_EQ(Letter()->GetMainWindow(), c.expected) << c.what;
    EXPECT_EQ(Envelope()->GetMainWindow(), c.expected) << c.what;
  }
}

// Both box bases, made the same way.
using BoxMaker = std::function<ZEMDialog*(ZEMDialog* parent)>;
// Lets one set of cases run over the three box classes; the makers differ only in the class they
// construct.
const struct BoxKind {
  const char* name;
  const char* base;  // the toolkit's box it is
  BoxMaker make;
} kBoxKinds[] = {
    {"ZEMFrmDialog", "ZEMDlgDialog",
     [](ZEMDialog* parent) { return new ZEMFrmDialog(parent, ZEMString("TstBox"), 0); }},
    {"ZEMFrmNotify", "ZEMDlgNotify",
     [](ZEMDialog* parent) { return new ZEMFrmNotify(parent, ZEMString("TstBox"), 0); }},
    {"ZEMFrmFile", "ZEMDlgFile", [](ZEMDialog* parent) { return new ZEMFrmFile(parent, ZEMString("TstBox"), 0); }},
};

TEST_F(FrameDialogsTest, ABoxOpenedOverTheMainWindowHangsUnderTheCurrentEditorsSelector) {
  ZEMApplicationDocument* main = MakeMainWindow();
  ZEMFrmEditor* editor = NewDocumentEditor();
  ZEMFrmEditor* bare = NewEditor();
  ZEMDlgDecorator* decorator = editor->GetDecorator();
  ASSERT_NE(decorator, nullptr);
  ZEMCommandSelector* selector = editor->GetCommandSelector();
  ASSERT_NE(selector, nullptr);
  // A window without a parent that is neither the main document window nor a decorator.
  auto* other = new ZEMDlgDialog(nullptr, ZEMString("Other"));

  struct Case {
    const char* what;
    ZEMFrmEditor* current;
    ZEMDialog* parent;
    // The father is the current editor's selector only if the parent is the frame's main window at
    // that moment and the editor has a selector; otherwise it is the parent. In the third row the
    // decorator is the main window, so a box over the document window stays under that window.
    ZEMCommand* father;
  } cases[] = {
      {"over the current editor's decorator", editor, decorator, selector},
      {"over the main document window while no editor is current", nullptr, main, main},
      {"over the main document window while the decorator is the main window", editor, main, main},
      {"over another window", editor, other, other},
      {"over the main window, the current editor having no selector", bare, main, main},
  };
  for (const BoxKind& kind : kBoxKinds)
    for (const Case& c : cases) {
      Context()->SetEditor(c.current);
      ZEMDialog* box = kind.make(c.parent);
      // IsA gives the exact class, while IsAKindOf also accepts the toolkit class it derives from.
      EXPECT_STREQ(box->IsA(), kind.name);
      EXPECT_TRUE(box->IsAKindOf(kind.base)) << kind.name;
      EXPECT_EQ(box->GetParent(), c.parent) << kind.name << ", " << c.what;
      EXPECT_EQ(box->GetFather(), c.father) << kind.name << ", " << c.what;
      // Ended before the next case, so that no box is left hanging under a selector or window that
      // the next one uses.
      ZEMCommandDeletion(box);
    }
  ZEMCommandDeletion(other);
}

TEST_F(FrameDialogsTest, AnAttachedBoxKeepsItsFatherAndGoesWithTheEditor) {
  MakeMainWindow();
  ZEMFrmEditor* first = NewDocumentEditor();
  ZEMFrmEditor* second = NewDocumentEditor();
  std::vector<ZEMWeakRef<ZEMDialog>> boxes;
  for (const BoxKind& kind : kBoxKinds) {
    Context()->SetEditor(first);
    // Weak, because the editor's end is what should end the box; the test must not keep it alive.
    ZEMWeakRef<ZEMDialog> box(kind.make(first->GetDecorator()));
    // The father is chosen once, when the box is constructed, from the editor current at that
    // time. The checks after the two editor changes rely on this.
    ASSERT_EQ(box->GetFather(), first->GetCommandSelector()) << kind.name;
    Context()->SetEditor(second);
    EXPECT_EQ(box->GetFather(), first->GetCommandSelector()) << kind.name << ": a later editor change moves nothing";
    Context()->SetEditor(nullptr);
    boxes.push_back(box);
  }
  // Closing the editor ends the boxes it carries, once each.
  first->Close();
  ZEMEventLoop::Get().RunUntilIdle();
  // A box may be gone or merely marked as destroyed; both count as ended.
  for (const ZEMWeakRef<ZEMDialog>& box : boxes) EXPECT_TRUE(!box.Get() || box->IsDestroyed());
}

TEST_F(FrameDialogsTest, TheWindowPartsAreTheMainWindowsAndNeutralWithoutIt) {
  // Pairs the envelope's getter with the main window's own, so the same three parts can be checked
  // without a main window, with one, and while it closes.
  struct Part {
    const char* what;
    ZEMDialog* (*get)(ZEMApplicationFrame*);
    ZEMDialog* (*expected)(ZEMApplicationDocument*);
  } parts[] = {
      {"status bar", [](ZEMApplicationFrame* f) { return f->GetPermanentDialogArea(); },
       [](ZEMApplicationDocument* m) -> ZEMDialog* { return m->GetStatusBar(); }},
      {"viewer frame", [](ZEMApplicationFrame* f) -> ZEMDialog* { return f->GetViewerFrame(); },
       [](ZEMApplicationDocument* m) -> ZEMDialog* { return m->GetViewerFrame(); }},
      {"viewer", [](ZEMApplicationFrame* f) { return f->GetViewer(); },
       [](ZEMApplicationDocument* m) { return m->GetViewer(); }},
  };
  auto* viewer = new ZEMDlgDialog(nullptr, ZEMString("TstViewer"));
  // Without a main window the viewer is not remembered: the envelope still answers null and has to
  // be given the viewer again below.
  Envelope()->SetViewer(viewer);  // nowhere to go
  for (const Part& p : parts) EXPECT_EQ(p.get(Envelope()), nullptr) << p.what << " without main window";

  ZEMApplicationDocument* main = MakeMainWindow();
  Envelope()->SetViewer(viewer);
  EXPECT_EQ(main->GetViewer(), viewer);
  ASSERT_NE(main->GetStatusBar(), nullptr);
  ASSERT_NE(main->GetViewerFrame(), nullptr);
  for (const Part& p : parts) EXPECT_EQ(p.get(Envelope()), p.expected(main)) << p.what;
  // The window still exists here; the flag alone makes the getters answer null. It is set back at
  // once, since the clean-up below works on the live window.
  ZEMAfrMainWindowClosing = 1;
  for (const Part& p : parts) EXPECT_EQ(p.get(Envelope()), nullptr) << p.what << " while the main window closes";
  ZEMAfrMainWindowClosing = 0;
  // The main window lets go of the viewer before the test deletes it, so it is not left with a
  // pointer to a deleted dialog.
  main->SetViewer(nullptr);
  ZEMCommandDeletion(viewer);
}

TEST_F(FrameDialogsTest, TheMainWindowsEndLeavesTheEnvelopeAnsweringNeutralValues) {
  ZEMApplicationDocument* main = MakeMainWindow();
  ASSERT_EQ(Envelope()->GetApplicationDocument(), main);
  // Set while the main window lives, and read back after its end to show that the envelope keeps
  // the name itself.
  ASSERT_EQ(Envelope()->SetReleaseName(ZEMUnicodeString::FromUTF8("R25")), S_OK);
  // Deletes the application, and the main window goes with it; running the loop lets that finish
  // before the checks.
  ZEMCommandDeletion(Application());
  ZEMEventLoop::Get().RunUntilIdle();

  // Set by the window's end and not by this test.
  EXPECT_EQ(ZEMAfrMainWindowClosing, 1);
  EXPECT_EQ(Envelope()->GetApplicationDocument(), nullptr);
  EXPECT_EQ(Envelope()->GetMainWindow(), nullptr);
  // Drops earlier messages, so that an empty list proves the late one was refused.
  Envelope()->ClearMessages();
  Envelope()->SetMessage(4, ZEMUnicodeString::FromUTF8("late"));
  EXPECT_TRUE(Envelope()->GetMessages().empty()) << "no message once the main window is gone";
  ZEMUnicodeString release;
  Envelope()->GetReleaseName(release);
  EXPECT_EQ(release.ToUTF8(), "R25");
  // The envelope keeps the frame and still ends its letter (the fixture
  // releases it); the main window took only its own reference back.
  EXPECT_EQ(ZEMApplicationFrame::GetFrame(), Envelope());
  // The letter outlives the main window as well, so the fixture can still release the envelope in
  // the usual way.
  EXPECT_NE(l_ZEMApplicationFrame::GetFrame(), nullptr);
}

}  // namespace
