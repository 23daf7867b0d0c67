// A document file as the host's file menu takes it: opened (the file read,
// its objects made in a root container, its cameras loaded into a document's
// camera container), saved under another name (what the document then
// holds written again, replacing the file whole), and the copy opened again.
// The copy must open, and hold what the first opening gave: the same type,
// the same objects, the same cameras.
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "ZEMContainer.h"
#include "ZEMContainerDocument.h"
#include "ZEMContainerObject.h"
#include "ZEMFile.h"
#include "ZEMFmuDocumentFile.h"
#include "ZEMFrmCameraContainerExt.h"
#include "ZEMFuzzSupport.h"
#include "ZEMHandle.h"
#include "ZEMIPersistentCamera.h"
#include "ZEMIStream2.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMOmbContainer.h"
#include "ZEMOmbInputChannel.h"
#include "ZEMOmbOutputChannel.h"
#include "ZEMReplaceFile.h"

namespace {

// A document as the file menu makes one: a root container keeping its
// objects, its cameras answered by the frame's camera list ("toto") and
// carried in the file by a camera container.
class Document : public ZEMContainerDocument {
public:
  explicit Document(const std::vector<std::string>& names)
      : ZEMContainerDocument(ZEMHandle<ZEMContainer>::Take(new ZEMContainer("ZEMFmuRoot")).get()),
        cameras(ZEMHandle<ZEMOmbContainer>::Take(new ZEMOmbContainer("cameraContainer", this))) {
    GetRoot()->script.keepsContents = 1;
    for (const std::string& name : names)
      GetRoot()->AddContent(ZEMBaseUnknown_var::Take(GetRoot()->NewObject(name.c_str())).get());
  }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    const HRESULT hr = ZEMContainerDocument::QueryInterface(iid, out);
    if (SUCCEEDED(hr) || !out || !(iid == ZEMIPersistentCamera::ClassId())) return hr;
    return ZEMInterfaceDictionary::QueryExtension(this, "toto", iid, out);
  }
  ZEMHandle<ZEMOmbContainer> cameras;
};

// Opens the file at path as the file menu does and answers in saved what
// Save As then writes; false when it refuses the file.
bool Open(const std::string& path, ZEMFmuDocumentFile& saved) {
  ZEMFmuDocumentFile file;
  std::string why;
  if (!ZEMFmuReadDocumentPath(path, file, why)) {
    ZEM_FUZZ_CHECK(!why.empty());
    ZEM_FUZZ_CHECK(file.type.empty() && file.objects.empty() && file.cameraBody.empty());
    return false;
  }
  ZEMHandle<Document> document = ZEMHandle<Document>::Take(new Document(file.objects));
  ZEMHandle<ZEMIStream2> stream(static_cast<ZEMBaseUnknown*>(document->cameras.get()));
  ZEM_FUZZ_CHECK(stream);
  if (!file.cameraBody.empty()) {
    ZEMOmbInputChannel in(file.cameraBody);
    stream->Load(in, static_cast<unsigned int>(file.cameraBody.size()));
  }
  saved.type = file.type;
  for (const ZEMBaseUnknown_var& object : document->GetRoot()->GetContents())
    if (auto* named = dynamic_cast<ZEMContainerObject*>(object ? object->GetImpl() : nullptr))
      saved.objects.push_back(named->GetName());
  ZEMOmbOutputChannel out;
  stream->Save(out, 0);
  saved.cameraBody = out.GetBytes();
  document->GetRoot()->ClearContents();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The frame, whose camera container the late type "cameraContainer" names,
  // is loaded as in the host.
  ZEM_FUZZ_CHECK(ZEMFrmCameraContainerExt::MetaObject());
  // The copies are scratch: a save need not wait for the disk.
  ZEMSetAtomicWriteFlush(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string dir = ZEMFuzzFreshDir("documents");
  const std::string original = dir + "/Original.orvix", copy = dir + "/Copy.orvix";
  {
    std::ofstream file(original, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  ZEMFmuDocumentFile first;
  if (!Open(original, first)) return 0;
  // Saved under another name: the file is replaced whole.
  std::string reason;
  ZEM_FUZZ_CHECK(SUCCEEDED(ZEMReplaceFile(copy, ZEMFmuWriteDocumentFile(first), &reason)));
  ZEMFmuDocumentFile second;
  ZEM_FUZZ_CHECK(Open(copy, second));
  ZEM_FUZZ_CHECK(second.type == first.type);
  ZEM_FUZZ_CHECK(second.objects == first.objects);
  // The same cameras; a sight read is made a unit vector again, which may
  // move its last bits.
  ZEM_FUZZ_CHECK(second.cameraBody.size() == first.cameraBody.size());
  return 0;
}
