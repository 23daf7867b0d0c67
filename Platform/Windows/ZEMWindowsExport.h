#pragma once
// Symbols of libZEMWindows.so that other libraries may use.
#define ExportedByZEMWindows __attribute__((visibility("default")))
