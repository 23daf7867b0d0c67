// Camera bodies from damaged or hostile files: the parse says so, names the
// fault, keeps the records read whole before it, never reads past the end
// and never allocates what a stored count says.
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>

#include "CameraContainerSupport.h"
#include "ZEMTrace.h"

// The largest allocation made while watched, seen through operator new
// (and delete, both on malloc, so that they stay a pair).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace {
std::atomic<bool> watchingAllocations{false};
std::atomic<std::size_t> largestAllocation{0};
}  // namespace

namespace {
void* Allocate(std::size_t size) noexcept {
  if (watchingAllocations && size > largestAllocation) largestAllocation = size;
  return std::malloc(size ? size : 1);
}
}  // namespace

// Every unaligned form, so that no pair mixes these with the runtime's own.
void* operator new(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using Bytes = std::vector<unsigned char>;

const double kInf = std::numeric_limits<double>::infinity();

// A valid body of every record kind.
Bytes ValidBody() {
  return Body()
      .U16(1)
      .U32(2)
      .Record("plan", 3, Sub2D(1, 2, 3, 7, {0, 1, 0, 1}))
      .Record("side", 1, Sample3D())
      .U32(1)
      .Record("home", 2, Sample3D(1))
      .bytes();
}

class CameraBadInputTest : public ::testing::Test {
protected:
  CameraBadInputTest() : _trace("ZEM_TRACE", "AfrWarning") { ZEMTrace::ResetActivation(); }
  ~CameraBadInputTest() override { ZEMTrace::ResetActivation(); }

  // Parses bytes from a buffer of exactly their size (so the sanitizer sees
  // any read past the end); answers the result and the trace.
  HRESULT Parse(const Bytes& bytes, std::string* trace = nullptr) {
    ZEMFrmCameraContainerExt* ext = _doc.Ext();
    auto* copy = new unsigned char[bytes.size() ? bytes.size() : 1];
    std::copy(bytes.begin(), bytes.end(), copy);
    if (trace) ::testing::internal::CaptureStdout();
    const HRESULT hr = ext->ParseCameraStream(bytes.empty() ? nullptr : copy, static_cast<unsigned int>(bytes.size()));
    if (trace) *trace = ::testing::internal::GetCapturedStdout();
    delete[] copy;
    return hr;
  }
  ZEMFrmCameraContainerExt* Ext() { return _doc.Ext(); }
  void Clear() {
    Ext()->SetDefaultCamera(nullptr, 0);
    while (!Ext()->GetCameraList().IsEmpty()) Ext()->RemoveCameraFromList(Ext()->GetCameraList()[1]);
  }

private:
  ScopedEnv _trace;
  StoredDocument _doc;
};

TEST_F(CameraBadInputTest, EveryPrefixOfAValidBodyFails) {
  const Bytes body = ValidBody();
  ASSERT_EQ(Parse(body), S_OK);
  Clear();
  for (std::size_t n = 0; n < body.size(); ++n) {
    std::string trace;
    EXPECT_EQ(Parse(Bytes(body.begin(), body.begin() + static_cast<long>(n)), &trace), E_FAIL) << n;
    EXPECT_NE(trace.find("Camera stream: "), std::string::npos) << n;
    Clear();
  }
}

struct BadBody {
  const char* name;
  Bytes bytes;
  const char* fault;       // part of the trace
  int camerasKept;         // records read whole before the fault
};

TEST_F(CameraBadInputTest, FaultsAreNamedAndEarlierRecordsKept) {
  const Bytes good = Body().Record("kept", 3, Sub2D(0, 0, 1, 0)).bytes();
  auto head = [&](unsigned int count) { return Body().U16(1).U32(count).Raw(good); };
  const std::vector<BadBody> cases = {
      {"count the bytes cannot hold", head(0xFFFFFFFF).U32(0).bytes(), "record cut short", 1},
      {"name count 0", head(2).U32(0).U32(3).U32(0).U32(0).bytes(), "camera name", 1},
      {"name without its zero", head(2).U32(2).Raw({'a', 'b'}).U32(3).U32(0).U32(0).bytes(), "camera name", 1},
      {"huge name count", head(2).U32(0xFFFFFFF0).U32(3).U32(0).U32(0).bytes(), "camera name", 1},
      {"sub-stream past the end", head(2).Str("x").U32(3).U32(0xFFFFFFFF).U32(0).bytes(), "sub-stream length", 1},
      {"sub-stream one byte too long", head(2).Str("x").U32(3).U32(29).Raw(Sub2D(0, 0, 1, 0)).bytes(),
       "sub-stream length", 1},
      {"NaN in a 3D camera", head(2).Record("nan", 0, Sub3D({0, 0, std::nan(""), 1, 0, 0, 0, 0, 1, 1, 1, 1})).U32(0).bytes(),
       "not finite", 1},
      {"infinite zoom", head(2).Record("inf", 1, Sub3D({0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, kInf})).U32(0).bytes(),
       "not finite", 1},
      {"infinite 2D scale", head(2).Record("inf", 3, Sub2D(0, 0, -kInf, 0)).U32(0).bytes(), "not finite", 1},
      {"box beyond float range", head(2).Record("big", 3, Sub2D(0, 0, 1, 1, {0, 1e300, 0, 1})).U32(0).bytes(),
       "does not fit", 1},
      {"bad default record", head(1).U32(1).Record("d", 0, Sub3D({kInf, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1})).bytes(),
       "not finite", 1},
      {"no default flag", head(1).bytes(), "default-camera flag", 1},
  };
  for (const BadBody& c : cases) {
    std::string trace;
    EXPECT_EQ(Parse(c.bytes, &trace), E_FAIL) << c.name;
    EXPECT_NE(trace.find(c.fault), std::string::npos) << c.name << ": " << trace;
    EXPECT_EQ(Ext()->GetCameraList().Size(), c.camerasKept) << c.name;
    if (c.camerasKept) {
      EXPECT_EQ(Ext()->GetCameraList()[1]->GetName(), Name("kept")) << c.name;
    }
    EXPECT_EQ(Ext()->GetDefaultCamera(), nullptr) << c.name;
    Clear();
  }
}

TEST_F(CameraBadInputTest, OversizedStoredBodyIsCutToWhatIsRead) {
  const Bytes body = ValidBody();
  const std::string bytes(body.begin(), body.end());
  ZEMOmbInputChannel in(bytes);
  ::testing::internal::CaptureStdout();
  // The file claims 4 GiB; only its real bytes are read.
  EXPECT_EQ(Ext()->LoadCameraStream(in, 0xFFFFFFFFu), 0);
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("larger than"), std::string::npos);
  EXPECT_EQ(Ext()->GetCameraList().Size(), 2);
}

