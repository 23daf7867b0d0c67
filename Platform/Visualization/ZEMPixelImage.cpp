/*
 * Holds images as tightly packed rows, top row first, in RGB or RGBA bytes. They are read from BMP
 * files, and zooming or rotating makes a new image while ChangeFormat converts in place. A
 * separate lookup turns an icon's file name into a path that CreateFromFile can open.
 */
#include "ZEMPixelImage.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>

#include "ZEMInstallation.h"
#include "ZEMPathServices.h"

ZEMImplementClass(ZEMPixelImage, Component, ZEMBaseUnknown, Visualization);

namespace {
// Both constructors add one and the destructor takes one off; a further constructor must count
// too.
int liveCount = 0;
// Longest side accepted from a file or made by a zoom; at four bytes a pixel that caps the data at
// 64 MB.
constexpr int kMaxSide = 4096;

// Reads little-endian whatever the host's byte order. The caller must have checked that four bytes
// exist at the offset. Each byte is widened before its shift, since a top byte of 128 or more
// would overflow a signed int.
std::uint32_t U32(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

}  // namespace

ZEMPixelImage::ZEMPixelImage(int width, int height, ZEMPixelImageFormat format)
    : _width(width < 0 ? 0 : width), _height(height < 0 ? 0 : height), _format(format) {
  // Negative sides have become 0 by now, giving an empty buffer; the product is computed as
  // size_t.
  _pixels.assign(static_cast<std::size_t>(_width) * _height * GetBytesPerPixel(), 0);
  ++liveCount;
}

ZEMPixelImage::ZEMPixelImage(const ZEMPixelImage& other)
    : ZEMBaseUnknown(other),
      _width(other._width),
      _height(other._height),
      _format(other._format),
      _transparency(other._transparency),
      _pixels(other._pixels) {
  ++liveCount;
}

ZEMPixelImage::~ZEMPixelImage() { --liveCount; }

int ZEMPixelImage::GetLiveCount() { return liveCount; }

ZEMPixelImage* ZEMPixelImage::CreateFromFile(const ZEMString& path, int) {
  if (path.IsEmpty()) return nullptr;
  std::ifstream in(path.str(), std::ios::binary);
  if (!in) return nullptr;
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // 54 bytes are the 14-byte file header and the 40-byte info header, so the fixed offsets read
  // below exist.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return nullptr;
  const std::uint32_t dataAt = U32(b, 10);
  const std::uint32_t dibSize = U32(b, 14);
  if (dibSize < 40) return nullptr;
  const auto width = static_cast<std::int32_t>(U32(b, 18));
  const auto rawHeight = static_cast<std::int32_t>(U32(b, 22));
  const int bits = U16(b, 28);
  const std::uint32_t compression = U32(b, 30);
  // A negative height marks rows stored top down. INT32_MIN is refused because its negation does
  // not fit in an int.
  if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN || width > kMaxSide) return nullptr;
  const bool topDown = rawHeight < 0;
  const int height = topDown ? -rawHeight : rawHeight;
  if (height > kMaxSide || (bits != 24 && bits != 32) || (compression != 0 && !(compression == 3 && bits == 32)))
    return nullptr;
  const int bytes = bits / 8;
  // BMP rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes, stored as
  // 16.
  const std::size_t stride = (static_cast<std::size_t>(width) * bytes + 3) / 4 * 4;
  // The offset is compared first, as the unsigned subtraction would wrap if it lay past the end.
  if (dataAt > b.size() || b.size() - dataAt < stride * static_cast<std::size_t>(height)) return nullptr;
  auto* image = new ZEMPixelImage(width, height, bits == 32 ? ZEMPixelImageRGBA : ZEMPixelImageRGB);
  unsigned char* out = image->GetPixelsToModify();
  for (int y = 0; y < height; ++y) {
    // Bottom-up files store the last row first: with height 10, output row 0 comes from stored row
    // 9.
    const std::size_t row = dataAt + stride * static_cast<std::size_t>(topDown ? y : height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const unsigned char* px = &b[row + static_cast<std::size_t>(x) * bytes];
      unsigned char* dst = out + (static_cast<std::size_t>(y) * width + x) * bytes;
      // The file stores blue, green, red; the image keeps red first.
      dst[0] = px[2];
      dst[1] = px[1];
      dst[2] = px[0];
      if (bytes == 4) dst[3] = px[3];
    }
  }
  return image;
}

