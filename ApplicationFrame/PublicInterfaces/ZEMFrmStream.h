#pragma once
#include "ZEMApplicationFrameExport.h"

// A growing byte buffer for small records: values are appended at the end
// in little-endian order with no padding (unsigned char 1 byte, short and
// unsigned short 2, long and unsigned long 4, double 8 as IEEE binary64),
// and read back at a read cursor. A string is an unsigned long byte count
// that includes its terminating zero, then those bytes. The version tag is
// for the record's owner; it is not part of the bytes.
//
// Reads never go past the end: a read that does not fit answers 0 (an empty
// text for ReadString), leaves the cursor and sets the fail state, which
// tells a truncated record from one holding zeros. Growth is exact.
class ExportedByZEMApplicationFrame ZEMFrmStream {
public:
  explicit ZEMFrmStream(int capacity = 100);
  // A copy of the n bytes; cursor 0.
  ZEMFrmStream(const void* bytes, unsigned int n);
  ~ZEMFrmStream();
  ZEMFrmStream(const ZEMFrmStream&) = delete;
  ZEMFrmStream& operator=(const ZEMFrmStream&) = delete;

  // The data, valid until the next append; null while the capacity is 0.
  unsigned char* GetBuffer() const { return _buffer; }
  int GetLength() const { return _length; }
  int GetCapacity() const { return _capacity; }
  unsigned char GetVersion() const { return _version; }
  void SetVersion(unsigned char version) { _version = version; }
  int GetReadPosition() const { return _cursor; }
  // Bytes between the cursor and the end.
  unsigned int GetRemaining() const { return static_cast<unsigned int>(_length - _cursor); }

  // 1 once a read did not fit or a write could not be made.
  int HasFailed() const { return _failed; }
  // Cursor back to 0 and the fail state cleared; the data stays.
  void Reset();
  // Grows the buffer to exactly n when needed, keeping the bytes; the length
  // becomes n (it may shrink; the cursor follows a shrink). Negative n is
  // refused.
  void SetLength(int n);

  void WriteUChar(unsigned char value);
  void WriteShort(short value);
  void WriteUShort(unsigned short value);
  void WriteLong(int value);
  void WriteULong(unsigned int value);
  void WriteDouble(double value);
  // Nothing at all for a null text.
  void WriteString(const char* text);
  // The first n bytes of other's data, whatever its cursor (at most its
  // length).
  void WriteStream(const ZEMFrmStream& other, unsigned int n);

  unsigned char ReadUChar();
  short ReadShort();
  unsigned short ReadUShort();
  int ReadLong();
  unsigned int ReadULong();
  double ReadDouble();
  // A new text (the caller frees it with delete[]), never null. The count
  // must be at least 1, fit in what remains and end on a zero byte; else the
  // text is empty, the cursor stays after the count and the fail state is
  // set.
  char* ReadString();
  // Appends the next n bytes to target and advances the cursor; when fewer
  // remain, target is left as it was and the fail state is set.
  void ReadStream(ZEMFrmStream& target, unsigned int n);

private:
  void InitLength();
  bool Reallocate(long long n);
  bool ReadFromBuffer(void* destination, unsigned int n);
  void WriteToBuffer(const void* source, unsigned int n);
  template <class T>
  T ReadValue();
  template <class T>
  void WriteValue(T value);

  unsigned char* _buffer = nullptr;
  int _length = 0;
  int _capacity = 0;
  unsigned char _version = 0;
  int _cursor = 0;
  int _ucharSize = 0;
  int _shortSize = 0;
  int _ushortSize = 0;
  int _longSize = 0;
  int _ulongSize = 0;
  int _doubleSize = 0;
  int _failed = 0;
};
