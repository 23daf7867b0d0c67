#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMIProgressTaskUI.h"
#include "ZEMSysWeakRef.h"

class ZEMProgressTaskPanel;

// The progress user interface a task gets from its controller: it drives
// the panel, and reads the task's elapsed time from a timer of its own,
// started when it is made. Every operation does nothing and answers 0 once
// the panel is gone (interrupted and destroyed, or never given).
class ExportedByZEMApplicationFrame ZEMIProgressTaskUIImpl : public ZEMIProgressTaskUI {
  ZEMDeclareClass;

public:
  explicit ZEMIProgressTaskUIImpl(ZEMProgressTaskPanel* panel);
  ~ZEMIProgressTaskUIImpl() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;

  HRESULT SetRange(int minimum, int maximum) override;
  HRESULT SetProgress(int position) override;
  HRESULT IsInterrupted(unsigned char* interrupted) override;
  HRESULT SetComment(ZEMUnicodeString comment) override;
  HRESULT SetObjectName(ZEMUnicodeString name) override;
  HRESULT SetDisplayRefresh(unsigned char refresh) override;
  // E_FAIL for a null pointer.
  HRESULT GetDisplayRefresh(unsigned char* refresh) override;
  HRESULT RefreshDisplay() override;
  HRESULT ShowInterruptButton(unsigned char show) override;

  // The panel while it lives, else null.
  ZEMProgressTaskPanel* GetPanel() const;

private:
  ZEMWeakRef<ZEMProgressTaskPanel> _panel;
  unsigned int _timer = 0;
};
