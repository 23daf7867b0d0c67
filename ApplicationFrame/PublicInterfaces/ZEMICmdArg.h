#pragma once
#include "IUnknown.h"

// A text argument carried by any command, for modules that work with plain
// texts. Its identifier is a constant of the library (no exported data);
// every command answers it.
class ZEMICmdArg : public IUnknown {
public:
  static const IID& ClassId() {
    static constexpr IID id = {0x8E1D3A02, 0x4C7B, 0x4A61, {0x9B, 0x3E, 0x21, 0x55, 0x0A, 0x7C, 0xE4, 0x11}};
    return id;
  }
  static const char* ClassName() { return "ZEMICmdArg"; }

  // *argument: null, then a new copy of the text (delete[]); E_FAIL for a
  // null address or an empty text.
  virtual HRESULT GetArgument(char** argument) = 0;
  // Replaces the text (null: empty).
  virtual HRESULT SetArgument(const char* argument) = 0;

protected:
  ~ZEMICmdArg() = default;
};
