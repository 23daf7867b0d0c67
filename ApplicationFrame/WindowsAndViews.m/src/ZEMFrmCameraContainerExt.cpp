/*
 * Saves a document's cameras into a byte body and restores them. Saving first copies the cameras
 * of the document's own ZEMIPersistentCamera into this container, then writes them; loading parses
 * the bytes into this container, then passes the cameras on to that holder. When the holder is
 * this very object, the copying is skipped both ways. A body is a version, a record count, the
 * records, a default-camera flag and, if it is nonzero, one more record.
 */
#include "ZEMFrmCameraContainerExt.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "ZEMDocument.h"
#include "ZEMFrm2DCamera.h"
#include "ZEMFrm3DCamera.h"
#include "ZEMFrmCameraFault.h"
#include "ZEMFrmStream.h"
#include "ZEMIPersistStorage.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMOmbAdapterProtectionForLegacy.h"
#include "ZEMOmbContainer.h"

ZEMImplementExtension(ZEMFrmCameraContainerExt, DataExtension, ZEMExtIPersistentCamera, cameraContainer,
                      ApplicationFrame);
ZEMImplementTIE(ZEMIContainer, cameraContainer, ZEMFrmCameraContainerExt);
ZEMImplementTIE(ZEMIPersistentCamera, cameraContainer, ZEMFrmCameraContainerExt);
ZEMImplementTIE(ZEMIStream2, cameraContainer, ZEMFrmCameraContainerExt);

namespace {

constexpr unsigned short kWrittenVersion = 1;
// Every record takes at least its name count, type and length.
constexpr unsigned int kSmallestRecord = 12;
constexpr unsigned int kLargestBody = 16u * 1024u * 1024u;

// Compares implementations, because two interface pointers to one object may differ; null matches
// nothing.
bool SameObject(ZEMBaseUnknown* a, ZEMBaseUnknown* b) { return a && b && a->GetImpl() == b->GetImpl(); }

void WriteRecord(ZEMFrmStream& stream, ZEMICamera* camera) {
  stream.WriteString(camera->GetName().ToUTF8().c_str());
  stream.WriteULong(static_cast<unsigned int>(camera->GetType()));
  void* bytes = nullptr;
  unsigned int length = 0;
  camera->WriteToStream(&bytes, length);
  stream.WriteULong(length);
  if (length) {
    ZEMFrmStream sub(bytes, length);
    stream.WriteStream(sub, length);
  }
  // A zero length means no block was handed out, so bytes is then not passed to free.
  std::free(length ? bytes : nullptr);
}

// One record: a new camera (the caller's ZEMICamera reference), or null for
// a type that builds none. E_FAIL when the record is cut or unusable.
HRESULT ReadRecord(ZEMFrmStream& stream, ZEMICamera*& camera) {
  camera = nullptr;
  if (stream.GetRemaining() < kSmallestRecord) return ZEMFrmCameraFault("record cut short");
  std::unique_ptr<char[]> name(stream.ReadString());
  if (stream.HasFailed()) return ZEMFrmCameraFault("camera name without a sound byte count or final zero");
  const unsigned int type = stream.ReadULong();
  const unsigned int length = stream.ReadULong();
  if (stream.HasFailed()) return ZEMFrmCameraFault("record cut short");
  // Tested before the copy, so a stored length of 1000 with 40 bytes left ends here and ReadStream
  // never sees it.
  if (length > stream.GetRemaining()) return ZEMFrmCameraFault("sub-stream length past the end of the body");
  ZEMFrmStream sub(0);
  stream.ReadStream(sub, length);
  const ZEMUnicodeString cameraName = ZEMUnicodeString::FromUTF8(name.get());
  HRESULT read = S_OK;
  ZEMFrmCamera* created = nullptr;
  if (type == ZEM2DCameraType) {
    auto* camera2D = new ZEMFrm2DCamera(cameraName);
    read = camera2D->ReadSubStream(sub.GetBuffer(), length);
    created = camera2D;
  } else if (type <= ZEM3DCameraType) {
    auto* camera3D = new ZEMFrm3DCamera(cameraName);
    // The type goes in first: SetType may recalculate angle or zoom, and the stored values must
    // then overwrite the result.
    camera3D->SetType(static_cast<ZEMCameraType>(type));
    read = camera3D->ReadSubStream(sub.GetBuffer(), length);
    created = camera3D;
  }
  // The sub-stream of a type that builds no camera has been consumed above, so the next record
  // still starts at the right place.
  if (!created) return S_OK;
  // S_FALSE, from a sub-stream shorter than expected, is not a failure, and that camera is kept.
  if (FAILED(read)) {
    created->Release();
    return read;
  }
  camera = ZEMFrmCamera::HandOn(created);
  return read;
}

}  // namespace

