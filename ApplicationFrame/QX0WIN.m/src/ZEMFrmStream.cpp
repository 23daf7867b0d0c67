/*
 * A growing byte buffer that values are appended to and read back from in the same order. Writes
 * go to the end, while reads start at a separate cursor. Numbers are turned into bytes of fixed
 * width and order, so a stream written on one machine can be read on another. A read or a growth
 * that cannot be done sets _failed, which stays set until Reset; later calls still run.
 */
#include "ZEMFrmStream.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

// The unsigned integer of the same width as T.
template <class T>
using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t,
                                std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint16_t>>;

// Values go to and come from the bytes in little-endian order, whatever the
// machine's.
template <class T>
void ToLittleEndian(T value, unsigned char* out) {
  Bits<T> bits;
  std::memcpy(&bits, &value, sizeof bits);
  // Lowest byte first: 0x1234 in two bytes gives 34 12.
  for (std::size_t i = 0; i < sizeof bits; ++i) out[i] = static_cast<unsigned char>(bits >> (8 * i));
}

template <class T>
T FromLittleEndian(const unsigned char* in) {
  Bits<T> bits = 0;
  // The byte is widened before the shift, since for an 8-byte value the shifts reach 56, more than
  // a 32-bit int can take.
  for (std::size_t i = 0; i < sizeof bits; ++i) bits = static_cast<Bits<T>>(bits | (static_cast<Bits<T>>(in[i]) << (8 * i)));
  T value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

ZEMFrmStream::ZEMFrmStream(int capacity) {
  InitLength();
  if (capacity > 0) {
    _buffer = new unsigned char[static_cast<std::size_t>(capacity)];
    _capacity = capacity;
  }
}

ZEMFrmStream::ZEMFrmStream(const void* bytes, unsigned int n) {
  InitLength();
  // A count of 0 gives an empty stream without failure; a count without bytes, or one above
  // INT_MAX, marks the failure.
  if (!bytes || n == 0 || n > static_cast<unsigned int>(INT_MAX)) {
    if (n) _failed = 1;
    return;
  }
  _buffer = new unsigned char[n];
  std::memcpy(_buffer, bytes, n);
  _length = _capacity = static_cast<int>(n);
}

ZEMFrmStream::~ZEMFrmStream() { delete[] _buffer; }

void ZEMFrmStream::InitLength() {
  _ucharSize = 1;
  _shortSize = 2;
  _ushortSize = 2;
  _longSize = 4;
  _ulongSize = 4;
  _doubleSize = 8;
}

void ZEMFrmStream::Reset() {
  _cursor = 0;
  _failed = 0;
}

bool ZEMFrmStream::Reallocate(long long n) {
  if (n <= _capacity) return true;
  if (n > INT_MAX) {
    _failed = 1;
    return false;
  }
  // Grows to exactly n, so a run of small writes past the capacity copies the buffer each time.
  // The added bytes are zeroed, and SetLength exposes them when it grows beyond the capacity.
  auto* bigger = new unsigned char[static_cast<std::size_t>(n)]();
  if (_length > 0) std::memcpy(bigger, _buffer, static_cast<std::size_t>(_length));
  delete[] _buffer;
  _buffer = bigger;
  _capacity = static_cast<int>(n);
  return true;
}

void ZEMFrmStream::SetLength(int n) {
  if (n < 0) return;
  if (!Reallocate(n)) return;
  _length = n;
  if (_cursor > _length) _cursor = _length;
}

void ZEMFrmStream::WriteToBuffer(const void* source, unsigned int n) {
  if (n == 0 || !source) return;
  // The sum is taken in 64 bits, so that it cannot overflow before Reallocate compares it with
  // INT_MAX; on refusal nothing is written.
  if (!Reallocate(static_cast<long long>(_length) + n)) return;
  std::memmove(_buffer + _length, source, n);
  _length += static_cast<int>(n);
}

bool ZEMFrmStream::ReadFromBuffer(void* destination, unsigned int n) {
  // All or nothing: a read that is too long touches neither the cursor nor the destination.
  if (n > GetRemaining()) {
    _failed = 1;
    return false;
  }
  if (n) std::memcpy(destination, _buffer + _cursor, n);
  _cursor += static_cast<int>(n);
  return true;
}

template <class T>
T ZEMFrmStream::ReadValue() {
  unsigned char bytes[sizeof(T)];
  if (!ReadFromBuffer(bytes, sizeof bytes)) return T{};
  return FromLittleEndian<T>(bytes);
}

template <class T>
void ZEMFrmStream::WriteValue(T value) {
  unsigned char bytes[sizeof(T)];
  ToLittleEndian(value, bytes);
  WriteToBuffer(bytes, sizeof bytes);
}

void ZEMFrmStream::WriteUChar(unsigned char value) { WriteToBuffer(&value, 1); }
void ZEMFrmStream::WriteShort(short value) { WriteValue<std::int16_t>(value); }
void ZEMFrmStream::WriteUShort(unsigned short value) { WriteValue<std::uint16_t>(value); }
void ZEMFrmStream::WriteLong(int value) { WriteValue<std::int32_t>(value); }
void ZEMFrmStream::WriteULong(unsigned int value) { WriteValue<std::uint32_t>(value); }
void ZEMFrmStream::WriteDouble(double value) { WriteValue<double>(value); }

// Writes the length, final zero included, as four bytes and then the text: "ab" becomes 03 00 00
// 00 61 62 00. Null writes nothing, not even a count.
void ZEMFrmStream::WriteString(const char* text) {
  if (!text) return;
  const std::size_t n = std::strlen(text) + 1;
  if (n > static_cast<std::size_t>(INT_MAX) - 4) {
    _failed = 1;
    return;
  }
  WriteULong(static_cast<unsigned int>(n));
  WriteToBuffer(text, static_cast<unsigned int>(n));
}

void ZEMFrmStream::WriteStream(const ZEMFrmStream& other, unsigned int n) {
  if (n > static_cast<unsigned int>(other._length)) n = static_cast<unsigned int>(other._length);
  if (&other == this) {
    // The buffer may move while it grows: copy first.
    if (n == 0) return;
    unsigned char* copy = new unsigned char[n];
    std::memcpy(copy, _buffer, n);
    WriteToBuffer(copy, n);
    delete[] copy;
    return;
  }
  WriteToBuffer(other._buffer, n);
}

unsigned char ZEMFrmStream::ReadUChar() {
  unsigned char value = 0;
  return ReadFromBuffer(&value, 1) ? value : 0;
}
short ZEMFrmStream::ReadShort() { return ReadValue<std::int16_t>(); }
unsigned short ZEMFrmStream::ReadUShort() { return ReadValue<std::uint16_t>(); }
int ZEMFrmStream::ReadLong() { return ReadValue<std::int32_t>(); }
unsigned int ZEMFrmStream::ReadULong() { return ReadValue<std::uint32_t>(); }
double ZEMFrmStream::ReadDouble() { return ReadValue<double>(); }

// The caller must free the result with delete[], even on failure, when it is an empty string. A
// count that was read but refused stays consumed: the cursor is then four bytes further on.
char* ZEMFrmStream::ReadString() {
  const int before = _cursor;
  const unsigned int n = ReadULong();
  // A count that the stream cannot hold is never allocated.
  if (_cursor == before || n == 0 || n > GetRemaining() || _buffer[_cursor + static_cast<int>(n) - 1] != 0) {
    _failed = 1;
    return new char[1]{0};
  }
  char* text = new char[n];
  std::memcpy(text, _buffer + _cursor, n);
  _cursor += static_cast<int>(n);
  return text;
}

void ZEMFrmStream::ReadStream(ZEMFrmStream& target, unsigned int n) {
  if (n > GetRemaining()) {
    _failed = 1;
    return;
  }
  // The cursor moves past the source bytes before they are appended to the same stream; the copy
  // is needed because growing frees the old buffer.
  if (&target == this) {
    const int from = _cursor;
    _cursor += static_cast<int>(n);
    if (n == 0) return;
    unsigned char* copy = new unsigned char[n];
    std::memcpy(copy, _buffer + from, n);
    WriteToBuffer(copy, n);
    delete[] copy;
    return;
  }
  target.WriteToBuffer(_buffer + _cursor, n);
  _cursor += static_cast<int>(n);
}
