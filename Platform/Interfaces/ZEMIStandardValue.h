#pragma once
#include <string>

#include "ZEMBaseUnknown.h"
#include "ZEMInterfacesExport.h"
#include "ZEMResult.h"

ZEMDeclareIID(ExportedByZEMInterfaces, ZEMIStandardValue);

// The values of a graphic standard, by key. Positions are 1-based. A
// negative answer is a failure; outputs are then left as they were.
class ExportedByZEMInterfaces ZEMIStandardValue : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIStandardValue);

public:
  virtual HRESULT GetIntValue(const char* key, int& value, int position) = 0;
  virtual HRESULT GetRealValue(const char* key, double& value, int position) = 0;
  // count: how many reals the key holds, as the standard tells it; at most
  // capacity of them are copied into values.
  virtual HRESULT GetRealList(const char* key, double* values, int capacity, int& count) = 0;
  virtual HRESULT GetText(const char* key, std::string& text) = 0;
  virtual HRESULT SetIntValues(const char* key, const int* values, int count) = 0;
  virtual HRESULT SetRealList(const char* key, const double* values, int count) = 0;
  virtual HRESULT SetText(const char* key, const std::string& text) = 0;
};
