// Camera sub-streams and the camera container's body: what is written is
// what is read back, old bodies still read, and a document's cameras go
// through its file.
#include "CameraContainerSupport.h"

namespace {

using Dir = ZEMMathDirection;
using Pt = ZEMMathPoint;
using Bytes = std::vector<unsigned char>;

// The box is optional and the flag in front of it decides whether it is present, so the length of
// a 2D sub-stream varies.
TEST(CameraStreamTest, TwoDSubStreamHoldsTheBoxOnlyWithAReframeFlag) {
  Held camera(new ZEMFrm2DCamera(Name("flat"), ZEMMathPoint2D(1.5, -2), 3));
  EXPECT_EQ(Written(camera.get()), Sub2D(1.5, -2, 3, 0));
  // Three doubles for origin and scale make 24 bytes, and the flag adds 4.
  EXPECT_EQ(Written(camera.get()).size(), 28u);
  Reframe(camera.get())->SetReframe(7);
  Reframe(camera.get())->Set2DBoundingBox(-1, 2, 0.5f, 4);
  EXPECT_EQ(Written(camera.get()), Sub2D(1.5, -2, 3, 7, {-1, 2, 0.5, 4}));

  Held read(new ZEMFrm2DCamera(Name("read")));
  const Bytes with = Sub2D(4, 5, 6, 7, {0.1, 0.2, 0.3, 0.4});
  // The box adds four doubles: 28 + 32 = 60.
  ASSERT_EQ(with.size(), 60u);
  EXPECT_EQ(read->ReadSubStream(with.data(), 60), S_OK);
  EXPECT_EQ(read->GetOrigin(), ZEMMathPoint2D(4, 5));
  EXPECT_EQ(read->GetScale(), 6);
  EXPECT_EQ(Reframe(read.get())->GetReframe(), 7);
  // The stream holds the box as doubles and the camera as floats, so 0.1 comes back as 0.1f.
  EXPECT_EQ(Box(read.get()), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));

  // Flag 0: 28 bytes, the box is not read and stays as it was.
  const Bytes without = Sub2D(1, 1, 1, 0, {9, 9, 9, 9});
  read->ReadFromStream(without.data(), 28);
  EXPECT_EQ(Reframe(read.get())->GetReframe(), 0);
  EXPECT_EQ(Box(read.get())[0], 0.1f);
}

// Reading brings direction and zenith to unit length one by one and does not correct the angle
// between them, so even a parallel pair is kept.
TEST(CameraStreamTest, ThreeDSubStreamIsNormalisedNotMadePerpendicular) {
  Held read(new ZEMFrm3DCamera(Name("read")));
  read->SetType(ZEMCylindricCamera);
  const Bytes sub = Sample3D(1);
  // Twelve doubles, for origin, direction, zenith, focus distance, angle and zoom, make 96 bytes,
  // and the reframe flag adds 4.
  ASSERT_EQ(sub.size(), 100u);
  EXPECT_EQ(read->ReadSubStream(sub.data(), 100), S_OK);
  EXPECT_EQ(read->GetOrigin(), Pt(1, 2, 3));
  EXPECT_EQ(read->GetDirection(), Dir(0, 0, -1));
  EXPECT_EQ(read->GetZenith(), Dir(0, 1, 0));
  EXPECT_EQ(read->GetFocusDistance(), 5);
  EXPECT_EQ(read->GetViewAngle(), 30);
  EXPECT_EQ(read->GetZoom(), 2);
  EXPECT_EQ(read->GetType(), ZEMCylindricCamera);  // not in the sub-stream
  EXPECT_EQ(Reframe(read.get())->GetReframe(), 1);

  // A direction of zero length cannot be normalised and becomes the X axis, while the zenith (0,
  // 0, 2) is shortened to (0, 0, 1).
  const Bytes odd = Sub3D({0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 1, 1});
  read->ReadFromStream(odd.data(), 100);
  EXPECT_EQ(read->GetDirection(), Dir(1, 0, 0));
  EXPECT_EQ(read->GetZenith(), Dir(0, 0, 1));
  // Direction (0, 3, 0) and zenith (0, 1, 0) both end up as (0, 1, 0).
  const Bytes parallel = Sub3D({0, 0, 0, 0, 3, 0, 0, 1, 0, 1, 1, 1});
  read->ReadFromStream(parallel.data(), 100);
  EXPECT_EQ(read->GetDirection(), read->GetZenith());

  // What WriteToStream writes reads back the same.
  Held source(new ZEMFrm3DCamera(Name("s"), Pt(7, 8, 9), Dir(1, 2, 2), Dir(0, 0, 1)));
  source->SetZoom(0.25);
  const Bytes written = Written(source.get());
  ASSERT_EQ(written.size(), 100u);
  read->ReadFromStream(written.data(), 100);
  EXPECT_EQ(read->GetOrigin(), Pt(7, 8, 9));
  // The direction (1, 2, 2) has length 3, which gives the thirds expected here.
  EXPECT_TRUE(Near(read->GetDirection(), Dir(1.0 / 3, 2.0 / 3, 2.0 / 3)));  // normalised on reading
  EXPECT_TRUE(Near(read->GetZenith(), source->GetZenith()));
  EXPECT_EQ(read->GetZoom(), 0.25);
  EXPECT_EQ(read->GetFocusDistance(), 4.2);
}

