/*
 * Copies line thicknesses, line types and the line-type font between a named standard and a
 * viewer's display context. Two functions load from the standard and one saves line types and font
 * back. The loaders work through a Context holder and attach a newly made display context as their
 * last step, so an early return leaves the viewer without it. Keys in the standard count from 1
 * while the tables count from 0. The font travels as a file: loading writes it to a private folder
 * and records its name in the context, and saving reads the file so recorded.
 */
#include "ZEMSetStandard.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <map>
#include <string>
#include <vector>

#include "ZEMFile.h"
#include "ZEMIStandardManager.h"
#include "ZEMIStandardObject.h"
#include "ZEMIStandardUIObject.h"
#include "ZEMIStandardValue.h"
#include "ZEMPrivateFolder.h"
#include "ZEMTime.h"
#include "ZEMViewer.h"
#include "ZEMVizDisplayContext.h"

namespace {

constexpr int kThicknesses = ZEMVizDisplayContext::ThicknessCount;
constexpr int kLineTypes = ZEMVizDisplayContext::LineTypeCount;
// Line types 1 to 63 are exchanged with the standard; any table entries beyond them go back to the
// context as they were read.
constexpr int kUsedLineTypes = 63;
constexpr int kMaxSegments = 20;
// A line-type font is a few kilobytes; a bigger file is not read back.
constexpr std::size_t kMaxFontBytes = 1u << 20;

// The viewer's display context, or a new one that Attach gives the viewer;
// a new one not attached goes with this holder.
class Context {
public:
  // The viewer is dereferenced at once, so callers must have ruled out null.
  explicit Context(ZEMViewer* viewer) : _viewer(viewer), _context(viewer->GetDisplayContext()) {
    if (!_context) {
      _context = new ZEMVizDisplayContext();
      _created = true;
    }
  }
  ~Context() {
    // Drops the creator's reference, after Attach as well, so the viewer needs a reference of its
    // own. A context the viewer already had is not released.
    if (_created) _context->Release();
  }
  // A copy would release the created context a second time.
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ZEMVizDisplayContext* operator->() const { return _context; }
  ZEMVizDisplayContext* Get() const { return _context; }
  void Attach() {
    if (_created) _viewer->SetDisplayContext(_context);
  }

private:
  ZEMViewer* _viewer;
  ZEMVizDisplayContext* _context;
  bool _created = false;
};

template <class I>
struct Releaser {
  // Needs no null check, because unique_ptr does not call its deleter for a null pointer.
  void operator()(I* object) const { object->Release(); }
};
template <class I>
using Held = std::unique_ptr<I, Releaser<I>>;

// The float array comes from the display context and has to go back through its own function, not
// delete[].
struct FreeSegments {
  void operator()(float* floats) const { ZEMVizDisplayContext::FreeSegments(floats); }
};

// For the name "Std" and 3 this gives "Std.LineTypes.LineType3", to which callers append the
// attribute.
std::string LineTypeBase(const std::string& name, int i) { return name + ".LineTypes.LineType" + std::to_string(i); }

// Four parallel arrays, zeroed at the start: index k in each describes line type k + 1.
struct LineTypeTable {
  std::uint32_t patterns[kLineTypes]{};
  std::uint32_t ratios[kLineTypes]{};
  std::uint32_t types[kLineTypes]{};
  std::uint16_t availabilities[kLineTypes]{};
};

// A font name not yet written by this process in that folder: the clock's
// name, then the same with suffixes 2, 3, ... within that second.
std::string FreshFontName(const std::filesystem::path& dir, const std::string& clock) {
  // The map is shared by all calls in the process, so counting has to happen under the lock.
  static std::mutex lock;
  static std::map<std::string, int> written;  // per folder and second, the names given
  const std::lock_guard<std::mutex> guard(lock);
  // A new key starts at 0 and becomes 1. At 101530 the first name is "LINE101530.font" and the
  // second "LINE101530_2.font". The key holds no date, so the same time on a later day continues
  // the count.
  const int n = ++written[(dir / clock).string()];
  return "LINE" + clock + (n == 1 ? "" : "_" + std::to_string(n)) + ".font";
}

void WriteFont(ZEMVizDisplayContext* context, const std::string& text) {
  const std::string dir = ZEMPrivateSubFolder(ZEMPrivateUserFolder(), "Stroke");
  if (dir.empty()) return;
  const std::string clock = ZEMTime::GetCurrentLocalTime().Format("%H%M%S");
  const std::string file = FreshFontName(dir, clock);
  // The context learns the name only after the write has succeeded; a failure leaves its earlier
  // font name in place. Mode 0600 limits the file to its owner.
  if (FAILED(ZEMAtomicWriteFile((std::filesystem::path(dir) / file).string(), text, 0600))) return;
  context->SetLineTypeFontName(file.c_str(), dir.c_str());
}

void ReadLineTypes(ZEMIStandardValue* standard, const std::string& name, ZEMIStandardObject* object,
                   ZEMVizDisplayContext* context, LineTypeTable& table) {
  ZEMListValZEMIStandardObject_var list;
  if (FAILED(object->ListObjects(list))) return;
  // The list supplies just the number of line types, and the values are then read by key. A list
  // of 70 is cut to 63; a list of 5 leaves later entries as the context had them.
  const int n = std::min(list.Size(), kUsedLineTypes);
  for (int i = 1; i <= n; ++i) {
    const std::string base = LineTypeBase(name, i);
    const int k = i - 1;
    int value = 0;
    // A failed read keeps the entry that came from the context, as do the three reads below.
    if (SUCCEEDED(standard->GetIntValue((base + ".Availability").c_str(), value, 1)))
      table.availabilities[k] = static_cast<std::uint16_t>(value);
    if (SUCCEEDED(standard->GetIntValue((base + ".Pattern").c_str(), value, 1)))
      table.patterns[k] = static_cast<std::uint32_t>(value);
    if (SUCCEEDED(standard->GetIntValue((base + ".Type").c_str(), value, 1)))
      table.types[k] = static_cast<std::uint32_t>(value);
    // The type is tested in the table, so when its own read failed the context's earlier type
    // decides whether a ratio is read.
    if (table.types[k] == 1 && SUCCEEDED(standard->GetIntValue((base + ".Ratio").c_str(), value, 1)))
      table.ratios[k] = static_cast<std::uint32_t>(value);
  }
  context->SetLineTypeTable(table.patterns, table.ratios, table.types, table.availabilities);
  // Covers all used line types, not just the n listed, since an entry kept from the context may
  // also have type 1.
  for (int i = 1; i <= kUsedLineTypes; ++i) {
    if (table.types[i - 1] != 1) continue;
    double values[kMaxSegments]{};
    int count = 0;
    // The standard's count is not trusted: negative is none, more than the
    // buffer is cut to it.
    if (FAILED(standard->GetRealList((LineTypeBase(name, i) + ".Segment").c_str(), values, kMaxSegments, count)) ||
        count <= 0)
      continue;
    // A count of 25 becomes 20, the size of both buffers.
    const int used = std::min(count, kMaxSegments);
    float floats[kMaxSegments];
    for (int s = 0; s < used; ++s) floats[s] = static_cast<float>(values[s]);
    context->SetLinetypeSegments(i, used, floats);
  }
}

}  // namespace