// A stored count of 16 MiB before a body of a few bytes: nothing larger
// than what the channel still holds is allocated for it.
TEST_F(CameraBadInputTest, ALoadAllocatesNoMoreThanTheChannelHolds) {
  const Bytes body = ValidBody();
  const std::string bytes(body.begin(), body.end());
  for (unsigned int claimed : {16u << 20, (16u << 20) - 1, static_cast<unsigned int>(bytes.size()) + 1}) {
    Clear();
    ZEMOmbInputChannel in(bytes);
    largestAllocation = 0;
    watchingAllocations = true;
    EXPECT_EQ(Ext()->LoadCameraStream(in, claimed), 0);
    watchingAllocations = false;
    EXPECT_LE(largestAllocation.load(), 4096u) << claimed;
    EXPECT_EQ(Ext()->GetCameraList().Size(), 2) << claimed;
  }
}

// A seed corpus and deterministic mutations of it: truncations and bit
// flips. Run under the sanitizers, this is the fuzz target's smoke test.
TEST_F(CameraBadInputTest, SeedCorpusAndMutationsNeverCrash) {
  std::vector<Bytes> corpus = {
      ValidBody(),
      Body().U16(2).U32(0).U32(0).bytes(),
      Body().U16(2).U32(0).U32(0).Raw({1, 2, 3}).bytes(),
      {},
      {1},
      {1, 0, 0, 0, 0},
      Body().U16(1).U32(0).U32(1).Record("d", 1, Sample3D()).bytes(),
      Body().U16(1).U32(2).Record("t4", 4, Sample3D()).Record("ok", 3, Sub2D(1, 1, 1, 0)).U32(0).bytes(),
      Body().U16(0).U32(1).Record("flag", 3, Sub2D(1, 1, 1, 7)).U32(0).bytes(),
      Body().U16(1).U32(1).Record("z", 0, Sub3D({0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 1, 1})).U32(0).bytes(),
      Body().U16(1).U32(0xFFFFFFFF).bytes(),
      Body().U16(1).U32(1).U32(0xFFFFFFFF).Raw({'a', 0}).bytes(),
  };
  std::uint32_t state = 12345;
  auto next = [&] { return state = state * 1103515245u + 12345u; };
  int parsed = 0;
  for (const Bytes& seed : corpus) {
    Parse(seed);
    Clear();
    for (std::size_t n = 0; n <= seed.size(); ++n) {
      Parse(Bytes(seed.begin(), seed.begin() + static_cast<long>(n)));
      Clear();
      ++parsed;
    }
    for (int round = 0; round < 200 && !seed.empty(); ++round) {
      Bytes mutated = seed;
      for (int flips = 1 + static_cast<int>(next() % 3); flips > 0; --flips)
        mutated[(next() >> 8) % mutated.size()] ^= static_cast<unsigned char>(1u << ((next() >> 4) % 8));
      Parse(mutated);
      // Whatever was read is usable.
      for (ZEMICamera* camera : Ext()->GetCameraList()) EXPECT_FALSE(Written(camera).empty());
      Clear();
      ++parsed;
    }
  }
  EXPECT_GT(parsed, 2000);

  // The fuzz target's own form: a container extension of no document.
  auto* ext = new ZEMFrmCameraContainerExt();
  const Bytes body = ValidBody();
  EXPECT_EQ(ext->ParseCameraStream(body.data(), static_cast<unsigned int>(body.size())), S_OK);
  EXPECT_EQ(ext->GetCameraList().Size(), 2);
  EXPECT_EQ(ext->Release(), 0u);
}

}  // namespace
