#pragma once
// Symbols of libZEMCommand.so that other libraries may use.
#define ExportedByZEMCommand __attribute__((visibility("default")))
