#pragma once
// Symbols of libZEMVisualization.so that other libraries may use.
#define ExportedByZEMVisualization __attribute__((visibility("default")))
