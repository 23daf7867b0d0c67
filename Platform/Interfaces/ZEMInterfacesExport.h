#pragma once
// Symbols of libZEMInterfaces.so that other libraries may use.
#define ExportedByZEMInterfaces __attribute__((visibility("default")))
