#pragma once
#include <string>

#include "ZEMList.h"
#include "ZEMObjectModelerExport.h"

class ZEMFormat;
using ZEMListPtrZEMFormat = ZEMListPtrT<const ZEMFormat>;

// A data format of the cut-and-paste channels, known by its name. Formats
// live for the whole process, one per name, and are compared by identity.
class ExportedByZEMObjectModeler ZEMFormat {
public:
  // The format of that name, registered at the first request; null for a
  // null or empty name.
  static const ZEMFormat* GetRegisteredFormat(const char* name);
  // Every format registered so far, in the order of registration.
  static ZEMListPtrZEMFormat GetAllRegisteredFormats();

  const char* GetName() const { return _name.c_str(); }

  ZEMFormat(const ZEMFormat&) = delete;
  ZEMFormat& operator=(const ZEMFormat&) = delete;

private:
  explicit ZEMFormat(std::string name) : _name(std::move(name)) {}
  std::string _name;
};

// The platform's matching rule: non-negative when object (a cut-and-paste
// container) takes data in format by its own rule (for the in-memory
// containers, their matching list), negative otherwise.
ExportedByZEMObjectModeler int ZEMMatchCCPFormat(const ZEMFormat* format, ZEMBaseUnknown* object);
// The position (from 1) of format in list, or 0.
ExportedByZEMObjectModeler int ZEMFormat_LocateMatching(const ZEMListPtrZEMFormat& list, const ZEMFormat* format);
