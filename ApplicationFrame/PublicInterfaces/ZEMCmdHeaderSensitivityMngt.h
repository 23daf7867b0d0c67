#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMResult.h"
#include "ZEMString.h"

class ZEMBaseUnknown;

// Changes the sensitivity of one control of a toolbar of the global
// workshop, named by the toolbar and the starter. Static operations only.
class ExportedByZEMApplicationFrame ZEMCmdHeaderSensitivityMngt {
public:
  // out = the global workshop and 0, or null and E_FAIL without one.
  static HRESULT GetSensitivityManager(ZEMBaseUnknown*& out);
  // The widget of the starter named starter in the container named
  // container of the global workshop gets the sensitivity state (8
  // sensitive, 16 insensitive). E_FAIL, nothing changed, when a link is
  // missing: no global workshop, no such container or starter, or a starter
  // without representation (a toolbar never shown).
  static HRESULT SetSensitivity(ZEMString& container, ZEMString& starter, unsigned long state);

private:
  ZEMCmdHeaderSensitivityMngt() = delete;
  virtual ~ZEMCmdHeaderSensitivityMngt() = default;
};
