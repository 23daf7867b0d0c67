#pragma once
#include "ZEMGraphicPrimitive.h"
#include "ZEMHandle.h"
#include "ZEMPixelImage.h"
#include "ZEMVisualizationExport.h"

// An image drawn in pixels at a model point, shifted by a pixel offset.
// It holds one reference to its image.
class ExportedByZEMVisualization ZEM3DImagePixelGP : public ZEMGraphicPrimitive {
  ZEMDeclareClass;

public:
  ZEM3DImagePixelGP(const float point[3], ZEMPixelImage* image, int offsetX = 0, int offsetY = 0);
  ~ZEM3DImagePixelGP() override;

  void GetPoint(float point[3]) const {
    for (int i = 0; i < 3; ++i) point[i] = _point[i];
  }
  ZEMPixelImage* GetImage() const { return _image; }
  void GetOffset(int& x, int& y) const {
    x = _offsetX;
    y = _offsetY;
  }
  void SetAlphaMode(int mode) { _alphaMode = mode; }
  int GetAlphaMode() const { return _alphaMode; }

private:
  float _point[3];
  ZEMPixelImage* _image;
  int _offsetX;
  int _offsetY;
  int _alphaMode = 0;
};
