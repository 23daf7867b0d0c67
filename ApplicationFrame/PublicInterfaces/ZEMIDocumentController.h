#pragma once
#include "IUnknown.h"

class ZEMBaseUnknown;
class ZEMDialog;
class ZEMDocument;
class ZEMIObjectPath;
class ZEMIObjectSet;
class ZEMMathTransformation;

// An editor seen by other modules: its document, view, sets and paths. Its
// identifier is a constant of the library (no exported data); every editor
// answers it. 0 success, E_FAIL failure.
class ZEMIDocumentController : public IUnknown {
public:
  static const IID& ClassId() {
    static constexpr IID id = {0x8E1D3A04, 0x4C7B, 0x4A61, {0x9B, 0x3E, 0x21, 0x55, 0x0A, 0x7C, 0xE4, 0x13}};
    return id;
  }
  static const char* ClassName() { return "ZEMIDocumentController"; }

  // No reference added.
  virtual HRESULT GetDocument(ZEMDocument** document) = 0;
  // The editor's decorator, the parent of its windows.
  virtual HRESULT GetDocumentView(ZEMDialog** view) = 0;
  // A new copy of the model matrix; the caller deletes it.
  virtual HRESULT GetModelMatrix(ZEMMathTransformation** matrix) = 0;
  // The sets as object sets, with a reference for the caller.
  virtual HRESULT GetCurrentObjectSet(ZEMIObjectSet** set) = 0;
  virtual HRESULT GetHSO(ZEMIObjectSet** set) = 0;
  virtual HRESULT GetPSO(ZEMIObjectSet** set) = 0;
  // A path element makes the editor's active path; any other object is
  // left alone (0 too).
  virtual HRESULT SetUIActiveObject(ZEMBaseUnknown* object) = 0;
  virtual HRESULT GetActivePath(ZEMIObjectPath** path) = 0;
  virtual HRESULT GetUIActiveObject(ZEMIObjectPath** path) = 0;

protected:
  ~ZEMIDocumentController() = default;
};