// Loads the thickness table as a whole or not at all. Everything is collected in local arrays
// first, so one failed read at any index returns with the context's table untouched.
void ZEMSetStandard(ZEMIStandardValue* standard, char* name, ZEMViewer* viewer) {
  if (!standard || !name || !viewer) return;
  Context context(viewer);
  const std::string n(name);
  const std::string availabilityKey = n + ".LineThickness.Availability";
  const std::string pixelKey = n + ".LineThickness.Pixel";
  const std::string mmKey = n + ".LineThickness.mm";
  std::uint16_t pixels[kThicknesses]{};
  float millimetres[kThicknesses]{};
  std::uint16_t availabilities[kThicknesses]{};
  for (int i = 1; i <= kThicknesses; ++i) {
    int availability = 0;
    int pixel = 0;
    double mm = 0.0;
    if (FAILED(standard->GetIntValue(availabilityKey.c_str(), availability, i)) ||
        FAILED(standard->GetIntValue(pixelKey.c_str(), pixel, i)) ||
        FAILED(standard->GetRealValue(mmKey.c_str(), mm, i)))
      return;
    // Thickness 1 in the standard lands at index 0.
    availabilities[i - 1] = static_cast<std::uint16_t>(availability);
    pixels[i - 1] = static_cast<std::uint16_t>(pixel);
    millimetres[i - 1] = static_cast<float>(mm);
  }
  context->SetThicknessTable(pixels, millimetres, availabilities);
  context.Attach();
}

void ZEMSetLineTypeStandard(ZEMIStandardValue* standard, char* name, ZEMViewer* viewer) {
  if (!standard || !name || !viewer) return;
  Context context(viewer);
  const std::string n(name);
  LineTypeTable table;
  // Starts from the context's present table, because ReadLineTypes overwrites only what the
  // standard can supply.
  context->GetLineTypeTable(table.patterns, table.ratios, table.types, table.availabilities);
  void* answered = nullptr;
  // A standard without the manager interface skips the line types, but its font is still loaded
  // below.
  if (SUCCEEDED(standard->QueryInterface(ZEMIStandardManager::ClassId(), &answered)) && answered) {
    Held<ZEMIStandardManager> manager(static_cast<ZEMIStandardManager*>(answered));
    ZEMIStandardObject* found = nullptr;
    const HRESULT hr = manager->FindObject((n + ".LineTypes").c_str(), found);
    // Ownership is taken before the result is checked, so an object handed out along with a
    // failure code is released too.
    Held<ZEMIStandardObject> object(found);
    if (SUCCEEDED(hr) && object) ReadLineTypes(standard, n, object.get(), context.Get(), table);
  }
  std::string font;
  if (SUCCEEDED(standard->GetText((n + ".font").c_str(), font))) WriteFont(context.Get(), font);
  context.Attach();
}

