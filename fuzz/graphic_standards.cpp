// A graphic standard of any content copied into a viewer and back: the
// copies never crash, never give the viewer more than 63 line types or 20
// segments for one, and never put a font file outside the user's private
// folder.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ZEM3DViewer.h"
#include "ZEMFuzzSupport.h"
#include "ZEMInMemoryStandard.h"
#include "ZEMPrivateFolder.h"
#include "ZEMSetStandard.h"
#include "ZEMVizDisplayContext.h"

namespace {

std::string Base(int i) { return "S.LineTypes.LineType" + std::to_string(i); }

// Keys of the thickness table from the input: a count of values each, and
// which one fails to read.
void Thicknesses(ZEMFuzzInput& in, ZEMInMemoryStandard& s) {
  for (const char* key : {"S.LineThickness.Availability", "S.LineThickness.Pixel", "S.LineThickness.mm"}) {
    const int count = in.Byte() % 64;
    for (int i = 0; i < count; ++i) {
      if (key[16] == 'm') s.At(key).reals.push_back(in.Int() / 1000.0);
      else s.At(key).ints.push_back(in.Int());
    }
    if (in.Byte() & 1) s.FailRead(key, in.Byte() % 56);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool tmp = ::setenv("TMPDIR", ZEMFuzzPrivateDir().c_str(), 1) == 0;
  ZEM_FUZZ_CHECK(tmp);
  ZEMFuzzInput in(data, size);
  auto* s = new ZEMInMemoryStandard();
  const std::uint8_t flags = in.Byte();
  s->refuseManager = flags & 1;
  s->refuseValue = flags & 2;
  s->refuseUIManager = flags & 4;
  s->failFind = flags & 8;
  const int lineTypes = static_cast<int>(in.Byte()) - (flags & 16 ? 128 : 0);
  if (!(flags & 32)) s->AddObject("S.LineTypes", lineTypes);
  Thicknesses(in, *s);
  for (int i = 1; i <= 80 && !in.Empty(); ++i) {
    const std::uint8_t which = in.Byte();
    if (which & 1) s->At(Base(i) + ".Availability").ints = {in.Int()};
    if (which & 2) s->At(Base(i) + ".Pattern").ints = {in.Int()};
    if (which & 4) s->At(Base(i) + ".Type").ints = {which & 8 ? 1 : in.Int()};
    if (which & 16) s->At(Base(i) + ".Ratio").ints = {in.Int()};
    if (which & 32) {
      auto& key = s->At(Base(i) + ".Segment");
      const int count = in.Byte() % 40;
      for (int v = 0; v < count; ++v) key.reals.push_back(in.Int() / 100.0);
      if (which & 64) key.reportedCount = in.Int();
    }
    if (which & 128) s->FailWrites(Base(i) + ".Segment", in.Byte() % 3);
  }
  if (flags & 64) s->At("S.font").text = in.Bytes();

  char name[] = "S";
  auto* viewer = new ZEM3DViewer();
  ZEMSetStandard(s, name, viewer);
  ZEMSetLineTypeStandard(s, name, viewer);
  ZEMSetLineTypeStandard(s, name, viewer);
  const long answer = ZEMSetStandardFromViewer(s, name, viewer);
  ZEM_FUZZ_CHECK(answer == 0 || answer == E_FAIL);

  if (ZEMVizDisplayContext* context = viewer->GetDisplayContext()) {
    for (int i = 0; i < ZEMVizDisplayContext::LineTypeCount; ++i) ZEM_FUZZ_CHECK(context->GetSegmentCount(i) <= 20);
    // Line type 64 (the 64th entry) is never set from a standard.
    std::uint32_t patterns[64], ratios[64], types[64];
    std::uint16_t availabilities[64];
    context->GetLineTypeTable(patterns, ratios, types, availabilities);
    ZEM_FUZZ_CHECK(patterns[63] == 0 && types[63] == 0 && availabilities[63] == 0);
    ZEM_FUZZ_CHECK(context->GetSegmentCount(0) == 0);
    std::string file, dir;
    context->GetLineTypeFontName(file, dir);
    if (!file.empty()) {
      ZEM_FUZZ_CHECK(dir == ZEMPrivateUserFolder() + "/Stroke");
      ZEM_FUZZ_CHECK(std::filesystem::path(file).filename() == file);
      std::error_code ec;
      std::filesystem::remove(std::filesystem::path(dir) / file, ec);
    }
  }
  for (int i = 64; i <= 80; ++i) ZEM_FUZZ_CHECK(!s->Has(Base(i) + ".Ratio") || s->Find(Base(i) + ".Ratio")->ints.size() <= 1);
  viewer->Release();
  s->Release();
  return 0;
}
