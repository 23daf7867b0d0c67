#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"

class ZEMFrmEditor;
class ZEMFrmWindow;
class ZEMPathElement;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIDocumentEdit);

// What a document that wants an object editor (ZEMFrmObjectEditor) does
// when its editor becomes current or stops being current, its first
// window, its off-screen drawing, and the object to activate first.
class ExportedByZEMApplicationFrame ZEMIDocumentEdit : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIDocumentEdit);

public:
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
  virtual ZEMFrmWindow* CreateDefaultWindow(ZEMFrmEditor* editor) = 0;
  virtual void* MemoryDraw(unsigned short value, int a, int b) = 0;
  // Fills path with the path of the object to activate first.
  virtual void GetActiveObjectPath(ZEMPathElement& path) = 0;
};

using ZEMIDocumentEdit_var = ZEMHandle<ZEMIDocumentEdit>;