ZEMFrmCameraContainerExt::ZEMFrmCameraContainerExt() = default;

ZEMFrmCameraContainerExt::~ZEMFrmCameraContainerExt() = default;

HRESULT ZEMFrmCameraContainerExt::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIContainer, ZEMIStream2>(this, iid, out)) return S_OK;
  return ZEMExtIPersistentCamera::QueryInterface(iid, out);
}

void* ZEMFrmCameraContainerExt::GetOmbProtectionAdress() {
  return ZEMOmbAdapterProtectionForLegacy::GetOmbProtectionAdressForZEMIStream2();
}

// The caller owns the reference answered and must release it, as the Take calls here do. Null
// means no container, no document, or a document without the interface.
ZEMIPersistentCamera* ZEMFrmCameraContainerExt::GetDocumentPersistentCamera() {
  // The document is the one this container belongs to, never another that
  // happens to be current.
  auto* container = dynamic_cast<ZEMOmbContainer*>(GetComponent());
  _document = container ? container->GetDocument() : nullptr;
  ZEMBaseUnknown* document = _document.Get();
  if (!document) return nullptr;
  ZEMIPersistentCamera* cameras = nullptr;
  document->QueryInterface(ZEMIPersistentCamera::ClassId(), reinterpret_cast<void**>(&cameras));
  return cameras;
}

ZEMListValZEMBaseUnknown_var ZEMFrmCameraContainerExt::ListCameraMembers(const char* interfaceName) {
  ZEMListValZEMBaseUnknown_var members;
  if (ZEMHandle<ZEMIPersistStorage> storage(GetComponent()); storage) storage->Synchronize(nullptr);
  ZEMHandle<ZEMIPersistentCamera> cameras = ZEMHandle<ZEMIPersistentCamera>::Take(GetDocumentPersistentCamera());
  // Only the exact name ZEMICamera gets members; null or another name gives an empty list.
  if (!cameras || !interfaceName || std::strcmp(interfaceName, "ZEMICamera") != 0) return members;
  const ZEMListPtrZEMICamera list = cameras->GetCameraList();
  for (ZEMICamera* camera : list) members.Append(ZEMBaseUnknown_var(static_cast<ZEMBaseUnknown*>(camera)));
  return members;
}

int ZEMFrmCameraContainerExt::ListMembers(const char* interfaceName, ZEMListValZEMBaseUnknown_var& members) {
  members.Append(ListCameraMembers(interfaceName));
  return _result;
}

HRESULT ZEMFrmCameraContainerExt::SaveCameraStream(ZEMOmbOutputChannel& out, int) {
  ZEMHandle<ZEMIPersistentCamera> cameras = ZEMHandle<ZEMIPersistentCamera>::Take(GetDocumentPersistentCamera());
  if (!cameras) return 0;
  // Without this test, EmptyList would wipe the document's cameras when the holder is this object.
  if (!SameObject(cameras.get(), this)) {
    EmptyList();
    const ZEMListPtrZEMICamera list = cameras->GetCameraList();
    // The qualified call skips virtual dispatch, so the camera lands in this container's own list.
    for (ZEMICamera* camera : list) ZEMExtIPersistentCamera::AddCameraToList(camera);
    ZEMExtIPersistentCamera::SetDefaultCamera(cameras->GetDefaultCamera(), 0);
  }
  // Named views are written so that they come back when the document opens.
  ZEMFrmStream stream(100);
  stream.WriteUShort(kWrittenVersion);
  const ZEMListPtrZEMICamera& list = ZEMExtIPersistentCamera::GetCameraList();
  stream.WriteULong(static_cast<unsigned int>(list.Size()));
  for (ZEMICamera* camera : list) WriteRecord(stream, camera);
  ZEMICamera* defaultCamera = ZEMExtIPersistentCamera::GetDefaultCamera();
  stream.WriteULong(defaultCamera ? 1u : 0u);
  // The default is written in full even if it is also in the list, so loading builds a separate
  // camera for it.
  if (defaultCamera) WriteRecord(stream, defaultCamera);
  out.Write(static_cast<unsigned int>(stream.GetLength()), stream.GetBuffer());
  return 0;
}

