/*
 * What a running ZEMIProgressTask reports to: PerformTask receives it as its ui argument.
 * ZEMIProgressTaskUIImpl implements it over the progress panel.
 */
#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMResult.h"
#include "ZEMUnicodeString.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIProgressTaskUI);

// The user interface of a progress task.
class ExportedByZEMApplicationFrame ZEMIProgressTaskUI : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIProgressTaskUI);

public:
  virtual HRESULT SetRange(int minimum, int maximum) = 0;
  virtual HRESULT SetProgress(int position) = 0;
  // Set the flag before calling: the implementation over the panel answers 0 without doing
  // anything once the panel is gone.
  virtual HRESULT IsInterrupted(unsigned char* interrupted) = 0;
  virtual HRESULT SetComment(ZEMUnicodeString comment) = 0;
  virtual HRESULT SetObjectName(ZEMUnicodeString name) = 0;
  virtual HRESULT SetDisplayRefresh(unsigned char refresh) = 0;
  virtual HRESULT GetDisplayRefresh(unsigned char* refresh) = 0;
  virtual HRESULT RefreshDisplay() = 0;
  virtual HRESULT ShowInterruptButton(unsigned char show) = 0;
};

using ZEMIProgressTaskUI_var = ZEMHandle<ZEMIProgressTaskUI>;
