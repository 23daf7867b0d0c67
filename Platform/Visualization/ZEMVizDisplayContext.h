#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ZEMBaseUnknown.h"
#include "ZEMVisualizationExport.h"

// What a viewer draws lines with: a thickness table, a line-type table with
// a segment list per line type, and the line-type font (a file in a folder).
class ExportedByZEMVisualization ZEMVizDisplayContext : public ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  static constexpr int ThicknessCount = 55;
  static constexpr int LineTypeCount = 64;

  ZEMVizDisplayContext();

  // Each array holds ThicknessCount values.
  void SetThicknessTable(const std::uint16_t* pixels, const float* millimetres, const std::uint16_t* availabilities);
  void GetThicknessTable(std::uint16_t* pixels, float* millimetres, std::uint16_t* availabilities) const;

  // Each array holds LineTypeCount values.
  void GetLineTypeTable(std::uint32_t* patterns, std::uint32_t* ratios, std::uint32_t* types,
                        std::uint16_t* availabilities) const;
  void SetLineTypeTable(const std::uint32_t* patterns, const std::uint32_t* ratios, const std::uint32_t* types,
                        const std::uint16_t* availabilities);

  // Hands out a copy of the segment list of line type index (0 to 63) in
  // floats, to be freed with FreeSegments; null and 0 when it has none.
  void GetLinetypeSegments(int index, int& count, float*& floats) const;
  static void FreeSegments(float* floats);
  // A bad index, a negative count or a missing array is refused (E_FAIL).
  HRESULT SetLinetypeSegments(int index, int count, const float* floats);
  int GetSegmentCount(int index) const;

  void GetLineTypeFontName(std::string& fileName, std::string& directory) const;
  void SetLineTypeFontName(const char* fileName, const char* directory);

  // A short account for dump lines: the available thicknesses, each line
  // type that is set (number:pattern/type/ratio/segments) and the font.
  void Summary(std::string& line) const;

private:
  std::uint16_t _pixels[ThicknessCount]{};
  float _millimetres[ThicknessCount]{};
  std::uint16_t _thicknessAvailable[ThicknessCount]{};
  std::uint32_t _patterns[LineTypeCount]{};
  std::uint32_t _ratios[LineTypeCount]{};
  std::uint32_t _types[LineTypeCount]{};
  std::uint16_t _lineTypeAvailable[LineTypeCount]{};
  std::vector<float> _segments[LineTypeCount];
  std::string _fontFile;
  std::string _fontDirectory;
};
