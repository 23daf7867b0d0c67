/*
 * Holds one plug-in request as a type and a list of strings, and turns it into a flat block and
 * back. The block is the type, the argument count, then each argument's length followed by its
 * text. An unreadable block gives a record of type 0 without arguments.
 */
#include "ZEMSrvPlugInMessage.h"

#include "ZEMBBDataMessage.h"

ZEMSrvPlugInMessage::ZEMSrvPlugInMessage(int type) : _type(type) {}

ZEMSrvPlugInMessage::ZEMSrvPlugInMessage(const void* data, unsigned int length) {
  ZEMBBDataMessage reader;
  reader.BeginUnstream(data, length);
  std::int32_t type = 0, count = 0;
  _valid = SUCCEEDED(reader.UnstreamInt(type)) && SUCCEEDED(reader.UnstreamInt(count));
  // Each entry takes 4 bytes at least: a count beyond that cannot be true,
  // and nothing is reserved from it.
  for (std::int32_t i = 0; _valid && i < count; ++i) {
    std::int32_t size = 0;
    if (FAILED(reader.UnstreamInt(size))) {
      _valid = false;
    } else if (size > 0) {
      ZEMString text;
      if (FAILED(reader.UnstreamString(size, text)))
        _valid = false;
      else
        AddArgument(text);
    }
  }
  reader.ResetStreamData();
  if (_valid) {
    _type = type;
  } else {
    // Arguments read before the failure are dropped too, so a partial record does not show.
    _type = 0;
    _arguments.RemoveAll();
  }
}

ZEMSrvPlugInMessage::~ZEMSrvPlugInMessage() = default;

// Empty arguments are not kept, so those after one move up a place and the count is smaller.
void ZEMSrvPlugInMessage::AddArgument(const ZEMString& argument) {
  if (!argument.IsEmpty()) _arguments.Append(argument);
}

// i counts from 1, and a place outside the list gives an empty string.
ZEMString ZEMSrvPlugInMessage::GetArgument(int i) const {
  if (i < 1 || i > _arguments.Size()) return ZEMString("");
  return _arguments[i];
}

bool ZEMSrvPlugInMessage::IsSameAs(const ZEMSrvPlugInMessage& other) const {
  if (_type != other._type || _arguments.Size() != other._arguments.Size()) return false;
  for (int i = 1; i <= _arguments.Size(); ++i)
    if (!(_arguments[i] == other._arguments[i])) return false;
  return true;
}

// Returns 0 or -1. The block must go back through FreeFullStream.
int ZEMSrvPlugInMessage::GetFullStream(void** data, unsigned int* length) const {
  ZEMBBDataMessage writer;
  writer.BeginStream(0);
  writer.StreamInt(_type);
  writer.StreamInt(_arguments.Size());
  for (int i = 1; i <= _arguments.Size(); ++i) {
    const ZEMString& argument = _arguments[i];
    writer.StreamInt(static_cast<std::int32_t>(argument.size()));
    if (!argument.IsEmpty()) writer.StreamString(argument);
  }
  return FAILED(writer.EndStream(data, length)) ? -1 : 0;
}

void ZEMSrvPlugInMessage::FreeFullStream(void* data) { ZEMBBDataMessage::FreeBlock(data); }
