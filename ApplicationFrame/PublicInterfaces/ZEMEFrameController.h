/*
 * Gives access to the frame's window, status bar, busy cursor and messages through an interface,
 * and leads on to the current document controller, the interface ZEMEDocumentController implements
 * for editors.
 */
#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMExtension.h"
#include "ZEMIFrameController.h"

class ZEMApplicationFrame;

// ZEMIFrameController of the frame envelope: forwards to the frame.
class ExportedByZEMApplicationFrame ZEMEFrameController : public ZEMExtension, public ZEMIFrameController {
  ZEMDeclareClass;

public:
  explicit ZEMEFrameController(ZEMBaseUnknown* component = nullptr);
  ~ZEMEFrameController() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  // Both calls use the ZEMExtension count, so the interface pointer keeps no separate lifetime.
  unsigned long AddRef() override { return ZEMExtension::AddRef(); }
  unsigned long Release() override { return ZEMExtension::Release(); }

  HRESULT GetDocumentView(ZEMDlgWindow** window) override;
  HRESULT GetStatusBar(ZEMDialog** statusBar) override;
  HRESULT GetCurrentDocumentController(ZEMIDocumentController** controller) override;
  HRESULT SetBusyCursor() override;
  HRESULT SetMessage(int type, const wchar_t* text) override;

private:
  void Traced(const char* method) const;
  // Null when made without a component, so each forwarding method depends on this being set.
  ZEMApplicationFrame* _frame = nullptr;  // the component, not counted
};
