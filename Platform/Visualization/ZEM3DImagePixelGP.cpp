/*
 * Copies the point but shares the image: the constructor takes a reference and the destructor
 * gives it back. A null image is accepted.
 */
#include "ZEM3DImagePixelGP.h"

ZEMImplementClass(ZEM3DImagePixelGP, Component, ZEMGraphicPrimitive, Visualization);

ZEM3DImagePixelGP::ZEM3DImagePixelGP(const float point[3], ZEMPixelImage* image, int offsetX, int offsetY)
    : _point{point[0], point[1], point[2]}, _image(image), _offsetX(offsetX), _offsetY(offsetY) {
  if (_image) _image->AddRef();
}

ZEM3DImagePixelGP::~ZEM3DImagePixelGP() {
  if (_image) _image->Release();
}
