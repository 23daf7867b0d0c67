/*
 * Lets a caller that holds only the interface reach an editor's document, view, model matrix,
 * object sets and active paths.
 */
#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMExtension.h"
#include "ZEMIDocumentController.h"

class ZEMFrmEditor;

// ZEMIDocumentController of every editor: forwards to the editor.
class ExportedByZEMApplicationFrame ZEMEDocumentController : public ZEMExtension, public ZEMIDocumentController {
  ZEMDeclareClass;

public:
  explicit ZEMEDocumentController(ZEMBaseUnknown* component = nullptr);
  ~ZEMEDocumentController() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  // Counting goes to the ZEMExtension base, so an AddRef made through one base pointer is matched
  // by a Release through the other.
  unsigned long AddRef() override { return ZEMExtension::AddRef(); }
  unsigned long Release() override { return ZEMExtension::Release(); }

  HRESULT GetDocument(ZEMDocument** document) override;
  HRESULT GetDocumentView(ZEMDialog** view) override;
  HRESULT GetModelMatrix(ZEMMathTransformation** matrix) override;
  HRESULT GetCurrentObjectSet(ZEMIObjectSet** set) override;
  HRESULT GetHSO(ZEMIObjectSet** set) override;
  HRESULT GetPSO(ZEMIObjectSet** set) override;
  HRESULT SetUIActiveObject(ZEMBaseUnknown* object) override;
  HRESULT GetActivePath(ZEMIObjectPath** path) override;
  HRESULT GetUIActiveObject(ZEMIObjectPath** path) override;

private:
  void Traced(const char* method) const;
  // Starts null, and the constructor's component defaults to null, so code that forwards has to
  // allow for having no editor.
  ZEMFrmEditor* _editor = nullptr;  // the component, not counted
};
