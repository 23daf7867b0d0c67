#pragma once
#include <cstdint>

#include "ZEMApplicationFrameExport.h"
#include "ZEMList.h"
#include "ZEMString.h"

// The record a plug-in stream carries: a command type and its string
// arguments, indexed from 1. Only non-empty arguments are ever kept.
class ExportedByZEMApplicationFrame ZEMSrvPlugInMessage {
public:
  explicit ZEMSrvPlugInMessage(int type = 0);
  // Read from a stream block; a block that does not hold what it announces
  // gives type 0 and no argument (IsValid answers false).
  ZEMSrvPlugInMessage(const void* data, unsigned int length);
  ZEMSrvPlugInMessage(const ZEMSrvPlugInMessage&) = default;
  ZEMSrvPlugInMessage& operator=(const ZEMSrvPlugInMessage&) = default;
  virtual ~ZEMSrvPlugInMessage();

  void AddArgument(const ZEMString& argument);
  // Empty when i is below 1 or beyond the count.
  ZEMString GetArgument(int i) const;
  int GetNbArguments() const { return _arguments.Size(); }
  int GetCommandType() const { return _type; }
  bool IsValid() const { return _valid; }

  // The stream block (heap memory, freed with FreeFullStream); 0 on success.
  int GetFullStream(void** data, unsigned int* length) const;
  static void FreeFullStream(void* data);

  // Same type and the same arguments in the same order.
  bool IsSameAs(const ZEMSrvPlugInMessage& other) const;

private:
  ZEMListValZEMString _arguments;
  std::int32_t _type = 0;
  bool _valid = true;
};
