/*
 * Keeps the line-drawing tables of a viewer in fixed-size arrays and copies them in and out for
 * callers. The setters of the two tables take a full group of arrays or change nothing, while the
 * getters fill just the arrays the caller passes. Segment lists are stored apart from the
 * line-type table, one vector per index, and leave the object as heap copies that go back through
 * FreeSegments. Summary reads the tables, the lists and the font file to build its dump text.
 */
#include "ZEMVizDisplayContext.h"

#include <algorithm>
#include <cstdio>

ZEMImplementClass(ZEMVizDisplayContext, Component, ZEMBaseUnknown, Visualization);

ZEMVizDisplayContext::ZEMVizDisplayContext() = default;

void ZEMVizDisplayContext::SetThicknessTable(const std::uint16_t* pixels, const float* millimetres,
                                             const std::uint16_t* availabilities) {
  // One missing array leaves the old table whole, so the pixels, millimetres and availability at
  // an index keep belonging together.
  if (!pixels || !millimetres || !availabilities) return;
  std::copy_n(pixels, ThicknessCount, _pixels);
  std::copy_n(millimetres, ThicknessCount, _millimetres);
  std::copy_n(availabilities, ThicknessCount, _thicknessAvailable);
}

void ZEMVizDisplayContext::GetThicknessTable(std::uint16_t* pixels, float* millimetres,
                                             std::uint16_t* availabilities) const {
  if (pixels) std::copy_n(_pixels, ThicknessCount, pixels);
  if (millimetres) std::copy_n(_millimetres, ThicknessCount, millimetres);
  if (availabilities) std::copy_n(_thicknessAvailable, ThicknessCount, availabilities);
}

void ZEMVizDisplayContext::GetLineTypeTable(std::uint32_t* patterns, std::uint32_t* ratios, std::uint32_t* types,
                                            std::uint16_t* availabilities) const {
  if (patterns) std::copy_n(_patterns, LineTypeCount, patterns);
  if (ratios) std::copy_n(_ratios, LineTypeCount, ratios);
  if (types) std::copy_n(_types, LineTypeCount, types);
  if (availabilities) std::copy_n(_lineTypeAvailable, LineTypeCount, availabilities);
}

void ZEMVizDisplayContext::SetLineTypeTable(const std::uint32_t* patterns, const std::uint32_t* ratios,
                                            const std::uint32_t* types, const std::uint16_t* availabilities) {
  if (!patterns || !ratios || !types || !availabilities) return;
  std::copy_n(patterns, LineTypeCount, _patterns);
  std::copy_n(ratios, LineTypeCount, _ratios);
  std::copy_n(types, LineTypeCount, _types);
  std::copy_n(availabilities, LineTypeCount, _lineTypeAvailable);
}

void ZEMVizDisplayContext::GetLinetypeSegments(int index, int& count, float*& floats) const {
  // Both outputs are cleared before the test, so a bad index or an empty list gives null and 0,
  // and FreeSegments accepts that null too.
  count = 0;
  floats = nullptr;
  if (index < 0 || index >= LineTypeCount || _segments[index].empty()) return;
  const std::vector<float>& list = _segments[index];
  floats = new float[list.size()];
  std::copy(list.begin(), list.end(), floats);
  count = static_cast<int>(list.size());
}

void ZEMVizDisplayContext::FreeSegments(float* floats) { delete[] floats; }

HRESULT ZEMVizDisplayContext::SetLinetypeSegments(int index, int count, const float* floats) {
  // A count of 0 passes even with null floats; the assign then empties the list.
  if (index < 0 || index >= LineTypeCount || count < 0 || (count > 0 && !floats)) return E_FAIL;
  _segments[index].assign(floats, floats + count);
  return S_OK;
}

int ZEMVizDisplayContext::GetSegmentCount(int index) const {
  return index < 0 || index >= LineTypeCount ? 0 : static_cast<int>(_segments[index].size());
}

void ZEMVizDisplayContext::GetLineTypeFontName(std::string& fileName, std::string& directory) const {
  fileName = _fontFile;
  directory = _fontDirectory;
}

void ZEMVizDisplayContext::SetLineTypeFontName(const char* fileName, const char* directory) {
  _fontFile = fileName ? fileName : "";
  _fontDirectory = directory ? directory : "";
}

void ZEMVizDisplayContext::Summary(std::string& line) const {
  const int thicknesses = static_cast<int>(
      std::count_if(std::begin(_thicknessAvailable), std::end(_thicknessAvailable), [](auto a) { return a != 0; }));
  line += " thicknesses=" + std::to_string(thicknesses) + " linetypes=";
  bool any = false;
  for (int i = 1; i < LineTypeCount; ++i) {
    // Summary numbers line types from 1: type 3 reads its table values at index 2 but its segment
    // list at index 3.
    const int k = i - 1;
    // A ratio alone does not get a type listed; it needs an availability, a pattern, a type value
    // or segments.
    if (!_lineTypeAvailable[k] && !_patterns[k] && !_types[k] && _segments[i].empty()) continue;
    char entry[96];
    // Type 3 with pattern 255, type value 2, ratio 1 and 4 segments gives "3:FF/2/1/4"; from the
    // second entry on a comma goes in front.
    std::snprintf(entry, sizeof entry, "%s%d:%X/%u/%u/%zu", any ? "," : "", i, static_cast<unsigned>(_patterns[k]),
                  static_cast<unsigned>(_types[k]), static_cast<unsigned>(_ratios[k]), _segments[i].size());
    line += entry;
    any = true;
  }
  if (!any) line += "none";
  line += " font=" + (_fontFile.empty() ? std::string("none") : _fontFile);
}
