// Which container serves the operation: the one the selection shares by
// kind, the document's when it spans kinds (with one group per kind under
// delete type 1), the UI-active object's, or a selected container.
#include <functional>

#include "CCPTestSupport.h"
#include "ZEMContainerDocument.h"

namespace {

class CCPInitializationTest : public CCPTest {
protected:
  // Two objects share body, one sits in sketch and one directly in root, which is enough to build
  // selections of one kind, of two kinds, and of the document itself.
  CCPInitializationTest() {
    body = NewContainer("TstBody");
    sketch = NewContainer("TstSketch");
    a1 = NewObject(body, "a1");
    a2 = NewObject(body, "a2");
    b1 = NewObject(sketch, "b1");
    d1 = NewObject(root, "d1");
  }
  // "kind:element,element|..." for each container group.
  static std::string Groups(const ZEMCCP_Actor& actor) {
    // No groups at all gives an empty string, which is what the cases for a single container
    // expect.
    const auto* groups = actor.GetContainerGroups();
    if (!groups) return "";
    std::string text;
    for (const auto& group : *groups) {
      text += (text.empty() ? "" : "|") + std::string(group.container ? group.container->IsA() : "<none>") + ":";
      // The element list counts from 1 up to and including Size, and the comma starts with the
      // second element: a1 and a2 in body give "TstBody:a1,a2".
      for (int i = 1; i <= group.elements.Size(); ++i) text += (i > 1 ? "," : "") + NameOf(group.elements[i].get());
    }
    return text;
  }
  ZEMContainer *body, *sketch;
  TstCCPObject *a1, *a2, *b1, *d1;
};

TEST_F(CCPInitializationTest, ChoosesTheContainerThatServesTheSelection) {
  struct Case {
    const char* name;
    ZEMCCP_Actor::DeleteType type;
    const char* env;  // a switch set for the case, or null
    // Selects, makes UI-active, and answers the container expected (null: none).
    std::function<ZEMBaseUnknown*()> setup;
    const char* groups;
  };
  ZEMContainer* productBody = NewContainer("TstProductBody");
  // It is a separate object from root, so the comparison by pointer below can tell which of the
  // two was chosen even though their kinds match.
  ZEMContainer* sameKind = NewContainer("TstDocument");
  ZEMContainer* published = NewContainer("TstPublished");
  ZEMContainer* publishing = NewContainer("TstPublishing");
  TstCCPObject* product = NewObject(published, "product", "TstProduct");
  // This mark goes with the publication path cases: {product, face} is served by published, the
  // product's container, unless CCP_WO_TEST_PUBLISHING is set, when publishing, the face's own
  // container, is expected.
  product->publication = 1;
  TstCCPObject* face = NewObject(publishing, "face", "PUBLISHING");

  // The lambdas run only when the loop calls them, so each acts on that case's editor. For a1, b1,
  // a2 a container per kind gives "TstBody:a1,a2|TstSketch:b1": a2 joins the first group although
  // b1 was selected between them. With one container, or under CCP_OLD, the groups stay empty.
  const std::vector<Case> cases = {
      {"one kind", ZEMCCP_Actor::OneContainer, nullptr,
       [&] { Select({MakePath({a1}).get(), MakePath({a2}).get()}); return body; }, ""},
      {"two kinds, one container", ZEMCCP_Actor::OneContainer, nullptr,
       [&] { Select({MakePath({a1}).get(), MakePath({b1}).get(), MakePath({a2}).get()}); return root; }, ""},
      {"two kinds, a container per kind", ZEMCCP_Actor::ContainerPerKind, nullptr,
       [&] { Select({MakePath({a1}).get(), MakePath({b1}).get(), MakePath({a2}).get()}); return root; },
       "TstBody:a1,a2|TstSketch:b1"},
      {"CCP_OLD asks one container", ZEMCCP_Actor::ContainerPerKind, "CCP_OLD",
       [&] { Select({MakePath({a1}).get(), MakePath({b1}).get()}); return root; }, ""},
      {"empty selection, UI-active object", ZEMCCP_Actor::OneContainer, nullptr,
       [&] { MakeUIActive({NewActive("TstProduct", productBody)}); return productBody; }, ""},
      {"empty selection, CCP_WO_ACTIVE", ZEMCCP_Actor::OneContainer, "CCP_WO_ACTIVE",
       [&] { MakeUIActive({NewActive("TstProduct", productBody)}); return root; }, ""},
      {"selection in the document, UI-active container of its kind", ZEMCCP_Actor::OneContainer, nullptr,
       [&] { MakeUIActive({NewActive("TstProduct", sameKind)}); Select({MakePath({d1}).get()}); return sameKind; }, ""},
      {"selection in the document, UI-active container of another kind", ZEMCCP_Actor::OneContainer, nullptr,
       [&] { MakeUIActive({NewActive("TstProduct", productBody)}); Select({MakePath({d1}).get()}); return root; }, ""},
      {"a selected container", ZEMCCP_Actor::OneContainer, nullptr,
       [&] { Select({MakePath({d1, body}).get()}); return body; }, ""},
      {"a selected plain object", ZEMCCP_Actor::OneContainer, nullptr,
       [&] { Select({a1}); return body; }, ""},
      {"a publication path", ZEMCCP_Actor::OneContainer, nullptr,
       [&] { Select({MakePath({product, face}).get()}); return published; }, ""},
      {"a publication path, CCP_WO_TEST_PUBLISHING", ZEMCCP_Actor::OneContainer, "CCP_WO_TEST_PUBLISHING",
       [&] { Select({MakePath({product, face}).get()}); return publishing; }, ""},
      {"a container query that raises", ZEMCCP_Actor::OneContainer, nullptr,
       [&] { body->script.raises = {"GetContainer"}; Select({MakePath({a1}).get()}); return nullptr; }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's containers are shared by all cases, so a raise set up by one case must be
    // cleared before the next.
    body->script.raises.clear();
    // A new editor keeps the selection and the UI-active object of one case out of the next.
    UseNewEditor();
    // A case without a switch sets a name that no case uses, so one scoped variable serves both
    // kinds of case.
    ScopedEnv env(c.env ? c.env : "CCP_UNUSED_SWITCH", "1");
    // The reset has to come after the variable is set and before the actor is made, so that the
    // actor works with this case's switches.
    ZEMCCP_Actor::ResetSwitchesForTests();
    ZEMBaseUnknown* expected = c.setup();
    Actor actor = NewActor(c.type);
    const int answer = actor->Initialization();
    // A null expectation means the container query raised: Initialization answers 0, leaves no
    // edited object and marks a fatal error. The continue skips the checks below, which need an
    // edited object.
    if (!expected) {
      EXPECT_EQ(answer, 0);
      EXPECT_EQ(actor->GetEditedObject(), nullptr);
      EXPECT_EQ(actor->FatalErrorIssued(), 1);
      continue;
    }
    // These two are assertions because the lines after them dereference the edited object.
    ASSERT_EQ(answer, 1);
    ASSERT_NE(actor->GetEditedObject(), nullptr);
    EXPECT_EQ(actor->GetEditedObject()->GetImpl(), expected) << actor->GetEditedObject()->GetImpl()->IsA();
    EXPECT_EQ(Groups(*actor), c.groups);
    EXPECT_EQ(actor->GetCSO(), Selection());
    EXPECT_EQ(actor->FatalErrorIssued(), 0);
  }
  // Checked once after the loop, this covers the raising case too: its fatal error is flagged on
  // the actor without a message box.
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(CCPInitializationTest, WithoutEditorSelectionOrContainerFindsNothingAndSaysNothing) {
  // Something is selected before the editor is taken away, so the 0 is due to the missing editor
  // and not to an empty selection.
  Select({MakePath({a1}).get()});
  // No current editor.
  ZEMFrmContext::GetContext()->SetEditor(nullptr);
  EXPECT_EQ(NewActor()->Initialization(), 0);
  // An editor without selection, and one of a document without root container.
  auto* bare = new ZEMFrmEditor();
  EXPECT_EQ(NewActor(ZEMCCP_Actor::OneContainer, bare)->Initialization(), 0);
  ZEMCommandDeletion(bare);
  auto document = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
  auto* plain = new ZEMFrmEditor(document.get());
  // The selection is filled here so that the document's lack of a root container is the only thing
  // left to make Initialization fail.
  plain->GetCSO()->AddElement(MakePath({a1}).get());
  EXPECT_EQ(NewActor(ZEMCCP_Actor::OneContainer, plain)->Initialization(), 0);
  ZEMCommandDeletion(plain);
  Turn();
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(CCPInitializationTest, AnEditorOfADocumentUsesItsRootContainer) {
  auto document = ZEMHandle<ZEMContainerDocument>::Take(new ZEMContainerDocument("TstRoot"));
  auto* editor = new ZEMFrmEditor(document.get());
  ZEMFrmContext::GetContext()->SetEditor(editor);
  editor->GetCSO()->AddElement(MakePath({a1}).get(), 0);
  // With a1 and b1 the selection spans two kinds, which sends the choice to the document's
  // container. The result must be the root of this editor's document, not the fixture's root that
  // holds d1.
  editor->GetCSO()->AddElement(MakePath({b1}).get());
  Actor actor = NewActor(ZEMCCP_Actor::OneContainer, editor);
  ASSERT_EQ(actor->Initialization(), 1);
  EXPECT_EQ(actor->GetEditedObject()->GetImpl(), document->GetRoot());
  // The context lets go of the editor before it is deleted, so it is not left pointing at a dead
  // object.
  ZEMFrmContext::GetContext()->SetEditor(nullptr);
  ZEMCommandDeletion(editor);
  Turn();
}

}  // namespace
