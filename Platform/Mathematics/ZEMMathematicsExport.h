#pragma once
// Symbols of libZEMMathematics.so that other libraries may use.
#define ExportedByZEMMathematics __attribute__((visibility("default")))
