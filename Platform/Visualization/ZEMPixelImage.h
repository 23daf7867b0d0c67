#pragma once
#include <vector>

#include "ZEMBaseUnknown.h"
#include "ZEMString.h"
#include "ZEMVisualizationExport.h"

// Pixel formats: 2 three bytes a pixel (R, G, B), 3 four bytes (R, G, B, A).
enum ZEMPixelImageFormat : int { ZEMPixelImageRGB = 2, ZEMPixelImageRGBA = 3 };

// An image in memory, rows from the top. Reference counted: the Create...
// operations answer a new image with one reference, the caller's.
class ExportedByZEMVisualization ZEMPixelImage : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  ZEMPixelImage(int width, int height, ZEMPixelImageFormat format);
  ZEMPixelImage(const ZEMPixelImage& other);
  ~ZEMPixelImage() override;

  // Reads an uncompressed 24- or 32-bit BMP file (format 2 or 3); null when
  // the file is missing, not such a BMP, truncated, or larger than 4096
  // pixels a side. readOnly is accepted for the callers' sake: the file is
  // never written.
  static ZEMPixelImage* CreateFromFile(const ZEMString& path, int readOnly);
  // Scaled by factor (nearest pixel); each side at least one pixel. mode is
  // not used by this library.
  ZEMPixelImage* CreateZoomedImage(float factor, int mode) const;
  // Turned clockwise by a multiple of 90 degrees (other angles: a copy).
  ZEMPixelImage* CreateRotatedImage(int degrees) const;

  void GetSize(int& width, int& height) const {
    width = _width;
    height = _height;
  }
  ZEMPixelImageFormat GetFormat() const { return _format; }
  int GetBytesPerPixel() const { return _format == ZEMPixelImageRGBA ? 4 : 3; }
  // Converts the pixels (alpha 255 added, or dropped).
  void ChangeFormat(ZEMPixelImageFormat format);
  unsigned char* GetPixelsToModify() { return _pixels.data(); }
  const std::vector<unsigned char>& GetPixels() const { return _pixels; }
  void SetTransparency(int transparency) { _transparency = transparency; }
  int GetTransparency() const { return _transparency; }

  // The images alive in the process (for tests that look for leaks).
  static int GetLiveCount();

private:
  int _width;
  int _height;
  ZEMPixelImageFormat _format;
  int _transparency = 1;
  std::vector<unsigned char> _pixels;
};

// The full path of an image file found by its bare name (no folder part):
// searched in the folders of ZEMGraphicPath, then in the "icons" folder of
// each folder of ZEM_RESOURCE_PATH, else of the installation's resources
// folder. Empty when not found or when the name is not a bare file name.
ExportedByZEMVisualization ZEMString ZEMGetImagePathName(const ZEMString& name);