HRESULT ZEMFrmCameraContainerExt::LoadCameraStream(ZEMOmbInputChannel& in, unsigned int byteCount) {
  EmptyList();
  // Only the bytes really read are parsed, and never more than a body can
  // be or the channel still holds, whatever the stored count says.
  std::vector<unsigned char> body(std::min({byteCount, kLargestBody, in.GetRemaining()}));
  // With a stored count of 500 and 300 bytes left in the channel, 300 are asked for; read may be
  // lower still.
  const unsigned int read = in.Read(static_cast<unsigned int>(body.size()), body.data());
  if (byteCount > kLargestBody) ZEMFrmCameraFault("stored body larger than a camera body can be");
  // The result is not passed on: after a fault, the cameras read so far are still handed to the
  // document.
  ParseCameraStream(body.data(), read);

  ZEMHandle<ZEMIPersistentCamera> cameras = ZEMHandle<ZEMIPersistentCamera>::Take(GetDocumentPersistentCamera());
  if (!cameras || SameObject(cameras.get(), this)) return 0;
  if (ZEMICamera* defaultCamera = ZEMExtIPersistentCamera::GetDefaultCamera())
    cameras->SetDefaultCamera(defaultCamera, 0);
  const ZEMListPtrZEMICamera list = ZEMExtIPersistentCamera::GetCameraList();
  // The bulk call gives the same order as adding one by one, but rebuilds the list once rather
  // than for each camera.
  if (auto* lists = dynamic_cast<ZEMExtIPersistentCamera*>(cameras.get())) lists->AddCamerasToList(list);
  else
    for (ZEMICamera* camera : list) cameras->AddCameraToList(camera);
  return 0;
}

// Versions 0 and 1 are read alike; from 2 on, no record is parsed and both list and default are
// cleared with S_OK. With a count of 5 and a third record that is cut, the first two cameras join
// the list and E_FAIL is returned.
HRESULT ZEMFrmCameraContainerExt::ParseCameraStream(const void* buffer, unsigned int length) {
  ZEMFrmStream stream(buffer, length);
  const unsigned short version = stream.ReadUShort();
  if (stream.HasFailed()) return ZEMFrmCameraFault("body without a version");
  if (version >= 2) {
    ZEMExtIPersistentCamera::SetDefaultCamera(nullptr, 0);
    EmptyList();
    return S_OK;
  }
  const unsigned int count = stream.ReadULong();
  if (stream.HasFailed()) return ZEMFrmCameraFault("body without a record count");
  // The count is not trusted: the loop ends with the bytes. The cameras
  // join the list together, as they would one by one.
  ZEMListPtrZEMICamera read;
  auto addRead = [&] {
    ZEMExtIPersistentCamera::AddCamerasToList(read);
    // The list has taken its own references, so those from ReadRecord are given back; in the other
    // order the cameras could die first.
    for (ZEMICamera* camera : read) camera->Release();
  };
  for (unsigned int i = 0; i < count; ++i) {
    ZEMICamera* camera = nullptr;
    const HRESULT hr = ReadRecord(stream, camera);
    if (FAILED(hr)) {
      addRead();
      return hr;
    }
    if (camera) read.Append(camera);
  }
  addRead();
  const unsigned int hasDefault = stream.ReadULong();
  if (stream.HasFailed()) return ZEMFrmCameraFault("body without a default-camera flag");
  if (!hasDefault) return S_OK;
  ZEMICamera* camera = nullptr;
  const HRESULT hr = ReadRecord(stream, camera);
  // Null here means a type that builds no camera, or a fault, and the default camera then stays as
  // it was.
  if (camera) {
    ZEMExtIPersistentCamera::SetDefaultCamera(camera, 0);
    camera->Release();
  }
  return FAILED(hr) ? hr : S_OK;
}