// Fields beyond the given length are read as zero and the result is S_FALSE. They do not keep the
// camera's earlier values.
TEST(CameraStreamTest, ShortSubStreamsReadAsZeros) {
  Held read(new ZEMFrm3DCamera(Name("read")));
  const Bytes sub = Sample3D();
  // 24 bytes hold just the three origin coordinates. The direction then reads as zero and so
  // becomes the X axis.
  EXPECT_EQ(read->ReadSubStream(sub.data(), 24), S_FALSE);
  EXPECT_EQ(read->GetOrigin(), Pt(1, 2, 3));
  EXPECT_EQ(read->GetDirection(), Dir(1, 0, 0));
  EXPECT_EQ(read->GetFocusDistance(), 0);
  EXPECT_EQ(read->GetZoom(), 0);
  Held flat(new ZEMFrm2DCamera(Name("flat"), ZEMMathPoint2D(5, 5), 5));
  // Null data with length 0 is accepted. The camera's origin and scale of 5 are overwritten with
  // zeros.
  EXPECT_EQ(flat->ReadSubStream(nullptr, 0), S_FALSE);
  EXPECT_EQ(flat->GetOrigin(), ZEMMathPoint2D(0, 0));
  EXPECT_EQ(flat->GetScale(), 0);
  // The missing flag was read as 0 as well, so writing gives the short form without a box.
  EXPECT_EQ(Written(flat.get()).size(), 28u);
}

