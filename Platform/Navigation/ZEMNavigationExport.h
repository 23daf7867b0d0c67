#pragma once
// Symbols of libZEMNavigation.so that other libraries may use.
#define ExportedByZEMNavigation __attribute__((visibility("default")))