// Saves line types and font to the standard. Unlike the loaders it creates no display context: a
// viewer without one gives E_FAIL, as does a missing manager, line-type object or value interface.
// All of this is checked before the first write.
long ZEMSetStandardFromViewer(ZEMIStandardUIObject* standard, char* name, ZEMViewer* viewer) {
  if (!standard || !name || !viewer || !viewer->GetDisplayContext()) return E_FAIL;
  ZEMVizDisplayContext* context = viewer->GetDisplayContext();
  const std::string n(name);
  LineTypeTable table;
  context->GetLineTypeTable(table.patterns, table.ratios, table.types, table.availabilities);

  ZEMIStandardManager* handed = nullptr;
  const HRESULT hrManager = standard->GetManager(handed);
  Held<ZEMIStandardManager> manager(handed);
  if (FAILED(hrManager) || !manager) return E_FAIL;
  ZEMIStandardObject* found = nullptr;
  const HRESULT hrObject = manager->FindObject((n + ".LineTypes").c_str(), found);
  Held<ZEMIStandardObject> object(found);
  if (FAILED(hrObject) || !object) return E_FAIL;
  void* answered = nullptr;
  const HRESULT hrValue = manager->QueryInterface(ZEMIStandardValue::ClassId(), &answered);
  Held<ZEMIStandardValue> value(static_cast<ZEMIStandardValue*>(answered));
  if (FAILED(hrValue) || !value) return E_FAIL;

  ZEMListValZEMIStandardObject_var list;
  // A failed listing counts as zero line types; the font is still saved and the function still
  // returns 0.
  const int count = SUCCEEDED(object->ListObjects(list)) ? std::min(list.Size(), kUsedLineTypes) : 0;
  // Line type 2 lends its segment key as the pattern for line types whose own key cannot be
  // written.
  const std::string segmentTemplate = LineTypeBase(n, 2) + ".Segment";
  for (int i = 1; i <= count; ++i) {
    const std::string base = LineTypeBase(n, i);
    const std::string segmentKey = base + ".Segment";
    const int k = i - 1;
    const int availability = table.availabilities[k];
    const int pattern = static_cast<int>(table.patterns[k]);
    const int type = static_cast<int>(table.types[k]);
    const int ratio = static_cast<int>(table.ratios[k]);
    value->SetIntValues((base + ".Availability").c_str(), &availability, 1);
    value->SetIntValues((base + ".Pattern").c_str(), &pattern, 1);
    value->SetIntValues((base + ".Type").c_str(), &type, 1);
    if (table.types[k] == 1) {
      int segments = 0;
      float* floats = nullptr;
      context->GetLinetypeSegments(i, segments, floats);
      // Takes the array over at once, so it is freed on both branches below.
      const std::unique_ptr<float[], FreeSegments> owned(floats);
      if (segments <= 0 || !floats) {
        // The first nine line types are the standard's own and keep their key.
        if (i > 9) manager->RemoveKey(segmentKey.c_str());
      } else {
        const std::vector<double> reals(floats, floats + segments);
        // When the write fails, the template key is copied and the write repeated. For line type
        // 12, LineType2.Segment is copied to LineType12.Segment, and the real lengths then replace
        // the copied ones.
        if (FAILED(value->SetRealList(segmentKey.c_str(), reals.data(), segments))) {
          manager->CopyKey(segmentTemplate.c_str(), segmentKey.c_str());
          value->SetRealList(segmentKey.c_str(), reals.data(), segments);
        }
      }
    } else {
      // Segments belong to type 1 only, so a key left from an earlier type is removed.
      manager->RemoveKey(segmentKey.c_str());
    }
    // Written for every type, although ReadLineTypes reads it back only for type 1.
    value->SetIntValues((base + ".Ratio").c_str(), &ratio, 1);
  }

  std::string file;
  std::string dir;
  context->GetLineTypeFontName(file, dir);
  std::string font;
  // With no font file recorded, or one that cannot be read within the size limit, the standard
  // keeps its present font text.
  if (!file.empty() &&
      SUCCEEDED(ZEMReadFile((std::filesystem::path(dir) / file).string(), font, kMaxFontBytes)))
    value->SetText((n + ".font").c_str(), font);
  return 0;
}