TEST(CameraStreamTest, VersionOneBodiesGiveTheirCamerasAndDefault) {
  StoredDocument doc;
  ZEMFrmCameraContainerExt* ext = doc.Ext();
  ASSERT_NE(ext, nullptr);
  // A body is a 16-bit version, a 32-bit count with that many records, then a second count with
  // the default camera. The number in a record chooses the camera: 3 is 2D, 0 conic and 1
  // cylindric, while 4 is passed over.
  const Bytes body = Body()
                         .U16(1)
                         .U32(3)
                         .Record("skipped", 4, Sample3D())
                         .Record("plan", 3, Sub2D(1, 2, 3, 0))
                         .Record("side", 0, Sample3D())
                         .U32(1)
                         .Record("default", 1, Sample3D())
                         .bytes();
  EXPECT_EQ(ext->ParseCameraStream(body.data(), static_cast<unsigned int>(body.size())), S_OK);
  // The record passed over must still be stepped across by its full length, or plan and side would
  // be read from the wrong place.
  EXPECT_EQ(Names(ext->GetCameraList()), (std::vector<std::string>{"plan", "side"}));
  ZEMI3DCamera_var side(ext->GetCameraList()[2]);
  ASSERT_TRUE(side);
  EXPECT_EQ(side->GetType(), ZEMConicCamera);
  EXPECT_EQ(side->GetViewAngle(), 30);
  ZEMI3DCamera_var byDefault(ext->GetDefaultCamera());
  ASSERT_TRUE(byDefault);
  EXPECT_EQ(byDefault->GetName(), Name("default"));
  EXPECT_EQ(byDefault->GetType(), ZEMCylindricCamera);
  EXPECT_EQ(byDefault->GetOrigin(), Pt(1, 2, 3));
  EXPECT_EQ(byDefault->GetDirection(), Dir(0, 0, -1));
  EXPECT_EQ(byDefault->GetZenith(), Dir(0, 1, 0));
  EXPECT_EQ(byDefault->GetZoom(), 2);
  // The list and the default hold the only references.
  EXPECT_EQ(ext->GetCameraList()[1]->GetRefCount(), 1u);
  // One reference belongs to the container's default and one to the local handle.
  EXPECT_EQ(byDefault->GetRefCount(), 2u);

  // Version 2 or above clears default and list; trailing bytes are ignored.
  for (unsigned short version : {2, 9}) {
    const Bytes cleared = Body().U16(version).U32(1).Record("ignored", 3, Sub2D(0, 0, 1, 0)).U32(0).bytes();
    // In the first round this gives the list an entry, so clearing it has an effect to check. In
    // the second the default is already null and nothing is added.
    ext->AddCameraToList(ext->GetDefaultCamera());
    EXPECT_EQ(ext->ParseCameraStream(cleared.data(), static_cast<unsigned int>(cleared.size())), S_OK);
    EXPECT_EQ(ext->GetDefaultCamera(), nullptr);
    EXPECT_TRUE(ext->GetCameraList().IsEmpty());
  }
}

