#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMSystemExport.h"

ZEMDeclareIID(ExportedByZEMSystem, ZEMMarshallableCorba);

// What an object answers to be written into a marshal archive and read back
// (see ZEMMarshal). The stream is the archive's handle (GetMarshalArchive).
class ExportedByZEMSystem ZEMMarshallableCorba : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMMarshallableCorba);

public:
  // Writes the record of the object the interface is bound to; flag 1 when
  // it is written as the base part of another record. 0.
  virtual int Marshal(int stream, int flag) = 0;
  // Reads a record into into (a new object of the class when null); the
  // object read, or null when the record could not be read.
  virtual ZEMBaseUnknown* Unmarshal(int stream, ZEMBaseUnknown* into, int flag) = 0;
};
