#pragma once
// Symbols of libZEMDialog.so that other libraries may use.
#define ExportedByZEMDialog __attribute__((visibility("default")))
