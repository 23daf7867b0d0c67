#pragma once
// Symbols of libZEMApplicationFrame.so that feature modules may use.
#define ExportedByZEMApplicationFrame __attribute__((visibility("default")))
