#pragma once
// Symbols of libZEMObjectModeler.so that other libraries may use.
#define ExportedByZEMObjectModeler __attribute__((visibility("default")))
