// A document's stored camera body of 10^3 to 10^5 named 3D cameras read
// back, as opening an older document does. Items are cameras: the time per
// camera should stay flat.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ZEMFrmCameraContainerExt.h"
#include "ZEMOmbInputChannel.h"

namespace {

void U32(std::string& body, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) body.push_back(static_cast<char>(value >> shift));
}

void F64(std::string& body, double value) {
  char bytes[8];
  std::memcpy(bytes, &value, 8);
  body.append(bytes, 8);
}

// Version 1: the cameras, then no default camera.
std::string Body(int cameras) {
  std::string body{1, 0};
  U32(body, static_cast<std::uint32_t>(cameras));
  for (int i = 0; i < cameras; ++i) {
    const std::string name = "View" + std::to_string(i);
    U32(body, static_cast<std::uint32_t>(name.size() + 1));
    body += name;
    body.push_back('\0');
    U32(body, 1);    // a 3D camera
    U32(body, 100);  // its sub-stream
    for (double v : {0.0, 0.0, 10.0, 0.0, 0.0, -1.0, 0.0, 1.0, 0.0, 10.0, 30.0, 1.0}) F64(body, v);
    U32(body, 0);  // reframe flag
  }
  U32(body, 0);
  return body;
}

void BM_CameraBodyLoad(benchmark::State& state) {
  const int cameras = static_cast<int>(state.range(0));
  const std::string body = Body(cameras);
  for (auto _ : state) {
    auto* container = new ZEMFrmCameraContainerExt();
    ZEMOmbInputChannel in(body);
    container->LoadCameraStream(in, static_cast<unsigned int>(body.size()));
    if (container->GetCameraList().Size() != cameras) state.SkipWithError("cameras lost");
    container->Release();
  }
  state.SetItemsProcessed(state.iterations() * cameras);
}
BENCHMARK(BM_CameraBodyLoad)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
