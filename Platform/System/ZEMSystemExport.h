#pragma once
// Symbols of libZEMSystem.so that other libraries may use.
#define ExportedByZEMSystem __attribute__((visibility("default")))
