// The default site, 3D site and veto, and the edit and sub-menu adapters.
#include "UIActivationTestSupport.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommand.h"
#include "ZEMExtIContextualSubMenu.h"
#include "ZEMExtIEdit.h"
#include "ZEMExtIEditVeto.h"
#include "ZEMExtInPlace3DSite.h"
#include "ZEMExtInPlaceSite.h"
#include "ZEMExtInPlaceSiteVeto.h"
#include "ZEMMathTransformation.h"

namespace {

class SitesTest : public UIActivationTest {
protected:
  // Take adopts the reference from new without adding one, so no Release follows here.
  SitesTest() : site(ZEMHandle<ZEMExtInPlaceSite>::Take(new ZEMExtInPlaceSite())) {}
  ZEMHandle<ZEMExtInPlaceSite> site;
};

TEST_F(SitesTest, TheDefaultSiteGivesEachEditorBackItsOwnFormerUIActiveObject) {
  // The site works on the current editor. Before one exists the two UI calls answer 0, while the
  // three in-place calls below answer 1 regardless.
  EXPECT_EQ(site->OnUIActivate(), 0) << "no current editor";
  EXPECT_EQ(site->OnUIDeactivate(), 0);
  EXPECT_EQ(site->CanInPlaceActivate(), 1);
  EXPECT_EQ(site->OnInPlaceActivate(), 1);
  EXPECT_EQ(site->OnInPlaceDeactivate(), 1);
  ZEMFrmEditor* first = NewDocumentEditor("First");
  ZEMFrmEditor* second = NewDocumentEditor("Second");
  TstNode* a = Node("A", Activable());
  TstNode* b = Node("B", Activable());
  TstNode* c = Node("C", Activable());

  MakeCurrent(first);
  EXPECT_EQ(site->OnUIDeactivate(), 0) << "no record for the editor: nothing changes";
  // The site records the path the editor has when OnUIActivate runs, so doc/A must be set before
  // it and the deeper doc/A/C after it.
  first->SetUIActiveObject(*MakePath({first->GetDocument(), a}));
  EXPECT_EQ(site->OnUIActivate(), 1);
  first->SetUIActiveObject(*MakePath({first->GetDocument(), a, c}));
  MakeCurrent(second);
  second->SetUIActiveObject(*MakePath({second->GetDocument(), b}));
  EXPECT_EQ(site->OnUIActivate(), 1);
  second->SetUIActiveObject(*MakePath({second->GetDocument(), b, c}));
  // One record per editor: the second activation adds to the first instead of replacing it.
  EXPECT_EQ(site->GetRecordCount(), 2);

  MakeCurrent(first);
  // Only the current editor is restored, from doc/A/C to the recorded doc/A.
  EXPECT_EQ(site->OnUIDeactivate(), 1);
  EXPECT_EQ(NameOf(first->GetUIActiveObject()), "doc/A");
  EXPECT_EQ(NameOf(second->GetUIActiveObject()), "doc/B/C") << "the other editor's stays";
  EXPECT_EQ(site->GetRecordCount(), 2) << "the record stays";
}

TEST_F(SitesTest, AnEditorThatClosedLeavesNoRecordBehind) {
  ZEMFrmEditor* editor = NewDocumentEditor("Closing");
  MakeCurrent(editor);
  editor->SetUIActiveObject(*MakePath({editor->GetDocument(), Node("A", Activable())}));
  ASSERT_EQ(site->OnUIActivate(), 1);
  // The weak reference proves that the editor is really gone; were it still alive, an empty record
  // list would say nothing about its end.
  ZEMWeakRef<ZEMFrmEditor> closing(editor);
  editor->Close();
  Turn();
  ASSERT_FALSE(closing.Get());
  EXPECT_EQ(site->GetRecordCount(), 0);
  // A new editor may get the address of the closed one, so a record left under the old pointer
  // could pass for its own.
  ZEMFrmEditor* next = NewDocumentEditor("Next");
  MakeCurrent(next);
  EXPECT_EQ(site->OnUIDeactivate(), 0) << "a new editor never gets another's path";
  EXPECT_EQ(next->GetUIActiveObject().GetSize(), 0);
}

TEST(Site3DTest, TheModelMatrixIsTheParentsTimesTheLocalTransformation) {
  // A site placed by a translation of its own.
  class Moved : public ZEMExtInPlace3DSite {
  public:
    // Keeps the context it is given, so the test can check that the parent is handed over, and
    // answers with a rotation plus a shift of 1 along the first axis.
    HRESULT GetLocalTransfo(ZEMMathTransformation* matrix, ZEMBaseUnknown* context) override {
      seen = context;
      *matrix = ZEMMathTransformation({0, -1, 0, 1, 0, 0, 0, 0, 1}, {1, 0, 0});
      return S_OK;
    }
    ZEMBaseUnknown* seen = nullptr;
  };
  const ZEMMathTransformation translation({1, 0, 0, 0, 1, 0, 0, 0, 1}, {10, 20, 30});
  auto parent = ZEMHandle<ZEMExtInPlace3DSite>::Take(new ZEMExtInPlace3DSite());
  auto child = ZEMHandle<ZEMExtInPlace3DSite>::Take(new ZEMExtInPlace3DSite());
  auto moved = ZEMHandle<Moved>::Take(new Moved());
  // Filled with twos so that the identity read below must have been written by the call and can't
  // be a leftover.
  ZEMMathTransformation out({2, 2, 2, 2, 2, 2, 2, 2, 2}, {2, 2, 2});
  // A null matrix is answered with 1 rather than written to. The same 1 from GetLocalTransfo below
  // means that the default site has no transformation of its own.
  EXPECT_EQ(parent->GetModelMatrix(nullptr), 1);
  EXPECT_EQ(parent->GetModelMatrix(&out), S_OK);
  EXPECT_TRUE(out.IsIdentity()) << "identity at first";
  EXPECT_EQ(parent->GetLocalTransfo(&out, nullptr), 1);
  EXPECT_EQ(parent->CanDrawBoundingBox(nullptr), 1);
  EXPECT_EQ(child->ComputeModelMatrix(nullptr), 1);

  // The parent under a translation.
  class Translated : public ZEMExtInPlace3DSite {
  public:
    explicit Translated(const ZEMMathTransformation& t) : _t(t) {}
    HRESULT GetLocalTransfo(ZEMMathTransformation* matrix, ZEMBaseUnknown*) override {
      *matrix = _t;
      return S_OK;
    }
    ZEMMathTransformation _t;
  };
  auto top = ZEMHandle<Translated>::Take(new Translated(translation));
  // The top site is computed first, because the child and the moved site both build on its matrix.
  ASSERT_EQ(top->ComputeModelMatrix(parent.get()), S_OK);
  ASSERT_EQ(child->ComputeModelMatrix(top.get()), S_OK);
  child->GetModelMatrix(&out);
  EXPECT_EQ(out, translation) << "without a local transformation, the parent's";
  ASSERT_EQ(moved->ComputeModelMatrix(top.get()), S_OK);
  EXPECT_EQ(moved->seen, static_cast<ZEMBaseUnknown*>(top.get())) << "the parent as context";
  moved->GetModelMatrix(&out);
  // The parent's shift (10, 20, 30) plus the local (1, 0, 0) gives (11, 20, 30), and the rotation
  // stays as it was. Multiplied the other way round, the rotation would turn the parent's shift
  // too and give another result.
  EXPECT_EQ(out, ZEMMathTransformation({0, -1, 0, 1, 0, 0, 0, 0, 1}, {11, 20, 30}));
}

TEST(SiteVetoTest, TheDefaultVetoRefusesEveryActivation) {
  auto veto = ZEMHandle<ZEMExtInPlaceSiteVeto>::Take(new ZEMExtInPlaceSiteVeto());
  EXPECT_EQ(veto->CanInPlaceActivate(nullptr, nullptr), E_FAIL);
  // Asked through the base pointer, so the interface has to be found by a query and not by the
  // static type.
  EXPECT_TRUE(ZEMIInPlaceSiteVeto_var(static_cast<ZEMBaseUnknown*>(veto.get())));
}

// An edit adapter that counts its ends.
class TstEdit : public ZEMExtIEdit {
public:
  void Deactivate() override { ++ends; }
  int ends = 0;
};

TEST_F(SitesTest, AnEditCommandCancelledThenDeletedEndsTheEditionOnce) {
  ZEMFrmEditor* editor = NewDocumentEditor("Doc");
  MakeCurrent(editor);
  ZEMBaseUnknown* doc = editor->GetDocument();
  TstNode* a = Node("A", ActivableSite());
  TstNode* part = Node("P", Plain());
  // The active path reaches down to the plain part, while the UI-active object is A above it. The
  // difference makes a return to A visible.
  ASSERT_EQ(editor->SetActivePath(MakePath({doc, a, part}).get(), 1), S_OK);
  auto edit = ZEMHandle<TstEdit>::Take(new TstEdit());
  EXPECT_EQ(edit->Activate(nullptr), nullptr);
  EXPECT_EQ(edit->GetPanelItem(nullptr, ZEMString("x")), nullptr);
  EXPECT_EQ(edit->GetInPanelEditor(), nullptr);
  auto* command = new ZEMCommand(ZEMString("TstEditCommand"));
  // From here the edition counts as active, and whichever comes first, the command's cancellation
  // or its deletion, ends it.
  edit->DeactivateOnEnd(command);
  EXPECT_EQ(edit->IsActive(), 1);

  command->GetCallbackManager()->DispatchCallbacks(ZEMCommand::Cancel(), nullptr);
  EXPECT_EQ(edit->ends, 1);
  EXPECT_EQ(edit->IsActive(), 0);
  EXPECT_EQ(NameOf(editor->GetActivePath()), "doc/A") << "back to the UI-active object";
  // The active path is moved down again so that a second ending, which would take it back to
  // doc/A, would show.
  ASSERT_EQ(editor->SetActivePath(MakePath({doc, a, part}).get(), 1), S_OK);
  ZEMCommandDeletion(command);
  EXPECT_EQ(edit->ends, 1) << "the deletion after the cancellation finds no callback";
  EXPECT_EQ(NameOf(editor->GetActivePath()), "doc/A/P");

  // Without UI-activable object on the UI-active path the active path stays.
  ZEMFrmEditor* bare = NewDocumentEditor("Bare");
  MakeCurrent(bare);
  auto* second = new ZEMCommand(ZEMString("TstEditCommand"));
  // The same adapter serves a second command. This one is deleted without being cancelled, and
  // that alone ends the edition, bringing the count to 2.
  edit->DeactivateOnEnd(second);
  ZEMCommandDeletion(second);
  EXPECT_EQ(edit->ends, 2);
  EXPECT_EQ(edit->IsActive(), 0);
  EXPECT_EQ(bare->GetActivePath().GetSize(), 0);
}

TEST(EditVetoTest, EditingIsRefusedWithoutContext) {
  auto veto = ZEMHandle<ZEMExtIEditVeto>::Take(new ZEMExtIEditVeto());
  // The case needs a process without a context, hence no fixture; the assertion stops the test if
  // one exists after all.
  ASSERT_EQ(ZEMFrmContext::GetContext(), nullptr);
  EXPECT_EQ(veto->CanEdit(nullptr), 0);
}

TEST_F(SitesTest, EditingIsAllowedExactlyWhileTheWorkshopGrantsEveryAvailability) {
  auto veto = ZEMHandle<ZEMExtIEditVeto>::Take(new ZEMExtIEditVeto());
  ZEMCmdWorkshop* global = ZEMCmdWorkshop::GetGlobal();
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(veto->CanEdit(nullptr), 1) << "the global workshop without a current one";
  Envelope()->SetCurrentWorkshop(ZEMString("TstWsEdit"));
  ZEMCmdWorkshop* workshop = ZEMFrmContext::GetContext()->GetWorkshop();
  ASSERT_NE(workshop, nullptr);
  EXPECT_EQ(veto->CanEdit(nullptr), 1);
  // A second argument of 1 withdraws the family and 0 grants it again.
  workshop->SetAvailabilityStatus(0x10, 1);
  EXPECT_EQ(veto->CanEdit(nullptr), 0) << "a withdrawn family";
  workshop->SetAvailabilityStatus(0x10, 0);
  EXPECT_EQ(workshop->GetAvailabilitiesStatus(), 0xFFFFFFFCu);
  EXPECT_EQ(veto->CanEdit(nullptr), 1);
  // The default 0xFFFFFFFC leaves the two lowest bits clear. Granting 0x1 sets one of them, and
  // editing is refused: the status must equal the default, not merely contain it.
  workshop->SetAvailabilityStatus(0x1, 0);
  EXPECT_EQ(veto->CanEdit(nullptr), 0) << "more than the default is no longer the default";
}

TEST(ContextualSubMenuTest, TheSubMenuIsTheOneADerivedInitBuiltAndGoesWithTheAdapter) {
  auto plain = ZEMHandle<ZEMExtIContextualSubMenu>::Take(new ZEMExtIContextualSubMenu());
  EXPECT_EQ(plain->GetContextualSubMenu(), nullptr) << "Init is never called by the adapter";

  class Built : public ZEMExtIContextualSubMenu {
  public:
    // Init is protected and the adapter doesn't call it, so the derived class has to start it
    // itself.
    void Build() { Init(); }

  protected:
    void Init() override { _subMenu = new ZEMCmdContainer(ZEMString("TstSubMenu"), ZEMCmdAccess::Dynamic); }
  };
  auto built = ZEMHandle<Built>::Take(new Built());
  built->Build();
  ASSERT_NE(built->GetContextualSubMenu(), nullptr);
  // A weak reference doesn't keep the menu alive, so its end after the Reset shows that the
  // adapter was the one holding it.
  ZEMWeakRef<ZEMCmdAccess> menu(built->GetContextualSubMenu());
  EXPECT_EQ(menu->GetName(), "TstSubMenu");
  built.Reset();
  EXPECT_FALSE(menu.Get());
}

}  // namespace