ZEMPixelImage* ZEMPixelImage::CreateZoomedImage(float factor, int) const {
  // Written as a negation so that NaN also falls back to 1.
  if (!(factor > 0.0f)) factor = 1.0f;
  int w = static_cast<int>(_width * factor);
  int h = static_cast<int>(_height * factor);
  if (w < 1) w = 1;
  if (h < 1) h = 1;
  if (w > kMaxSide) w = kMaxSide;
  if (h > kMaxSide) h = kMaxSide;
  auto* image = new ZEMPixelImage(w, h, _format);
  image->_transparency = _transparency;
  // An empty source has no pixel to sample, so the result stays zero-filled, at least 1 by 1.
  if (_width == 0 || _height == 0) return image;
  const int n = GetBytesPerPixel();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Takes the nearest source pixel at or before the position: from width 4 to 8, x = 5 reads
      // column 2. As x is below w, the result stays below the source width.
      const int sx = static_cast<int>(static_cast<long long>(x) * _width / w);
      const int sy = static_cast<int>(static_cast<long long>(y) * _height / h);
      for (int k = 0; k < n; ++k)
        image->_pixels[(static_cast<std::size_t>(y) * w + x) * n + k] =
            _pixels[(static_cast<std::size_t>(sy) * _width + sx) * n + k];
    }
  return image;
}

ZEMPixelImage* ZEMPixelImage::CreateRotatedImage(int degrees) const {
  // Brings negative angles into range first: -90 becomes 270, quarter 3. Angles that are not
  // multiples of 90 give a plain copy.
  const int quarter = ((degrees % 360 + 360) % 360) / 90;
  if (degrees % 90 != 0 || quarter == 0) return new ZEMPixelImage(*this);
  const bool swap = quarter % 2 == 1;
  auto* image = new ZEMPixelImage(swap ? _height : _width, swap ? _width : _height, _format);
  image->_transparency = _transparency;
  const int n = GetBytesPerPixel();
  const int w2 = image->_width;
  for (int y = 0; y < _height; ++y)
    for (int x = 0; x < _width; ++x) {
      int dx = x, dy = y;  // clockwise turns
      // In an image 3 wide and 2 high, a quarter turn sends the top left pixel (0, 0) to (1, 0),
      // the top right of the 2 by 3 result.
      if (quarter == 1) dx = _height - 1 - y, dy = x;
      else if (quarter == 2) dx = _width - 1 - x, dy = _height - 1 - y;
      else dx = y, dy = _width - 1 - x;
      for (int k = 0; k < n; ++k)
        image->_pixels[(static_cast<std::size_t>(dy) * w2 + dx) * n + k] =
            _pixels[(static_cast<std::size_t>(y) * _width + x) * n + k];
    }
  return image;
}

void ZEMPixelImage::ChangeFormat(ZEMPixelImageFormat format) {
  if (format == _format || (format != ZEMPixelImageRGB && format != ZEMPixelImageRGBA)) return;
  const int from = GetBytesPerPixel();
  const int to = format == ZEMPixelImageRGBA ? 4 : 3;
  const std::size_t count = static_cast<std::size_t>(_width) * _height;
  // Filled with 255, so pixels gaining an alpha byte become opaque; going to RGB drops alpha.
  std::vector<unsigned char> pixels(count * to, 255);
  for (std::size_t i = 0; i < count; ++i)
    for (int k = 0; k < 3; ++k) pixels[i * to + k] = _pixels[i * from + k];
  _pixels.swap(pixels);
  _format = format;
}

ZEMString ZEMGetImagePathName(const ZEMString& name) {
  const std::string& file = name.str();
  // Only a bare file name is looked up; separators and dot names are refused, which keeps the
  // search inside the listed folders.
  if (file.empty() || file == "." || file == ".." || file.find_first_of("/\\") != std::string::npos)
    return ZEMString("");
  // The one split of path lists (":" and ";") that the frame uses too.
  std::vector<std::string> folders, more;
  if (const char* graphic = std::getenv("ZEMGraphicPath")) ZEMSysDecomposeConcatenatedPath(graphic, folders);
  if (const char* resources = std::getenv("ZEM_RESOURCE_PATH")) ZEMSysDecomposeConcatenatedPath(resources, more);
  for (const std::string& folder : more) folders.push_back(folder + "/icons");
  // The installation's icons are searched only when the resource variable gave no folder.
  // ZEMGraphicPath folders come first, and the first file that opens wins.
  if (more.empty()) folders.push_back(ZEMInstallation::ResourceFolder() + "/icons");
  for (const std::string& folder : folders) {
    std::string path = folder + "/" + file;
    if (std::ifstream(path, std::ios::binary)) return ZEMString(path);
  }
  return ZEMString("");
}
