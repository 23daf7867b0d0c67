// Camera lists: references held once per entry, the temporary list, the
// ready-made document list with its default camera fitted to the current
// viewer and its modification marks, and the container's listing.
#include "CameraContainerSupport.h"
#include "WindowsTestSupport.h"
#include "ZEM2DViewer.h"
#include "ZEM3DViewer.h"
#include "ZEMFrmPersistCameraImpl.h"
#include "ZEMFrmTemporaryCameraImpl.h"
#include "ZEMITemporaryCamera.h"
#include "ZEMObject.h"

namespace {

using CameraListTest = WindowsTest;

// Re-adding a listed camera moves its entry to the end instead of making a second one, and the
// list keeps a single reference for it. The counts below separate the two owners: one reference
// belongs to the local holder, one to the list.
TEST_F(CameraListTest, AddingTwiceKeepsOneEntryAtTheEndWithOneReference) {
  StoredDocument doc;
  ZEMFrmCameraContainerExt* list = doc.Ext();
  Held a(new ZEMFrm3DCamera(Name("a")));
  Held b(new ZEMFrm2DCamera(Name("b")));
  list->AddCameraToList(a.camera());
  list->AddCameraToList(b.camera());
  list->AddCameraToList(a.camera());
  list->AddCameraToList(nullptr);
  // Traced: a, then a b, then adding a again takes it out of the first place and puts it behind b.
  // The null addition leaves no entry.
  EXPECT_EQ(Names(list->GetCameraList()), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(a->GetRefCount(), 2u);
  list->RemoveCameraFromList(b.camera());
  list->RemoveCameraFromList(b.camera());  // not listed: nothing
  EXPECT_EQ(b->GetRefCount(), 1u);
  EXPECT_EQ(Names(list->GetCameraList()), (std::vector<std::string>{"a"}));

  // Re-adding a camera that only the list holds keeps it alive.
  auto* only = new ZEMFrm3DCamera(Name("only"));
  // The list takes its own reference here, so the Release that follows drops the creation
  // reference and leaves the list as sole owner.
  list->AddCameraToList(only);
  only->Release();
  // The weak reference lets the test ask whether the camera survived without touching it. If the
  // re-addition dropped the old reference before taking the new one, the count would pass through
  // zero and the camera would be destroyed.
  ZEMSysWeakRef alive(static_cast<ZEMBaseUnknown*>(only));
  // List indices start at 1: with a and only listed, [2] is the camera held by nothing but the
  // list.
  list->AddCameraToList(list->GetCameraList()[2]);
  ASSERT_TRUE(alive.IsAlive());
  EXPECT_EQ(Names(list->GetCameraList()), (std::vector<std::string>{"a", "only"}));
  EXPECT_EQ(only->GetRefCount(), 1u);

  // The list's creations are refused on the container.
  EXPECT_EQ(list->CreateCamera(5, a.camera()), nullptr);
  EXPECT_EQ(list->CreateCamera(a.camera()), nullptr);
  EXPECT_EQ(list->GetPositionMode(a.camera()), 0);
  EXPECT_EQ(list->GetCameraContainer(), nullptr);
  EXPECT_FALSE(list->CreateExternalCamera(nullptr, Name("x")));
  // The refused creations above must not leave entries behind, so a and only are still the whole
  // list.
  EXPECT_EQ(list->GetCameraList().Size(), 2);
}

// Entries a caller put into the list itself (a null, a camera twice with
// its two references) go at the next addition; adding several cameras at
// once leaves what adding them one by one leaves.
TEST_F(CameraListTest, AddingSeveralAtOnceIsAddingThemOneByOne) {
  // The three cameras are declared outside the loop below because both rounds use them, each with
  // a fresh document.
  Held a(new ZEMFrm3DCamera(Name("a")));
  Held b(new ZEMFrm3DCamera(Name("b")));
  Held c(new ZEMFrm2DCamera(Name("c")));
  auto fill = [&](ZEMFrmCameraContainerExt* list) {
    list->AddCameraToList(a.camera());
    list->AddCameraToList(b.camera());
    ZEMListPtrZEMICamera& entries = list->GetCameraList();
    // Appending to the list itself goes round AddCameraToList, so neither the null check nor the
    // reference counting applies. The extra AddRef on a pays for its second entry, leaving a, b,
    // null, a with two references for a.
    entries.Append(nullptr);
    a->AddRef();
    entries.Append(a.camera());
  };
  ZEMListPtrZEMICamera added;
  // The cast gives the null the same type as the other elements, without which the braced list has
  // no single type to deduce.
  for (ZEMICamera* camera : {c.camera(), b.camera(), static_cast<ZEMICamera*>(nullptr), c.camera()})
    added.Append(camera);
  std::vector<std::string> names[2];
  unsigned long refs[2][3];
  for (int atOnce = 0; atOnce < 2; ++atOnce) {
    StoredDocument doc;
    ZEMFrmCameraContainerExt* list = doc.Ext();
    // Counts are taken anew in each round, so the differences below measure what this document's
    // list holds and not what the local holders keep.
    const unsigned long before[3] = {a->GetRefCount(), b->GetRefCount(), c->GetRefCount()};
    fill(list);
    // Expected course of both ways: the null and the surplus a go, c is appended, b moves behind
    // c, the null is ignored, and c moves behind b. That ends as a, b, c.
    if (atOnce) list->AddCamerasToList(added);
    else
      for (ZEMICamera* camera : added) list->AddCameraToList(camera);
    names[atOnce] = Names(list->GetCameraList());
    refs[atOnce][0] = a->GetRefCount() - before[0];
    refs[atOnce][1] = b->GetRefCount() - before[1];
    refs[atOnce][2] = c->GetRefCount() - before[2];
  }
  EXPECT_EQ(names[0], (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(names[1], names[0]);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(refs[0][k], 1ul) << "one reference per entry, " << k;
    EXPECT_EQ(refs[1][k], refs[0][k]) << k;
  }
}

TEST_F(CameraListTest, TemporaryListOfADocumentType) {
  Held a(new ZEMFrm3DCamera(Name("a")));
  {
    ZEMHandle<ZEMOmbStoredDocument> part = ZEMHandle<ZEMOmbStoredDocument>::Take(new ZEMOmbStoredDocument("ZEMPart"));
    // Building a handle from the object asks it for the interface and leaves the handle empty if
    // it has none. The checks on part and other below rely on this.
    ZEMHandle<ZEMITemporaryCamera> temporary(static_cast<ZEMBaseUnknown*>(part.get()));
    ASSERT_TRUE(temporary);
    Held b(new ZEMFrm3DCamera(Name("b")));
    temporary->AddCameraToList(a.camera());
    temporary->AddCameraToList(b.camera());
    temporary->AddCameraToList(a.camera());
    EXPECT_EQ(Names(temporary->GetCameraList()), (std::vector<std::string>{"b", "a"}));
    temporary->RemoveCameraFromList(b.camera());
    EXPECT_EQ(b->GetRefCount(), 1u);
    // Two references for a although it was added twice: the local holder's and that of its one
    // entry.
    EXPECT_EQ(a->GetRefCount(), 2u);
    EXPECT_FALSE(ZEMHandle<ZEMIPersistentCamera>(static_cast<ZEMBaseUnknown*>(part.get())));
  }
  EXPECT_EQ(a->GetRefCount(), 1u);  // released with the document
  ZEMHandle<ZEMOmbStoredDocument> other = ZEMHandle<ZEMOmbStoredDocument>::Take(new ZEMOmbStoredDocument("other"));
  EXPECT_FALSE(ZEMHandle<ZEMITemporaryCamera>(static_cast<ZEMBaseUnknown*>(other.get())));
}

// A camera whose name starts with a star can be added without marking the document, while an
// ordinary name marks it.
TEST_F(CameraListTest, DocumentListMarksTheDocumentModified) {
  StoredDocument doc;
  ZEMHandle<ZEMIPersistentCamera> cameras = doc.Cameras();
  ASSERT_TRUE(cameras);
  Held standard(new ZEMFrm3DCamera(Name("* front")));
  Held named(new ZEMFrm3DCamera(Name("front")));
  cameras->AddCameraToList(standard.camera());
  EXPECT_FALSE(doc.document->IsModified());
  cameras->AddCameraToList(named.camera());
  EXPECT_TRUE(doc.document->IsModified());
  // Read after two additions, of which just the second marked the document.
  EXPECT_EQ(doc.document->GetModificationTimer(), ZEMTime(1));

  // Removal marks it whether or not the camera was listed.
  doc.document->ClearModified();
  Held stranger(new ZEMFrm3DCamera(Name("stranger")));
  cameras->RemoveCameraFromList(stranger.camera());
  EXPECT_TRUE(doc.document->IsModified());
  EXPECT_EQ(Names(cameras->GetCameraList()), (std::vector<std::string>{"* front", "front"}));

  doc.document->ClearModified();
  // Given a camera, the document list hands the same one back and makes no copy. Since front
  // already stands last, the order checked below would be the same even if it were added again.
  EXPECT_EQ(cameras->CreateCamera(5, named.camera()), named.camera());
  EXPECT_EQ(cameras->CreateCamera(nullptr), nullptr);
  EXPECT_EQ(Names(cameras->GetCameraList()), (std::vector<std::string>{"* front", "front"}));
  // Deleting takes the camera out of the list and gives up the list's reference. The object itself
  // lives on through the local holder, so its count can still be read.
  cameras->DeleteCamera(standard.camera());
  EXPECT_EQ(Names(cameras->GetCameraList()), (std::vector<std::string>{"front"}));
  EXPECT_EQ(standard->GetRefCount(), 1u);
}

// Which default camera a document gets depends on the viewer that is current when its list starts,
// so each case sets the viewer first and then uses a new document.
TEST_F(CameraListTest, DefaultCameraFitsTheCurrentViewer) {
  // No window: a 3D camera looking at the model origin.
  {
    StoredDocument doc;
    ZEMI3DCamera_var camera(doc.Cameras()->GetDefaultCamera());
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->GetName(), Name("DefaultCamera3D"));
    EXPECT_EQ(camera->GetOrigin(), ZEMMathPoint(1, 1, 1));
    // From (1, 1, 1) towards the origin the sight runs along (-1, -1, -1). The zenith is (-1, -1,
    // 2) divided by the square root of 6, which is perpendicular to it: 0.408 + 0.408 - 0.816 = 0.
    EXPECT_TRUE(Near(camera->GetZenith(), ZEMMathDirection(-0.408248290463863, -0.408248290463863, 0.816496580927726)));
    EXPECT_EQ(camera->GetType(), ZEM3DCameraType);
    EXPECT_EQ(Reframe(camera.get())->GetReframe(), 1);
  }
  ZEMFrmWindow* window = OpenWindow("plan.model");
  ZEM2DViewer viewer2D;
  window->SetViewer(&viewer2D);
  {
    StoredDocument doc;
    ZEMI2DCamera_var camera(doc.Cameras()->GetDefaultCamera());
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->GetName(), Name("DefaultCamera2D"));
    EXPECT_EQ(camera->GetOrigin(), ZEMMathPoint2D(0, 0));
    EXPECT_EQ(camera->GetScale(), 1.0);
    EXPECT_EQ(Reframe(camera.get())->GetReframe(), 1);
    EXPECT_EQ(Box(camera.get()), (std::vector<float>{0, 1, 0, 1}));
  }
  ZEM3DViewer viewer3D;
  window->SetViewer(&viewer3D);
  // The temporary document lives to the end of the full expression, which is long enough for the
  // conversion to be tested.
  EXPECT_TRUE(ZEMI3DCamera_var(StoredDocument().Cameras()->GetDefaultCamera()));
  // Another kind of viewer: no default camera.
  ZEMViewer plain;
  window->SetViewer(&plain);
  EXPECT_EQ(StoredDocument().Cameras()->GetDefaultCamera(), nullptr);
  // The viewers are local objects and the window outlives them, so the last one is taken off
  // before it goes out of scope.
  window->SetViewer(nullptr);
}

// Setting a null default differs by moment: as the first call on a new document it leaves the
// ready-made camera in place, while on a started list it clears the default until someone asks for
// it.
TEST_F(CameraListTest, SetDefaultCameraFirstAndLater) {
  StoredDocument first;
  first.Cameras()->SetDefaultCamera(nullptr, 0);
  ASSERT_NE(first.Cameras()->GetDefaultCamera(), nullptr);  // the start made one

  StoredDocument later;
  ZEMHandle<ZEMIPersistentCamera> cameras = later.Cameras();
  // Besides checking for emptiness, this call makes sure that the SetDefaultCamera calls below
  // meet a list that has already started.
  EXPECT_TRUE(cameras->GetCameraList().IsEmpty());  // starts the list
  auto* persist = dynamic_cast<ZEMFrmPersistCameraImpl*>(cameras.get());
  ASSERT_NE(persist, nullptr);
  Held mine(new ZEMFrm3DCamera(Name("mine")));
  cameras->SetDefaultCamera(mine.camera(), 0);
  EXPECT_EQ(mine->GetRefCount(), 2u);
  cameras->SetDefaultCamera(nullptr, 0);
  EXPECT_EQ(mine->GetRefCount(), 1u);
  // The qualified call bypasses virtual dispatch and reads the base class's default, so it can
  // show null where the ordinary call on the next line makes a new camera.
  EXPECT_EQ(persist->ZEMExtIPersistentCamera::GetDefaultCamera(), nullptr);  // none until asked
  EXPECT_EQ(cameras->GetDefaultCamera()->GetName(), Name("DefaultCamera3D"));
  EXPECT_EQ(cameras->GetCameraContainer(), nullptr);
  EXPECT_EQ(cameras->GetPositionMode(mine.camera()), 0);
  EXPECT_EQ(ZEMFrmPersistCameraImpl::CreateItself()->Release(), 0u);
}

TEST_F(CameraListTest, ContainerListsItsOwnDocumentsCameras) {
  StoredDocument doc;
  Held a(new ZEMFrm3DCamera(Name("a")));
  Held b(new ZEMFrm2DCamera(Name("b")));
  doc.Cameras()->AddCameraToList(a.camera());
  doc.Cameras()->AddCameraToList(b.camera());
  ZEMHandle<ZEMIContainer> container(static_cast<ZEMBaseUnknown*>(doc.Container()));
  ASSERT_TRUE(container);
  const ZEMListValZEMBaseUnknown_var members = container->ListMembers("ZEMICamera");
  ASSERT_EQ(members.Size(), 2);
  EXPECT_TRUE(members[1]->IsEqual(a.get()));
  EXPECT_TRUE(members[2]->IsEqual(b.get()));
  // The listing for cameras brought the container up to date with its document once.
  EXPECT_EQ(doc.Container()->GetSynchronizeCount(), 1);
  EXPECT_TRUE(container->ListMembers("ZEMIOther").IsEmpty());
  ZEMListValZEMBaseUnknown_var given;
  // The returned 0 is not the number of members found: the list passed in receives both.
  EXPECT_EQ(container->ListMembers("ZEMICamera", given), 0);
  EXPECT_EQ(given.Size(), 2);

  // Another document current, or none: still this document's cameras.
  StoredDocument other;
  Layout();
  ZEMFrmEditor* editor = new ZEMFrmEditor(other.document.get());
  if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->SetEditor(editor);
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), editor);
  // The listing goes by the container's own document. Had it followed the current editor, it would
  // find the other document, which has no such cameras.
  EXPECT_EQ(container->ListMembers("ZEMICamera").Size(), 2);
  // The context lets go of the editor before its deletion is asked for, so it is not left pointing
  // at it.
  if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->SetEditor(nullptr);
  ZEMCommandDeletion(editor);
  Turn();

  // A container without a document lists nothing and writes nothing.
  ZEMHandle<ZEMObject> loose = ZEMHandle<ZEMObject>::Take(new ZEMObject("cameraContainer"));
  ZEMHandle<ZEMIContainer> looseContainer(loose.get());
  ASSERT_TRUE(looseContainer);
  EXPECT_TRUE(looseContainer->ListMembers("ZEMICamera").IsEmpty());
}

}  // namespace
