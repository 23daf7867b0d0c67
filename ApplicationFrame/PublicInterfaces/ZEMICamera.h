#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMHandle.h"
#include "ZEMCameraType.h"
#include "ZEMList.h"
#include "ZEMUnicodeString.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMICamera);

// A named camera: one view of a document window, kept in camera lists
// and applied back to viewers.
class ExportedByZEMApplicationFrame ZEMICamera : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMICamera);

public:
  virtual const ZEMUnicodeString& GetName() = 0;
  virtual void SetName(const ZEMUnicodeString& name) = 0;
  virtual ZEMCameraType GetType() = 0;
  // The camera's sub-stream in a buffer the caller frees with std::free
  // (length 0 and the buffer untouched when there is nothing to write).
  virtual void WriteToStream(void** buffer, unsigned int& length) = 0;
  // Reads a sub-stream that WriteToStream wrote.
  virtual void ReadFromStream(const void* buffer, unsigned int length) = 0;
  // Takes the values of a camera of the same kind; null changes nothing.
  virtual void CopyFrom(ZEMICamera* source) = 0;
};

using ZEMICamera_var = ZEMHandle<ZEMICamera>;
// Camera lists hold one reference per entry.
using ZEMListPtrZEMICamera = ZEMListPtrT<ZEMICamera>;
