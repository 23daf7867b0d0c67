/*
 * Abstract access to a document's layers and visibility filters. Layers are addressed by an int,
 * while filters are set and removed by name; GetFilterName leads from a position to that name.
 */
#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMResult.h"
#include "ZEMUnicodeString.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMILayersAndFilters);

// Layers and visibility filters of a document, defined for other modules.
class ExportedByZEMApplicationFrame ZEMILayersAndFilters : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMILayersAndFilters);

public:
  virtual HRESULT GetCurrentLayer(int* layer) = 0;
  virtual HRESULT SetCurrentLayer(int layer) = 0;
  virtual HRESULT GetLayerCount(int* count) = 0;
  virtual HRESULT GetLayerName(int layer, ZEMUnicodeString& name) = 0;
  virtual HRESULT SetLayerName(int layer, const ZEMUnicodeString& name) = 0;
  virtual HRESULT GetCurrentFilter(ZEMUnicodeString& filter) = 0;
  virtual HRESULT SetCurrentFilter(const ZEMUnicodeString& filter) = 0;
  virtual HRESULT GetFilterCount(int* count) = 0;
  virtual HRESULT GetFilterName(int position, ZEMUnicodeString& name) = 0;
  // The definition is passed as plain text, and this interface sets no syntax for it; the
  // implementer decides what it accepts.
  virtual HRESULT AddFilter(const ZEMUnicodeString& name, const ZEMUnicodeString& definition) = 0;
  virtual HRESULT RemoveFilter(const ZEMUnicodeString& name) = 0;
  // Takes no filter name, so a caller cannot choose the filter here; that choice goes through
  // SetCurrentFilter.
  virtual HRESULT ApplyFilter() = 0;
};

using ZEMILayersAndFilters_var = ZEMHandle<ZEMILayersAndFilters>;
