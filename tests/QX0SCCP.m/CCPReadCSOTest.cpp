// Reading the selection: what is kept (within the UI-active object, past
// publications, through a selection filter) and the box when nothing is.
#include "CCPTestSupport.h"
#include "ZEMCCPNotify.h"

namespace {

// The product is UI-active and owns the container holding a1, while b1 lies in an unrelated one.
// That gives the tests one object within the UI-active object and one outside it.
class CCPReadCSOTest : public CCPTest {
protected:
  CCPReadCSOTest() {
    body = NewContainer("TstBody");
    inside = NewContainer("TstProductBody");
    active = NewActive("TstProduct", inside);
    a1 = NewObject(inside, "a1");
    b1 = NewObject(body, "b1");
    MakeUIActive({active});
  }
  // Borrowed pointers; the base fixture keeps the objects until its destructor.
  ZEMContainer *body, *inside;
  TstActiveContainer* active;
  TstCCPObject *a1, *b1;
};

TEST_F(CCPReadCSOTest, KeepsOnlyWhatLiesWithinTheUIActiveObjectWhenAsked) {
  // The path leads through the active product, and its name is therefore TstProduct/a1.
  Path within = MakePath({active, a1});
  Path outside = MakePath({b1});
  Select({within.get(), outside.get()});

  Actor all = NewActor();
  // With 0 both elements are kept in selection order. With 1, below, b1 is left out, and no box
  // appears because something remains.
  ASSERT_EQ(all->ReadCSO(0), 1);
  EXPECT_EQ(Names(*all->GetObjectCSO()), (std::vector<std::string>{"TstProduct/a1", "b1"}));

  Actor activeOnly = NewActor();
  ASSERT_EQ(activeOnly->ReadCSO(1), 1);
  EXPECT_EQ(Names(*activeOnly->GetObjectCSO()), (std::vector<std::string>{"TstProduct/a1"}));
  EXPECT_EQ(ZEMCCP_Actor::IsInUIActiveObject(within.get(), Editor()), 1);
  EXPECT_EQ(ZEMCCP_Actor::IsInUIActiveObject(outside.get(), Editor()), 0);
  // A null element counts as outside.
  EXPECT_EQ(ZEMCCP_Actor::IsInUIActiveObject(nullptr, Editor()), 0);
  EXPECT_TRUE(Boxes().empty());
}

// A box is shown when there was a selection and none of it was kept.
TEST_F(CCPReadCSOTest, NothingKeptFromASelectionShowsTheNoElemBox) {
  Select({MakePath({b1}).get()});
  Actor actor = NewActor();
  EXPECT_EQ(actor->ReadCSO(1), 0);
  EXPECT_TRUE(actor->GetObjectCSO()->IsEmpty());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].name, "Copy");
  EXPECT_EQ(Boxes()[0].text, ZEMUStr("Element(s) not allowed."));
  EXPECT_EQ(Boxes()[0].style, ZEMCCPNotify::ErrorKind | ZEMCCPNotify::BaseStyle);

  // The catalogue's texts win over the English ones.
  ResetPlatformCaches();
  // The caches are reset before the catalogue is written, so the next box reads the new texts.
  // Copy gives the title and NoElem the text.
  WriteMsgCatalog("ZEMCCPNotify", "Copy = \"Copier\";\nNoElem = \"Elements interdits\";\n");
  EXPECT_EQ(NewActor()->ReadCSO(1), 0);
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[1].title, ZEMUStr("Copier"));
  EXPECT_EQ(Boxes()[1].text, ZEMUStr("Elements interdits"));
}

// With nothing selected there is nothing to refuse, so neither mode shows a box.
TEST_F(CCPReadCSOTest, AnEmptySelectionReadsNothingWithoutBox) {
  EXPECT_EQ(NewActor()->ReadCSO(1), 0);
  EXPECT_EQ(NewActor()->ReadCSO(0), 0);
  EXPECT_TRUE(Boxes().empty());
}

// The filter's list replaces the selection: b1 is selected and a1 comes out, even though a1 was
// never selected.
TEST_F(CCPReadCSOTest, TheUIActiveObjectsFilterDecidesAlone) {
  Select({MakePath({b1}).get()});
  active->filters = 1;
  active->filterObjects.Append(ZEMBaseUnknown_var(a1));
  Actor actor = NewActor();
  ASSERT_EQ(actor->ReadCSO(1), 1);
  EXPECT_EQ(active->actionSeen, "");
  EXPECT_EQ(Names(*actor->GetObjectCSO()), (std::vector<std::string>{"a1"}));

  // A failing filter keeps nothing.
  active->filterResult = E_FAIL;
  // The scripted filter still appends a1 before it fails, so the empty result shows that the
  // failure outweighs the list. The box appears in mode 0 too.
  Actor refused = NewActor();
  EXPECT_EQ(refused->ReadCSO(0), 0);
  EXPECT_TRUE(refused->GetObjectCSO()->IsEmpty());
  EXPECT_EQ(Boxes().size(), 1u);
}

// The path product/face ends in a PUBLISHING object, which is cut off to leave product. The path
// bare/face is dropped whole, because bare is a publication that cannot be cut and pasted.
TEST_F(CCPReadCSOTest, PublicationsLoseTheirPublishingLeafAndNeedACutAndPasteObject) {
  ZEMContainer* published = NewContainer("TstPublished");
  TstCCPObject* product = NewObject(published, "product", "TstProduct");
  product->publication = 1;
  TstCCPObject* face = NewObject(published, "face", "PUBLISHING");
  TstCCPObject* bare = NewObject(published, "bare", "TstProduct");
  bare->publication = 1;
  bare->cutAndPastable = 0;
  Path kept = MakePath({product, face});
  Path dropped = MakePath({bare, face});
  Select({kept.get(), dropped.get()});

  Actor actor = NewActor();
  ASSERT_EQ(actor->ReadCSO(0), 1);
  EXPECT_EQ(Names(*actor->GetObjectCSO()), (std::vector<std::string>{"product"}));
  // The selection's own paths stay as they were.
  EXPECT_EQ(NameOf(Selection()->GetElement(1)), "product/face");
  EXPECT_EQ(Selection()->GetSize(), 2);
}

// An actor without an editor can read before Initialization, and what it has read then decides the
// edited object.
TEST_F(CCPReadCSOTest, ReadBeforeInitializationWithoutEditorWorksOnAPrivateSelection) {
  ZEMContainer* other = NewContainer("TstOther");
  Select({MakePath({b1}).get(), MakePath({NewObject(other, "c1")}).get()});
  Actor actor = Actor::Take(new ZEMCCP_Actor(ZEMCCP_Actor::Clipboard, nullptr));
  EXPECT_EQ(actor->ReadCSO(1), 0);
  // Nothing lay within the UI-active object: the private selection is empty,
  // so Initialization falls back on the UI-active object's container.
  ASSERT_EQ(actor->Initialization(), 1);
  EXPECT_EQ(actor->GetEditedObject()->GetImpl(), inside);
  EXPECT_EQ(actor->GetCSO(), Selection());

  // This time b1 and c1 are both kept. They lie in two different containers, and the edited object
  // becomes the root of the document instead of the product's container.
  Actor reading = Actor::Take(new ZEMCCP_Actor(ZEMCCP_Actor::Clipboard, nullptr));
  ASSERT_EQ(reading->ReadCSO(0), 1);
  ASSERT_EQ(reading->Initialization(), 1);
  EXPECT_EQ(reading->GetEditedObject()->GetImpl(), root);
}

}  // namespace
