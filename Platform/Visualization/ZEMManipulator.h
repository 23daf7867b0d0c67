#pragma once
#include "ZEMVisualizationExport.h"

// The class names of the notifications a manipulator sends to its father
// command: the pointer enters (preactivate) or leaves (end of preactivate)
// its representation, a click (activate), and a drag (begin, each step,
// end).
class ExportedByZEMVisualization ZEMManipulator {
public:
  static const char* GetZEMPreactivate();
  static const char* GetZEMEndPreactivate();
  static const char* GetZEMActivate();
  static const char* GetZEMBeginManipulate();
  static const char* GetZEMManipulate();
  static const char* GetZEMEndManipulate();
};
