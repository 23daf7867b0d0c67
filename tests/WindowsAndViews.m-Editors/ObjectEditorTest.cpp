// The object editor: its document, through ZEMIDocumentEdit, is told when
// the editor becomes current or stops being current and makes its window.
#include <string>
#include <vector>

#include "EditorTestSupport.h"
#include "ZEMCmdContainer.h"
#include "ZEMFrmObjectEditor.h"
#include "ZEMIDocumentEdit.h"
#include "ZEMPathElement.h"

namespace {

// Records each call in order as a string, so a test can compare the whole sequence of what an
// editor asked of its document. The calls that would have to deliver something return null or
// leave their argument alone.
class TstEditedDocument : public ZEMDocument, public ZEMIDocumentEdit {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // The edit interface is answered here first and every other request goes on to the base class;
    // without this branch the object would look like a document that lacks the interface.
    if (ZEMAnswerInterfaces<ZEMIDocumentEdit>(this, iid, out)) return S_OK;
    return ZEMDocument::QueryInterface(iid, out);
  }
  void Activate() override { calls.push_back("Activate"); }
  void Deactivate() override { calls.push_back("Deactivate"); }
  ZEMFrmWindow* CreateDefaultWindow(ZEMFrmEditor* editor) override {
    // A missing editor is recorded under another text, so the later comparison with
    // "CreateDefaultWindow" also proves that the editor was passed along.
    calls.push_back(editor ? "CreateDefaultWindow" : "CreateDefaultWindow without editor");
    return nullptr;
  }
  void* MemoryDraw(unsigned short, int, int) override { return nullptr; }
  void GetActiveObjectPath(ZEMPathElement&) override {}
  std::vector<std::string> calls;
};
ZEMImplementClass(TstEditedDocument, Component, ZEMDocument, "Tests");

using ObjectEditorTest = EditorTest;

TEST_F(ObjectEditorTest, BecomingCurrentGoesThroughTheDocuments) {
  auto first = ZEMHandle<TstEditedDocument>::Take(new TstEditedDocument());
  auto second = ZEMHandle<TstEditedDocument>::Take(new TstEditedDocument());
  auto* a = new ZEMFrmObjectEditor(first.get());
  auto* b = new ZEMFrmObjectEditor(second.get());
  a->EditorActivate();
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), a);
  // Set to the document at the first activation, which is never a UI-active object itself.
  EXPECT_EQ(a->GetUIActiveObject().GetSize(), 0);
  // Nobody deactivates the first editor explicitly: this activation does it. The first document
  // therefore reads Activate, Deactivate, while the second has one Activate even after the
  // repeated call below.
  b->EditorActivate();
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), b);
  b->EditorActivate();
  EXPECT_EQ(first->calls, (std::vector<std::string>{"Activate", "Deactivate"}));
  EXPECT_EQ(second->calls, (std::vector<std::string>{"Activate"})) << "the current editor again: nothing";
  b->EditorDeactivate();
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), nullptr);

  // Show without window asks the document for one.
  a->Show();
  // Only the last entry is compared, because the list still holds the Activate and Deactivate from
  // the switch above.
  EXPECT_EQ(first->calls.back(), "CreateDefaultWindow");
  EXPECT_EQ(a->GetContextualMenu(), nullptr) << "no UI-active object has a menu here";
  ASSERT_NE(a->GetDefaultContextualMenu(), nullptr);
  EXPECT_EQ(a->GetDefaultContextualMenu()->GetName(), "EditorMenu");
  a->Close();
  b->Close();
  Idle();
}

// Being the current editor does not depend on the document's interface: the switch works both
// ways, and the calls that would be passed to the document yield null.
TEST_F(ObjectEditorTest, ADocumentWithoutTheInterfaceLeavesOnlyTheSwitch) {
  auto document = ZEMHandle<TstDocument>::Take(new TstDocument());
  auto* editor = new ZEMFrmObjectEditor(document.get());
  editor->EditorActivate();
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), editor);
  EXPECT_EQ(editor->CreateDefaultWindow(), nullptr);
  EXPECT_EQ(editor->MemoryDraw(1, 2, 3), nullptr);
  editor->EditorDeactivate();
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), nullptr);
  editor->Close();
  Idle();
}

}  // namespace
