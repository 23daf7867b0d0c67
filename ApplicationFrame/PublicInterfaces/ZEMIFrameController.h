#pragma once
#include "IUnknown.h"

class ZEMDialog;
class ZEMDlgWindow;
class ZEMIDocumentController;

// The frame seen by other modules. Its identifier is a constant of the
// library (no exported data). 0 success, E_FAIL failure.
class ZEMIFrameController : public IUnknown {
public:
  static const IID& ClassId() {
    static constexpr IID id = {0x8E1D3A05, 0x4C7B, 0x4A61, {0x9B, 0x3E, 0x21, 0x55, 0x0A, 0x7C, 0xE4, 0x14}};
    return id;
  }
  static const char* ClassName() { return "ZEMIFrameController"; }

  // The main document window.
  virtual HRESULT GetDocumentView(ZEMDlgWindow** window) = 0;
  // The frame's permanent dialog area (the status bar).
  virtual HRESULT GetStatusBar(ZEMDialog** statusBar) = 0;
  // The current editor's controller, with a reference for the caller.
  virtual HRESULT GetCurrentDocumentController(ZEMIDocumentController** controller) = 0;
  virtual HRESULT SetBusyCursor() = 0;
  // A frame message of that type (0 information, 1 prompt, 3 short
  // prompt, else a log line); null is an empty message.
  virtual HRESULT SetMessage(int type, const wchar_t* text) = 0;

protected:
  ~ZEMIFrameController() = default;
};
