// A document's stored camera body, as its camera container reads it from a
// file: any bytes parse without harm, and every camera kept is usable: its
// sight and up are unit vectors, and what it writes reads back whole, with
// sound values, to a sub-stream of the same size.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ZEMFrm2DCamera.h"
#include "ZEMFrm3DCamera.h"
#include "ZEMFrmCameraContainerExt.h"
#include "ZEMFuzzSupport.h"
#include "ZEMICamera.h"

namespace {

std::vector<unsigned char> Written(ZEMICamera* camera) {
  void* buffer = nullptr;
  unsigned int length = 0;
  camera->WriteToStream(&buffer, length);
  std::vector<unsigned char> bytes(static_cast<unsigned char*>(buffer), static_cast<unsigned char*>(buffer) + length);
  std::free(buffer);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto* container = new ZEMFrmCameraContainerExt();
  container->ParseCameraStream(data, static_cast<unsigned int>(size));
  for (ZEMICamera* camera : container->GetCameraList()) {
    ZEM_FUZZ_CHECK(camera);
    const std::vector<unsigned char> bytes = Written(camera);
    ZEM_FUZZ_CHECK(!bytes.empty());
    const auto length = static_cast<unsigned int>(bytes.size());
    HRESULT read = E_FAIL;
    if (auto* camera3D = dynamic_cast<ZEMFrm3DCamera*>(camera)) {
      // Sight and up stay unit vectors whatever the stored coordinates.
      ZEM_FUZZ_CHECK(std::fabs(camera3D->GetDirection().SquareNorm() - 1.0) < 1e-9);
      ZEM_FUZZ_CHECK(std::fabs(camera3D->GetZenith().SquareNorm() - 1.0) < 1e-9);
      read = camera3D->ReadSubStream(bytes.data(), length);
    }
    else if (auto* camera2D = dynamic_cast<ZEMFrm2DCamera*>(camera)) read = camera2D->ReadSubStream(bytes.data(), length);
    ZEM_FUZZ_CHECK(read == S_OK);
    ZEM_FUZZ_CHECK(Written(camera).size() == bytes.size());
  }
  container->Release();
  return 0;
}