TEST(CameraStreamTest, SavedDocumentKeepsItsCamerasInOrder) {
  ScopedTempDir dir;
  const std::string path = dir / "views.model";
  {
    // The inner block ends the first document before the file is opened again, so the cameras
    // checked later can come from the file alone.
    StoredDocument doc;
    doc.Container();
    ZEMHandle<ZEMIPersistentCamera> cameras = doc.Cameras();
    ASSERT_TRUE(cameras);
    Held top(new ZEMFrm3DCamera(Name("Top"), Pt(0, 0, 10), Dir(0, 0, -1), Dir(0, 1, 0)));
    // The name holds a two-byte UTF-8 character, to show that names outside ASCII survive the
    // file.
    Held plan(new ZEMFrm2DCamera(Name("Plan \xC3\xA9"), ZEMMathPoint2D(3, 4), 2));
    Reframe(plan.get())->SetReframe(1);
    Reframe(plan.get())->Set2DBoundingBox(1, 2, 3, 4);
    Held home(new ZEMFrm3DCamera(Name("Home"), Pt(5, 5, 5), Dir(-1, -1, -1), Dir(0, 0, 1)));
    home->SetType(ZEMConicCamera);
    cameras->AddCameraToList(top.camera());
    cameras->AddCameraToList(plan.camera());
    cameras->SetDefaultCamera(home.camera(), 0);
    EXPECT_TRUE(doc.document->IsModified());
    ASSERT_EQ(doc.document->SaveAs(ZEMUnicodeString::FromUTF8(path), ZEMUnicodeString(), 0), S_OK);
    EXPECT_FALSE(doc.document->IsModified());
    // The container mirrors what it wrote.
    EXPECT_EQ(Names(doc.Ext()->GetCameraList()), (std::vector<std::string>{"Top", "Plan \xC3\xA9"}));
  }

  // Starts as a failure so that the S_OK below must have been set by Open.
  HRESULT hr = E_FAIL;
  ZEMHandle<ZEMOmbStoredDocument> opened = ZEMHandle<ZEMOmbStoredDocument>::Take(
      ZEMOmbStoredDocument::Open(ZEMUnicodeString::FromUTF8(path), &hr));
  ASSERT_TRUE(opened);
  EXPECT_EQ(hr, S_OK);
  // Filling the list from the file must not count as a change, although adding a named camera by
  // hand marks the document.
  EXPECT_FALSE(opened->IsModified());
  ZEMHandle<ZEMIPersistentCamera> cameras(static_cast<ZEMBaseUnknown*>(opened.get()));
  ASSERT_TRUE(cameras);
  const ZEMListPtrZEMICamera& list = cameras->GetCameraList();
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Top", "Plan \xC3\xA9"}));
  ZEMI3DCamera_var top(list[1]);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->GetOrigin(), Pt(0, 0, 10));
  EXPECT_EQ(top->GetDirection(), Dir(0, 0, -1));
  ZEMI2DCamera_var plan(list[2]);
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->GetOrigin(), ZEMMathPoint2D(3, 4));
  EXPECT_EQ(Reframe(plan.get())->GetReframe(), 1);
  // The box comes back because the reframe flag was set before saving. With flag 0 it would not
  // have been written.
  EXPECT_EQ(Box(plan.get()), (std::vector<float>{1, 2, 3, 4}));
  ZEMI3DCamera_var home(cameras->GetDefaultCamera());
  ASSERT_TRUE(home);
  EXPECT_EQ(home->GetName(), Name("Home"));
  // The projection is not part of the 3D sub-stream, so it has to come back through the number in
  // the camera's record.
  EXPECT_EQ(home->GetType(), ZEMConicCamera);
  EXPECT_EQ(home->GetOrigin(), Pt(5, 5, 5));
}

TEST(CameraStreamTest, WrittenBodyIsVersionOneRecords) {
  StoredDocument doc;
  ZEMHandle<ZEMIPersistentCamera> cameras = doc.Cameras();
  Held plan(new ZEMFrm2DCamera(Name("p"), ZEMMathPoint2D(1, 2), 3));
  cameras->AddCameraToList(plan.camera());
  Held home(new ZEMFrm3DCamera(Name("h")));
  cameras->SetDefaultCamera(home.camera(), 0);
  ZEMOmbOutputChannel out;
  EXPECT_EQ(doc.Ext()->SaveCameraStream(out, 0), 0);
  // The expected bytes spell out the layout the parser reads: 3 marks the 2D camera and 2 the
  // plain 3D one used as default.
  const Bytes expected = Body()
                             .U16(1)
                             .U32(1)
                             .Record("p", 3, Sub2D(1, 2, 3, 0))
                             .U32(1)
                             .Record("h", 2, Written(home.camera()))
                             .bytes();
  EXPECT_EQ(Bytes(out.GetBytes().begin(), out.GetBytes().end()), expected);

  // A container whose document has no camera list writes nothing.
  ZEMHandle<ZEMOmbStoredDocument> bare = ZEMHandle<ZEMOmbStoredDocument>::Take(new ZEMOmbStoredDocument("plain"));
  ZEMHandle<ZEMIStream2> stream(static_cast<ZEMBaseUnknown*>(bare->GetContainer("cameraContainer")));
  ASSERT_TRUE(stream);
  ZEMOmbOutputChannel nothing;
  // The result is 0 as for a full save, so the empty channel is what shows that not even a version
  // number was written.
  EXPECT_EQ(stream->Save(nothing, 0), 0);
  EXPECT_TRUE(nothing.GetBytes().empty());
  EXPECT_NE(stream->GetOmbProtectionAdress(), nullptr);
}

}  // namespace
