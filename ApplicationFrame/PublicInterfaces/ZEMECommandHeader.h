#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMExtension.h"
#include "ZEMICmdHeader.h"

class ZEMCommandHeader;

// ZEMICmdHeader of every command header. The changes go through the shared
// header as any caller's would, so its events reach menus and toolbars.
class ExportedByZEMApplicationFrame ZEMECommandHeader : public ZEMExtension, public ZEMICmdHeader {
  ZEMDeclareClass;

public:
  // The header is the component when it is a kind of ZEMCommandHeader,
  // else none.
  explicit ZEMECommandHeader(ZEMBaseUnknown* component = nullptr);
  ~ZEMECommandHeader() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  unsigned long AddRef() override { return ZEMExtension::AddRef(); }
  unsigned long Release() override { return ZEMExtension::Release(); }

  ZEMCommandHeader* GetHeader() const { return _header; }

  HRESULT GetID(char** id) override;
  HRESULT SetCharArgument(const char* argument) override;
  HRESULT SetArgument(IUnknown* argument) override;
  HRESULT GetCharArgument(char** argument) override;
  HRESULT GetArgument(IUnknown** argument) override;
  HRESULT Reserved(void* unused) override;
  HRESULT SetAvailable(unsigned char available) override;
  HRESULT IsAvailable(unsigned char* available) override;
  HRESULT SetRepeatability(unsigned char repeatable) override;
  HRESULT GetRepeatability(unsigned char* repeatable) override;
  HRESULT SetVisibility(unsigned char visible) override;
  HRESULT GetVisibility(unsigned char* visible) override;
  HRESULT SetIconName(const char* name, int kind) override;
  HRESULT GetIconName(char** name, int kind) override;
  HRESULT SetAccelerator(const wchar_t* accelerator) override;
  HRESULT GetAccelerator(wchar_t** accelerator) override;
  HRESULT SetTitle(const wchar_t* title) override;
  HRESULT GetTitle(wchar_t** title) override;

private:
  ZEMCommandHeader* _header = nullptr;  // the component itself, not counted
  IUnknown* _argument = nullptr;        // counted
};
