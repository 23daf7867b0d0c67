#pragma once
#include <cstdint>

#include "ZEMInterfacesExport.h"

// Automation strings and variants, as far as the automation collections
// use them. A BSTR is a heap copy of 16-bit text with its length kept.
using BSTR = char16_t*;
using VARTYPE = unsigned short;
inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_BSTR = 8;

struct VARIANT {
  VARTYPE vt = VT_EMPTY;
  std::int32_t lVal = 0;
  BSTR bstrVal = nullptr;
};

ExportedByZEMInterfaces BSTR SysAllocString(const char16_t* text);
ExportedByZEMInterfaces BSTR SysAllocStringLen(const char16_t* text, unsigned int length);
ExportedByZEMInterfaces void SysFreeString(BSTR text);
ExportedByZEMInterfaces unsigned int SysStringLen(BSTR text);
