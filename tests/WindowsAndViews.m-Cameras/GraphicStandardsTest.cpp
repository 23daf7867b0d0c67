// Graphic standards copied into and out of a viewer's display context: the
// thickness table, the line types with their segments, and the line-type
// font written to the user's private folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <regex>

#include "ZEM3DViewer.h"
#include "ZEMFile.h"
#include "ZEMInMemoryStandard.h"
#include "ZEMSetStandard.h"
#include "ZEMTestSupport.h"
#include "ZEMVizDisplayContext.h"

namespace {

namespace fs = std::filesystem;
constexpr int kTypes = ZEMVizDisplayContext::LineTypeCount;

struct Table {
  // The arrays start at zero, so a test that fills in a few entries passes zeros for the rest.
  std::uint32_t patterns[kTypes]{}, ratios[kTypes]{}, types[kTypes]{};
  std::uint16_t availabilities[kTypes]{};
};
Table TableOf(ZEMVizDisplayContext* c) {
  Table t;
  c->GetLineTypeTable(t.patterns, t.ratios, t.types, t.availabilities);
  return t;
}

// Keys count line types from 1 while the tables count from 0: LineType5 is found at index 4 of
// each array.
std::string Base(int i) { return "ISO.LineTypes.LineType" + std::to_string(i); }

// A line type of the standard "ISO".
void LineType(ZEMInMemoryStandard& s, int i, int availability, int pattern, int type, std::optional<int> ratio = {},
              std::vector<double> segments = {}) {
  s.At(Base(i) + ".Availability").ints = {availability};
  s.At(Base(i) + ".Pattern").ints = {pattern};
  s.At(Base(i) + ".Type").ints = {type};
  // Ratio and Segment are written only when given, so a test can also describe a line type that
  // lacks these keys.
  if (ratio) s.At(Base(i) + ".Ratio").ints = {*ratio};
  if (!segments.empty()) s.At(Base(i) + ".Segment").reals = segments;
}

void Thicknesses(ZEMInMemoryStandard& s) {
  // Fills all 55 positions with different values: position 41 has pixel 41 and 4.1 mm, and is read
  // back at index 40.
  for (int i = 1; i <= 55; ++i) {
    s.At("ISO.LineThickness.Availability").ints.push_back(1);
    s.At("ISO.LineThickness.Pixel").ints.push_back(i);
    s.At("ISO.LineThickness.mm").reals.push_back(i * 0.1);
  }
}

std::vector<std::string> FilesIn(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code, a folder that does not exist gives an empty list instead of an exception,
  // which the tests rely on when no font was written. The names are sorted because directory order
  // is not defined.
  for (auto& e : fs::directory_iterator(dir, ec))
    if (e.path().extension() == ".font") names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class GraphicStandardsTest : public ::testing::Test {
protected:
  // _tmp has to be declared before the two environment members, since members are built in
  // declaration order and both take their value from it. ZEMTemp names a folder the fixture does
  // not create, so its existence later would show that something was written there.
  GraphicStandardsTest() : _tmpdir("TMPDIR", _tmp.path()), _zemTemp("ZEMTemp", _tmp / "elsewhere") {}
  ~GraphicStandardsTest() override {
    _viewer->Release();
    _standard->Release();
  }
  // The folder name carries the effective user id, and the tests that look for fonts or plant
  // obstacles build the same path.
  std::string Stroke() const { return _tmp / ("ZEMApplicationFrame-" + std::to_string(::geteuid())) + "/Stroke"; }
  ZEMVizDisplayContext* Context() const { return _viewer->GetDisplayContext(); }
  // The viewer gets a context whose line types are all marked 7.
  void MarkedContext() {
    auto* c = new ZEMVizDisplayContext();
    Table t;
    // 7 is a marker: after a call, an entry that still holds 7 was not written by it.
    for (int k = 0; k < kTypes; ++k) t.patterns[k] = t.ratios[k] = t.types[k] = t.availabilities[k] = 7;
    c->SetLineTypeTable(t.patterns, t.ratios, t.types, t.availabilities);
    _viewer->SetDisplayContext(c);
    // The test drops its own reference once the viewer has the context; from here it is reached
    // through the viewer.
    c->Release();
  }

  ScopedTempDir _tmp{"zem-std"};
  ScopedEnv _tmpdir;
  ScopedEnv _zemTemp;
  char _name[4] = "ISO";
  ZEM3DViewer* _viewer = new ZEM3DViewer();
  ZEMInMemoryStandard* _standard = new ZEMInMemoryStandard();
};

TEST_F(GraphicStandardsTest, ThicknessTableLoadsWholeOrNotAtAll) {
  Thicknesses(*_standard);
  ZEMSetStandard(_standard, _name, _viewer);
  // The viewer started without a context, so the call itself must have made one.
  ASSERT_NE(Context(), nullptr);
  std::uint16_t px[55], av[55];
  float mm[55];
  Context()->GetThicknessTable(px, mm, av);
  EXPECT_EQ(px[0], 1);
  EXPECT_EQ(px[54], 55);
  EXPECT_FLOAT_EQ(mm[40], 4.1f);
  EXPECT_EQ(av[54], 1);

  // A failing read at the first or last position of any key: nothing changes,
  // and a viewer without a context gets none.
  for (const char* key : {"ISO.LineThickness.Availability", "ISO.LineThickness.Pixel", "ISO.LineThickness.mm"})
    for (int position : {1, 41, 55}) {
      SCOPED_TRACE(std::string(key) + " at " + std::to_string(position));
      auto* s = new ZEMInMemoryStandard();
      Thicknesses(*s);
      // Shifted pixels make a partial load visible: if any of the new table got through, px[0]
      // would be 101 instead of 1.
      for (auto& v : s->At("ISO.LineThickness.Pixel").ints) v += 100;
      s->FailRead(key, position);
      ZEMSetStandard(s, _name, _viewer);
      Context()->GetThicknessTable(px, mm, av);
      EXPECT_EQ(px[0], 1);
      // The same failing standard on a viewer that has no context yet must not leave an empty one
      // behind.
      auto* fresh = new ZEM3DViewer();
      ZEMSetStandard(s, _name, fresh);
      EXPECT_EQ(fresh->GetDisplayContext(), nullptr);
      fresh->Release();
      s->Release();
    }
}

TEST_F(GraphicStandardsTest, NullArgumentsDoNothing) {
  Thicknesses(*_standard);
  // Both a thickness table and a font are present, so the null argument is the only reason for
  // nothing to happen.
  _standard->At("ISO.font").text = "F";
  ZEMSetStandard(nullptr, _name, _viewer);
  ZEMSetStandard(_standard, nullptr, _viewer);
  ZEMSetStandard(_standard, _name, nullptr);
  ZEMSetLineTypeStandard(nullptr, _name, _viewer);
  ZEMSetLineTypeStandard(_standard, nullptr, _viewer);
  ZEMSetLineTypeStandard(_standard, _name, nullptr);
  EXPECT_EQ(Context(), nullptr);
  EXPECT_TRUE(FilesIn(Stroke()).empty());
}

TEST_F(GraphicStandardsTest, LineTypeCountsUseOnlyTheFirst63) {
  // The counts cover no line type, one, exactly the limit, and more than the limit.
  for (int count : {0, 1, 63, 70}) {
    SCOPED_TRACE(count);
    MarkedContext();
    auto* s = new ZEMInMemoryStandard();
    s->AddObject("ISO.LineTypes", count);
    // The pattern contains the number, so an entry stored one place off would show: line type 5
    // gives 0x105 and belongs at index 4.
    for (int i = 1; i <= count; ++i) LineType(*s, i, 1, 0x100 + i, 2);
    ZEMSetLineTypeStandard(s, _name, _viewer);
    const Table t = TableOf(Context());
    for (int i = 1; i <= 64; ++i) {
      // With 70 line types, number 64 has values in the standard, yet index 63 must still hold the
      // marker 7. The loop reads index 63, so the table needs at least 64 entries.
      const bool read = i <= std::min(count, 63);
      EXPECT_EQ(t.patterns[i - 1], read ? 0x100u + i : 7u) << i;
      EXPECT_EQ(t.types[i - 1], read ? 2u : 7u) << i;
      EXPECT_EQ(t.ratios[i - 1], 7u) << i;  // not of type 1: ratio kept
    }
    s->Release();
  }
}

TEST_F(GraphicStandardsTest, LineTypeEntries) {
  MarkedContext();
  // Five objects are listed but only four get keys, so the fifth shows what happens when every
  // read finds nothing.
  _standard->AddObject("ISO.LineTypes", 5);
  LineType(*_standard, 1, 1, 0xF0F0, 1, 3, {1.5, 2.5});  // ratio and segments
  LineType(*_standard, 2, 1, 0xFF00, 1);                 // type 1, no ratio, no segments
  LineType(*_standard, 3, 0, 0xAAAA, 2, 9, {4.0});       // not type 1: ratio and segments not read
  LineType(*_standard, 4, 1, 0x1234, 1, 5);
  _standard->FailRead(Base(4) + ".Pattern");             // failed read keeps the old value
  _standard->FailRead(Base(4) + ".Ratio");
  // Line type 5 gives nothing at all.
  ZEMSetLineTypeStandard(_standard, _name, _viewer);
  const Table t = TableOf(Context());
  EXPECT_EQ(t.patterns[0], 0xF0F0u);
  EXPECT_EQ(t.ratios[0], 3u);
  EXPECT_EQ(Context()->GetSegmentCount(1), 2);
  EXPECT_EQ(t.ratios[1], 7u);
  EXPECT_EQ(Context()->GetSegmentCount(2), 0);
  EXPECT_EQ(t.types[2], 2u);
  EXPECT_EQ(t.ratios[2], 7u);
  EXPECT_EQ(Context()->GetSegmentCount(3), 0);
  // Each key is read for itself: pattern and ratio keep the marker after their failed reads, while
  // the availability of the same line type is still stored.
  EXPECT_EQ(t.patterns[3], 7u);
  EXPECT_EQ(t.ratios[3], 7u);
  EXPECT_EQ(t.availabilities[3], 1u);
  EXPECT_EQ(t.patterns[4], 7u);
  int count = 0;
  float* floats = nullptr;
  // The call hands out an array that the caller must give back through FreeSegments.
  Context()->GetLinetypeSegments(1, count, floats);
  ASSERT_EQ(count, 2);
  EXPECT_FLOAT_EQ(floats[1], 2.5f);
  ZEMVizDisplayContext::FreeSegments(floats);
}

TEST_F(GraphicStandardsTest, SegmentCountsAreBounded) {
  struct Case {
    int values;
    std::optional<int> reported;
    int expected;
  };
  // At most 20 segments are kept, so 25 become 20. A reported count of -4 is taken as none,
  // although three values are there.
  for (const Case& c : {Case{0, {}, 0}, Case{1, {}, 1}, Case{20, {}, 20}, Case{25, {}, 20}, Case{3, -4, 0}}) {
    SCOPED_TRACE(c.values);
    auto* viewer = new ZEM3DViewer();
    auto* s = new ZEMInMemoryStandard();
    s->AddObject("ISO.LineTypes", 1);
    std::vector<double> segments;
    for (int v = 0; v < c.values; ++v) segments.push_back(v + 1.0);
    LineType(*s, 1, 1, 1, 1, 1, segments);
    // LineType skips the Segment key for an empty vector. At is called here so that the key is
    // there without values, which differs from a key that is absent.
    if (c.values == 0) s->At(Base(1) + ".Segment");
    if (c.reported) s->At(Base(1) + ".Segment").reportedCount = c.reported;
    ZEMSetLineTypeStandard(s, _name, viewer);
    const int got = viewer->GetDisplayContext()->GetSegmentCount(1);
    EXPECT_EQ(got, c.expected);
    EXPECT_LE(got, 20);
    s->Release();
    viewer->Release();
  }
}

TEST_F(GraphicStandardsTest, NoLineTypesObjectStillReachesTheFont) {
  struct Case {
    const char* what;
    void (*set)(ZEMInMemoryStandard&);
  };
  // Each case stops the line types at a different step: no object at all, no manager, a failing
  // lookup, and a count of -1 that makes the list fail. The values and the font are set in all
  // four, so only the failed step can keep the table from changing.
  for (const Case& c : {Case{"no object", [](ZEMInMemoryStandard&) {}},
                        Case{"manager refused", [](ZEMInMemoryStandard& s) { s.refuseManager = true; s.AddObject("ISO.LineTypes", 1); }},
                        Case{"lookup fails", [](ZEMInMemoryStandard& s) { s.failFind = true; s.AddObject("ISO.LineTypes", 1); }},
                        Case{"list fails", [](ZEMInMemoryStandard& s) { s.AddObject("ISO.LineTypes", -1); }}}) {
    SCOPED_TRACE(c.what);
    MarkedContext();
    auto* s = new ZEMInMemoryStandard();
    c.set(*s);
    LineType(*s, 1, 1, 0x55, 1, 2, {1.0});
    s->At("ISO.font").text = std::string("stroke font");
    ZEMSetLineTypeStandard(s, _name, _viewer);
    EXPECT_EQ(TableOf(Context()).patterns[0], 7u);
    EXPECT_EQ(Context()->GetSegmentCount(1), 0);
    std::string file, dir;
    Context()->GetLineTypeFontName(file, dir);
    // A font name in the context shows that the font step ran although the line types were given
    // up.
    EXPECT_FALSE(file.empty());
    s->Release();
  }
}

TEST_F(GraphicStandardsTest, NoFontKeyStillAppliesTheTable) {
  _standard->AddObject("ISO.LineTypes", 1);
  LineType(*_standard, 1, 1, 0x77, 2);
  ZEMSetLineTypeStandard(_standard, _name, _viewer);
  ASSERT_NE(Context(), nullptr);
  EXPECT_EQ(TableOf(Context()).patterns[0], 0x77u);
  std::string file, dir;
  Context()->GetLineTypeFontName(file, dir);
  EXPECT_EQ(file, "");
  EXPECT_TRUE(FilesIn(Stroke()).empty());
}

TEST_F(GraphicStandardsTest, FontGoesToThePrivateFolderUnderAFreshName) {
  const std::string text("LT 1 0.5 -0.25\nLT 2", 18);
  _standard->At("ISO.font").text = text;
  ZEMSetLineTypeStandard(_standard, _name, _viewer);
  std::string file, dir;
  Context()->GetLineTypeFontName(file, dir);
  EXPECT_TRUE(std::regex_match(file, std::regex("LINE[0-9]{6}\\.font"))) << file;
  EXPECT_EQ(dir, Stroke());
  struct stat info {};
  // lstat does not follow links, so a link in place of either folder would show its own mode and
  // fail the check. Both the Stroke folder and its parent must be open to the owner alone.
  ASSERT_EQ(::lstat(dir.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(::lstat(fs::path(dir).parent_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  std::string bytes;
  ASSERT_TRUE(SUCCEEDED(ZEMReadFile(dir + "/" + file, bytes)));
  EXPECT_EQ(bytes, text);
  EXPECT_FALSE(fs::exists(_tmp / "elsewhere"));  // ZEMTemp is not used

  // Another viewer in the same second keeps the first one's font.
  auto* other = new ZEM3DViewer();
  _standard->At("ISO.font").text = std::string("second");
  ZEMSetLineTypeStandard(_standard, _name, other);
  std::string file2, dir2;
  other->GetDisplayContext()->GetLineTypeFontName(file2, dir2);
  // The second font must get another name, because the first viewer still refers to its own file.
  EXPECT_NE(file2, file);
  // The suffix is optional here: if the clock has moved on between the two calls, the digits alone
  // can already differ.
  EXPECT_TRUE(std::regex_match(file2, std::regex("LINE[0-9]{6}(_[0-9]+)?\\.font"))) << file2;
  ASSERT_TRUE(SUCCEEDED(ZEMReadFile(dir + "/" + file, bytes)));
  EXPECT_EQ(bytes, text);
  other->Release();
}

TEST_F(GraphicStandardsTest, UnsafeFolderSkipsOnlyTheFont) {
  const std::string priv = _tmp / ("ZEMApplicationFrame-" + std::to_string(::geteuid()));
  struct Case {
    const char* what;
    std::function<void()> plant;
  };
  // Each case puts a different obstacle where the private folder or its Stroke folder would be.
  // Modes are set with chmod because those given by create_directory are narrowed by the umask.
  for (const Case& c : {Case{"private folder is a link", [&] { fs::create_directory(_tmp / "open"); fs::create_directory_symlink(_tmp / "open", priv); }},
                        Case{"private folder open to others", [&] { fs::create_directory(priv); ::chmod(priv.c_str(), 0777); }},
                        Case{"stroke is a link", [&] { fs::create_directory(priv); ::chmod(priv.c_str(), 0700); fs::create_directory(_tmp / "open"); fs::create_directory_symlink(_tmp / "open", priv + "/Stroke"); }},
                        Case{"private folder is a file", [&] { ZEMWriteTestFile(priv, "x"); }}}) {
    SCOPED_TRACE(c.what);
    std::error_code ec;
    // The cases share one temporary directory, so the last obstacle has to go first. remove_all
    // deletes a link itself and not what it points to, which is why the open folder is removed
    // separately.
    fs::remove_all(priv, ec);
    fs::remove_all(_tmp / "open", ec);
    c.plant();
    auto* viewer = new ZEM3DViewer();
    auto* s = new ZEMInMemoryStandard();
    s->AddObject("ISO.LineTypes", 1);
    LineType(*s, 1, 1, 0x99, 2);
    s->At("ISO.font").text = std::string("F");
    ZEMSetLineTypeStandard(s, _name, viewer);
    ASSERT_NE(viewer->GetDisplayContext(), nullptr);
    // The line types must be applied in spite of the refused folder; only the font name stays
    // empty.
    EXPECT_EQ(TableOf(viewer->GetDisplayContext()).patterns[0], 0x99u);
    std::string file, dir;
    viewer->GetDisplayContext()->GetLineTypeFontName(file, dir);
    EXPECT_EQ(file, "");
    // With Stroke as a link, a font written through it would turn up in this folder.
    EXPECT_TRUE(FilesIn((_tmp / "open")).empty());
    s->Release();
    viewer->Release();
  }
}

// Adds nothing to the fixture; it groups the tests of the way back, from the viewer to the
// standard.
class StandardFromViewerTest : public GraphicStandardsTest {};

TEST_F(StandardFromViewerTest, FailuresAnswerEFail) {
  struct Case {
    const char* what;
    std::function<void(ZEMInMemoryStandard&)> set;
    bool context;
  };
  // Each failing case breaks one condition and leaves the others met. The last breaks none, which
  // shows that the set-up itself can succeed.
  for (const Case& c : {Case{"no context", [](ZEMInMemoryStandard& s) { s.AddObject("ISO.LineTypes", 1); }, false},
                        Case{"manager refused", [](ZEMInMemoryStandard& s) { s.AddObject("ISO.LineTypes", 1); s.refuseUIManager = true; }, true},
                        Case{"no object", [](ZEMInMemoryStandard&) {}, true},
                        Case{"lookup fails", [](ZEMInMemoryStandard& s) { s.AddObject("ISO.LineTypes", 1); s.failFind = true; }, true},
                        Case{"value refused", [](ZEMInMemoryStandard& s) { s.AddObject("ISO.LineTypes", 1); s.refuseValue = true; }, true},
                        Case{"success", [](ZEMInMemoryStandard& s) { s.AddObject("ISO.LineTypes", 1); }, true}}) {
    SCOPED_TRACE(c.what);
    auto* viewer = new ZEM3DViewer();
    if (c.context) {
      auto* ctx = new ZEMVizDisplayContext();
      viewer->SetDisplayContext(ctx);
      ctx->Release();
    }
    auto* s = new ZEMInMemoryStandard();
    c.set(*s);
    // The expected answer hangs on the text of the case: renaming "success" would turn its
    // expectation into E_FAIL.
    EXPECT_EQ(ZEMSetStandardFromViewer(s, _name, viewer), std::string(c.what) == "success" ? 0 : E_FAIL);
    EXPECT_EQ(ZEMSetStandardFromViewer(nullptr, _name, viewer), E_FAIL);
    EXPECT_EQ(ZEMSetStandardFromViewer(s, nullptr, viewer), E_FAIL);
    EXPECT_EQ(ZEMSetStandardFromViewer(s, _name, nullptr), E_FAIL);
    s->Release();
    viewer->Release();
  }
}

TEST_F(StandardFromViewerTest, WritesTheLineTypesBack) {
  auto* ctx = new ZEMVizDisplayContext();
  Table t;
  // Line types 1, 2, 5, 12 and 13 are of type 1, number 3 is of type 3, and the rest stay 0. Of
  // those of type 1, numbers 5 and 12 get no segments, to show what becomes of a Segment key that
  // has nothing to hold.
  for (int i : {1, 2, 5, 12, 13}) t.types[i - 1] = 1;
  t.types[2] = 3;
  for (int k = 0; k < kTypes; ++k) {
    // The values follow the index, so line type 63 at index 62 must come back as pattern 0x10 + 62
    // and ratio 62.
    t.patterns[k] = 0x10 + k;
    t.ratios[k] = k;
    t.availabilities[k] = 1;
  }
  ctx->SetLineTypeTable(t.patterns, t.ratios, t.types, t.availabilities);
  const float two[] = {0.5f, 1.5f};
  ctx->SetLinetypeSegments(1, 2, two);
  ctx->SetLinetypeSegments(13, 2, two);
  const float one[] = {9.0f};
  ctx->SetLinetypeSegments(2, 1, one);  // the template key stays
  _viewer->SetDisplayContext(ctx);
  ctx->Release();
  // There are 70 objects, more than the 63 that are written, so that number 64 can be checked to
  // have received no Pattern.
  _standard->AddObject("ISO.LineTypes", 70);
  _standard->At(Base(2) + ".Segment").reals = {9.0};  // the template
  // Old values of 8.0 show the fate of an existing key: number 1 is overwritten, 3 and 12 lose
  // theirs, and 5 keeps it.
  for (int i : {1, 3, 5, 12}) _standard->At(Base(i) + ".Segment").reals = {8.0};
  _standard->FailWrites(Base(1) + ".Segment", 1);  // refused once: created from the template, then written

  EXPECT_EQ(ZEMSetStandardFromViewer(_standard, _name, _viewer), 0);
  EXPECT_EQ(_standard->At(Base(1) + ".Segment").reals, (std::vector<double>{0.5, 1.5}));
  EXPECT_EQ(_standard->At(Base(13) + ".Segment").reals, (std::vector<double>{0.5, 1.5}));  // created from the template
  EXPECT_FALSE(_standard->Has(Base(3) + ".Segment"));                                    // type not 1
  EXPECT_EQ(_standard->At(Base(5) + ".Segment").reals, (std::vector<double>{8.0}));       // 1..9 kept
  EXPECT_FALSE(_standard->Has(Base(12) + ".Segment"));                                   // above 9 removed
  EXPECT_EQ(_standard->At(Base(3) + ".Type").ints, (std::vector<int>{3}));
  EXPECT_EQ(_standard->At(Base(63) + ".Pattern").ints, (std::vector<int>{0x10 + 62}));
  EXPECT_EQ(_standard->At(Base(63) + ".Ratio").ints, (std::vector<int>{62}));
  EXPECT_FALSE(_standard->Has(Base(64) + ".Pattern"));
  EXPECT_FALSE(_standard->Has("ISO.font"));  // the context has no font
}

TEST_F(StandardFromViewerTest, FontIsReadBack) {
  // The explicit length of 10 keeps the zero byte in the middle; the font has to survive as bytes
  // and not as a C string.
  const std::string text("font\0bytes", 10);
  // The object is needed even with no line types in it, because without it the way back answers
  // E_FAIL.
  _standard->AddObject("ISO.LineTypes", 0);
  _standard->At("ISO.font").text = text;
  ZEMSetLineTypeStandard(_standard, _name, _viewer);
  // The text is cleared so that what appears afterwards can only have come from the font file.
  _standard->At("ISO.font").text.reset();
  EXPECT_EQ(ZEMSetStandardFromViewer(_standard, _name, _viewer), 0);
  EXPECT_EQ(_standard->At("ISO.font").text, text);

  // A missing or oversized file: no font, still success.
  std::string file, dir;
  Context()->GetLineTypeFontName(file, dir);
  for (bool missing : {true, false}) {
    SCOPED_TRACE(missing);
    fs::remove(dir + "/" + file);
    // One byte more than 1 MiB, 1048577 in all, which is too large to be read back.
    if (!missing) ZEMWriteTestFile(dir + "/" + file, std::string((1u << 20) + 1, 'x'));
    _standard->At("ISO.font").text.reset();
    EXPECT_EQ(ZEMSetStandardFromViewer(_standard, _name, _viewer), 0);
    EXPECT_FALSE(_standard->At("ISO.font").text.has_value());
  }
}

TEST_F(GraphicStandardsTest, DumpShowsLineTypesAndFont) {
  _standard->AddObject("ISO.LineTypes", 2);
  LineType(*_standard, 1, 1, 0xF0, 1, 2, {1.0, 2.0});
  _standard->At("ISO.font").text = std::string("F");
  ZEMSetLineTypeStandard(_standard, _name, _viewer);
  std::string line;
  _viewer->DumpState(line);
  // Availability and type are both 1, and ratio and segment count are both 2, so this text does
  // not tell which of the equal values comes first.
  EXPECT_TRUE(std::regex_search(line, std::regex(" thicknesses=0 linetypes=1:F0/1/2/2 font=LINE[0-9]{6}"))) << line;
}

}  // namespace
