#pragma once
#include "ZEMVisualizationExport.h"

// The graphic attributes of a representation or of one of its primitives:
// a colour, a transparent mode, a line thickness and a packed word of
// flags. Made with opaque white, transparent mode 0, thickness 1 and the
// flags 0x30 set (bits 4 and 5 select the picking and lighting behaviour
// of the primitive; this headless library only keeps them).
class ExportedByZEMVisualization ZEMGraphicAttributeSet {
public:
  // The flag that keeps a representation lit in a lowlight view.
  static constexpr unsigned int LowlightException = 0x10000000;

  // The drawing priority: higher draws over lower; 0 when made.
  int GetPriority() const { return _priority; }
  void SetPriority(int priority) { _priority = priority; }
  void IncreasePriority() { ++_priority; }
  void DecreasePriority() { --_priority; }

  void SetColorRGBA(int r, int g, int b, int a) {
    _rgba[0] = r;
    _rgba[1] = g;
    _rgba[2] = b;
    _rgba[3] = a;
  }
  void GetColorRGBA(int& r, int& g, int& b, int& a) const {
    r = _rgba[0];
    g = _rgba[1];
    b = _rgba[2];
    a = _rgba[3];
  }
  void SetTransparentMode(int mode) { _transparentMode = mode; }
  int GetTransparentMode() const { return _transparentMode; }
  void SetThickness(int thickness) { _thickness = thickness; }
  int GetThickness() const { return _thickness; }
  unsigned int GetFlags() const { return _flags; }
  void SetFlags(unsigned int flags) { _flags = flags; }

  friend bool operator==(const ZEMGraphicAttributeSet&, const ZEMGraphicAttributeSet&) = default;

private:
  int _rgba[4] = {255, 255, 255, 255};
  int _transparentMode = 0;
  int _thickness = 1;
  unsigned int _flags = 0x30;
  int _priority = 0;
};
