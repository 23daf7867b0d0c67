#pragma once
// Symbols of libZEMDesktop.so that other libraries may use.
#define ExportedByZEMDesktop __attribute__((visibility("default")))
