#pragma once
#include "IUnknown.h"

// A command header seen through plain texts and result codes. Its
// identifier is a constant of the library (no exported data); every command
// header answers it. Texts handed out are new arrays the caller frees with
// delete[]; an empty text is never handed out (E_FAIL instead). Wide texts
// are wchar_t. Truth values handed out are 0 or 1; handed in, any non-zero
// value is true, except for SetAvailable, which takes only 1.
class ZEMICmdHeader : public IUnknown {
public:
  static const IID& ClassId() {
    static constexpr IID id = {0x8E1D3A03, 0x4C7B, 0x4A61, {0x9B, 0x3E, 0x21, 0x55, 0x0A, 0x7C, 0xE4, 0x12}};
    return id;
  }
  static const char* ClassName() { return "ZEMICmdHeader"; }

  virtual HRESULT GetID(char** id) = 0;
  virtual HRESULT SetCharArgument(const char* argument) = 0;
  // Holds the object (null releases the one held) and gives it to the
  // header as the argument of its next command.
  virtual HRESULT SetArgument(IUnknown* argument) = 0;
  virtual HRESULT GetCharArgument(char** argument) = 0;
  // The object held, with a reference for the caller.
  virtual HRESULT GetArgument(IUnknown** argument) = 0;
  // Kept for the slot order; always E_FAIL.
  virtual HRESULT Reserved(void* unused) = 0;
  virtual HRESULT SetAvailable(unsigned char available) = 0;
  virtual HRESULT IsAvailable(unsigned char* available) = 0;
  virtual HRESULT SetRepeatability(unsigned char repeatable) = 0;
  virtual HRESULT GetRepeatability(unsigned char* repeatable) = 0;
  virtual HRESULT SetVisibility(unsigned char visible) = 0;
  virtual HRESULT GetVisibility(unsigned char* visible) = 0;
  virtual HRESULT SetIconName(const char* name, int kind) = 0;
  virtual HRESULT GetIconName(char** name, int kind) = 0;
  // Null clears the accelerator.
  virtual HRESULT SetAccelerator(const wchar_t* accelerator) = 0;
  virtual HRESULT GetAccelerator(wchar_t** accelerator) = 0;
  virtual HRESULT SetTitle(const wchar_t* title) = 0;
  virtual HRESULT GetTitle(wchar_t** title) = 0;

protected:
  ~ZEMICmdHeader() = default;
};
