#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMSystemExport.h"
#include "ZEMUnicodeString.h"

class ZEMBaseUnknown;

// The archive's null marker, the class name of a null reference.
inline constexpr const char* ZEMMarshalNullPointer = "__NULL_POINTER";

// A marshal archive: the bytes of an object graph written through the
// objects' ZEMMarshallableCorba interface, and read back from them.
//
// Encoding (little-endian). An item is a tag byte and its payload:
//   'I' identity    u16 length, class name, u32 object number
//   'B' base part   u16 length, class name
//   'E' end         u16 length, class name
//   'S' buffer      u32 length, bytes (length 0: absent)
//   'N' integer     i32
//   'A' aggregate   u16 length, class name, then the value's 'S' item
//   'R' reference   'Z' (the null marker) | 'K' u32 object number (written
//                   before) | 'L' u32 length, the referenced record
// A record is an identity, its items and an end. A referenced record carries
// its length, so that the reader may leave it for later: references are read
// after the record that holds them (a long chain of records costs no stack),
// and a bad record never spoils the items around it.
//
// Writing: WriteObject writes the object's record and then, one by one, the
// records its references asked for, each in its place. A reference to an
// object without the interface is refused (ZEMMarshalReference answers 0).
//
// Reading is bounded: total size, number of records, string length and the
// depth of nested references are limited; a count is never trusted beyond
// the bytes left. The reader answers what it could read; each failure is
// kept (GetErrors) and traced on the "Marshal" channel.
class ExportedByZEMSystem ZEMMarshal {
public:
  struct Limits {
    std::size_t maxBytes = 64u << 20;
    std::size_t maxRecords = 1u << 21;
    std::size_t maxString = 1u << 20;
    int maxDepth = 64;
  };
  struct Error {
    std::string context;
    std::string expectedClass;
    std::string message;
    std::string className;
  };

  // A writer.
  ZEMMarshal();
  // A reader of bytes.
  explicit ZEMMarshal(std::vector<std::uint8_t> bytes);
  ZEMMarshal(std::vector<std::uint8_t> bytes, const Limits& limits);
  ~ZEMMarshal();
  ZEMMarshal(const ZEMMarshal&) = delete;
  ZEMMarshal& operator=(const ZEMMarshal&) = delete;

  // The handle the marshalling functions below take as stream.
  int GetHandle() const { return _handle; }

  // S_OK; E_POINTER for null, E_NOINTERFACE for an object without the
  // interface, E_FAIL when the archive refused it (a reader, the size limit).
  HRESULT WriteObject(ZEMBaseUnknown* object);
  // The bytes written, records in their places.
  std::vector<std::uint8_t> GetBytes() const;

  // Reads the first record into into (through its interface), then every
  // record left for later. The object read, or null when the first record
  // could not be read.
  ZEMBaseUnknown* ReadObject(ZEMBaseUnknown* into);
  // The depth of the record being read (0 the first one).
  int GetDepth() const;

  const std::vector<Error>& GetErrors() const;
  void AddError(Error error);

  struct Impl;
  Impl& GetImpl() { return *_impl; }

private:
  std::unique_ptr<Impl> _impl;
  int _handle;
};

// The archive of a handle, or null.
ExportedByZEMSystem ZEMMarshal* GetMarshalArchive(int stream);

// ---- writing; each answers 1 when written, 0 when refused.
// Opens a record (flag 0). Answers 0, writing nothing, when object was
// written before or the archive refuses it. Flag 1 (a base part, whose
// marker ZEMMarshalBaseClass wrote) writes nothing and answers 1.
ExportedByZEMSystem int ZEMMakeMarshalIdent(int stream, int flag, const char* className, ZEMBaseUnknown* object);
ExportedByZEMSystem int ZEMMarshalBaseClass(int stream, const char* baseClassName);
ExportedByZEMSystem int ExportMarshalBuffer(int stream, const char* buffer, std::size_t length);
ExportedByZEMSystem int ExportMarshalBuffer(int stream, std::int32_t value);
ExportedByZEMSystem int ZEMMarshalAggregate(int stream, const ZEMString& value);
ExportedByZEMSystem int ZEMMarshalAggregate(int stream, const ZEMUnicodeString& value);
// Null gives the null marker, an object written before a back-reference;
// any other object is written later, in this place. 0 for an object without
// ZEMMarshallableCorba.
ExportedByZEMSystem int ZEMMarshalReference(ZEMBaseUnknown* object, int stream);
ExportedByZEMSystem int ZEMMakeMarshalEnd(const char* className, ZEMBaseUnknown* object, int stream);

// ---- reading; each answers 1 when read, 0 when the item is not there.
// Reads the identity of a record of className into object (flag 0); flag 1
// (a base part, whose marker ZEMUnmarshalGetClassName read) reads nothing.
// 0 for another item, another class, or past the record limit.
ExportedByZEMSystem int ZEMCreateBegin(int stream, int flag, const char* className, ZEMBaseUnknown* object);
// The class name of the next element: an aggregate's or a base part's
// (consumed), a reference's (the null marker, or the class of the record
// referred to; the reference itself is read by ZEMUnmarshalReferenced).
// Null when it cannot be read; an unreadable reference is then skipped.
ExportedByZEMSystem ZEMString ZEMUnmarshalGetClassName(int stream);
// 1 when the reference whose class was just read is a back-reference.
ExportedByZEMSystem int ZEMUnmarshalIsBackReference(int stream);
// Skips the reference whose class was just read.
ExportedByZEMSystem void ZEMUnmarshalSkipReference(int stream);
// Reads the referenced record into object, an empty object of its class
// the caller made. deeper: the record lies one level below the current
// one (a child) rather than beside it (a next sibling). Inline (later 0) it
// is read now: object, or null when it could not be read. Otherwise it is
// read after the current record: object is answered at once, so that the
// caller links it, and failed(object) is called should the record later
// prove bad (the caller then undoes the link). Null when the depth limit,
// a truncated length or a back-reference stops it.
ExportedByZEMSystem ZEMBaseUnknown* ZEMUnmarshalReferenced(int stream, ZEMBaseUnknown* object, int deeper, int later,
                                                          std::function<void(ZEMBaseUnknown*)> failed);
ExportedByZEMSystem int ZEMUnmarshalCallAg(int stream, ZEMString& value);
ExportedByZEMSystem int ZEMUnmarshalCallAg(int stream, ZEMUnicodeString& value);
// A buffer: bytes empty for an absent one.
ExportedByZEMSystem int ImportMarshalBuffer(int stream, std::string& bytes);
ExportedByZEMSystem int ImportMarshalBuffer(int stream, std::int32_t& value);
ExportedByZEMSystem int ZEMMakeUnmarshalEnd(int stream);

// Keeps a reading error with the archive and traces it.
ExportedByZEMSystem void ZEMSysMshLogUnmarshalError(const char* context, const char* expectedClass, int stream,
                                                    const char* message = nullptr, const char* className = nullptr);
