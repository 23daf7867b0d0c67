#pragma once
// Symbols of libZEMMessageBus.so that other libraries may use.
#define ExportedByZEMMessageBus __attribute__((visibility("default")))
