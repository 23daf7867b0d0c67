#pragma once
// Small BMP files for the tests of icons.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// A 24-bit BMP of w x h grey pixels whose header says width x height (the
// size it tells; -1 for the true one).
inline std::string ZEMTestBmpBytes(int w, int h, int toldWidth = -1, int toldHeight = -1) {
  const int stride = (w * 3 + 3) / 4 * 4;
  const std::vector<unsigned char> data(static_cast<std::size_t>(stride) * h, 0x80);
  std::string file = "BM";
  auto le = [&file](std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) file.push_back(static_cast<char>(v >> (8 * i)));
  };
  le(54 + static_cast<std::uint32_t>(data.size()), 4);
  le(0, 4);
  le(54, 4);
  le(40, 4);
  le(static_cast<std::uint32_t>(toldWidth < 0 ? w : toldWidth), 4);
  le(static_cast<std::uint32_t>(toldHeight < 0 ? h : toldHeight), 4);
  le(1, 2);
  le(24, 2);
  for (int i = 0; i < 6; ++i) le(0, 4);
  file.append(data.begin(), data.end());
  return file;
}

inline void ZEMWriteTestBmp(const std::string& path, int w, int h) {
  const std::string bytes = ZEMTestBmpBytes(w, h);
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
