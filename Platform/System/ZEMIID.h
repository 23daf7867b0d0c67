#pragma once
#include <cstdint>
#include <cstring>

// 16-byte interface identifier. Interfaces export theirs as data named
// IID_<interface>; any library declares them with its own export macro:
//
//   ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIHelp);          // header
//   ZEMDefineIID(ZEMIHelp, 0x1a2b3c4d, 0x0001, 0x0002,               // one .cpp
//                0x80, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07);
//
// The definition must see the declaration (include the header first) so that
// the data gets the declaration's visibility.
struct IID {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];

  friend bool operator==(const IID& a, const IID& b) {
    return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
           std::memcmp(a.Data4, b.Data4, sizeof a.Data4) == 0;
  }
  friend bool operator!=(const IID& a, const IID& b) { return !(a == b); }
};

#define ZEMDeclareIID(ExportMacro, Name) extern ExportMacro const IID IID_##Name

#define ZEMDefineIID(Name, d1, d2, d3, b0, b1, b2, b3, b4, b5, b6, b7) \
  extern const IID IID_##Name = {d1, d2, d3, {b0, b1, b2, b3, b4, b5, b6, b7}}
