/*
 * Flattens a graph of components into tagged bytes and rebuilds it. Components receive only an
 * integer stream, which the free functions turn back into the archive. When writing, WriteObject
 * works through a queue: a first reference to an object reserves a record and queues the object, a
 * repeated one stores its number, and GetBytes finally splices the records together. When reading,
 * ReadObject runs each record inside a window that bounds it. ZEMUnmarshalGetClassName must
 * classify a reference before ZEMUnmarshalReferenced reads it or ZEMUnmarshalSkipReference passes
 * it; records marked for later wait until the root is done.
 */
#include "ZEMMarshal.h"

#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "ZEMBaseUnknown.h"
#include "ZEMMarshallableCorba.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTrace.h"

namespace {
const ZEMTrace& MarshalTrace() {
  static const ZEMTrace trace("Marshal");
  return trace;
}

// Does not own the archives: the constructors enter them and the destructor takes them out, after
// which the handle finds nothing.
std::unordered_map<int, ZEMMarshal*>& Archives() {
  static std::unordered_map<int, ZEMMarshal*> archives;
  return archives;
}

int NextHandle() {
  // Handles start at 1 and are not reused, so a handle kept after its archive is gone does not
  // reach a newer one.
  static int last = 0;
  return ++last;
}

// The object's interface, with one reference for the caller, or null.
ZEMMarshallableCorba* MarshallableOf(ZEMBaseUnknown* object) {
  if (!object) return nullptr;
  void* out = nullptr;
  if (FAILED(object->QueryInterface(IID_ZEMMarshallableCorba, &out)) || !out) return nullptr;
  return static_cast<ZEMMarshallableCorba*>(out);
}
}  // namespace

// Holds the state of both directions; reader tells which half is in use.
struct ZEMMarshal::Impl {
  int handle = 0;
  bool reader = false;
  Limits limits;
  std::vector<Error> errors;

  // ---- writing: one buffer per record, with the places where the records
  // it refers to go.
  struct Record {
    std::vector<std::uint8_t> bytes;
    // Each offset is where the referred record's length and bytes are inserted later. Offsets
    // ascend, because bytes are only appended.
    std::vector<std::pair<std::size_t, std::size_t>> holes;  // offset, record
  };
  std::vector<Record> records;
  // Weak references: an object that goes away before its turn leaves its record empty.
  std::vector<std::pair<std::size_t, ZEMSysWeakRef>> queue;  // record, object
  // An object gets its number at its first reference or at its own identity, whichever comes
  // first.
  std::unordered_map<const ZEMBaseUnknown*, std::uint32_t> numbers;
  // Objects whose identity has been written, so that none opens a second time.
  std::unordered_set<const ZEMBaseUnknown*> opened;
  std::size_t current = 0;
  std::size_t written = 0;
  std::uint32_t nextNumber = 0;

  // Tests the total over all records, not the current one. Put does not test, so callers ask here
  // first.
  bool Room(std::size_t more) const { return written + more <= limits.maxBytes; }
  void Put(const void* data, std::size_t size) {
    auto& out = records[current].bytes;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out.insert(out.end(), bytes, bytes + size);
    written += size;
  }
  void PutByte(std::uint8_t value) { Put(&value, 1); }
  void PutU16(std::uint16_t value) {
    const std::uint8_t b[2] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
    Put(b, 2);
  }
  void PutU32(std::uint32_t value) {
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                               static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    Put(b, 4);
  }
  // Writes tag, two-byte length and text: 'B' with "Part" takes 3 + 4 = 7 bytes. A null name is
  // written as an empty one, and nothing is written when the item does not fit.
  bool PutName(std::uint8_t tag, const char* name) {
    const std::size_t length = name ? std::strlen(name) : 0;
    if (length > 0xFFFF || !Room(3 + length)) return false;
    PutByte(tag);
    PutU16(static_cast<std::uint16_t>(length));
    Put(name ? name : "", length);
    return true;
  }

  // ---- reading
  std::vector<std::uint8_t> input;
  std::size_t pos = 0;
  // Nested records push their end here, and End() then bounds every read by the innermost one.
  std::vector<std::size_t> windows;  // end of the record being read, innermost last
  int depth = 0;
  std::size_t recordCount = 0;
  // What ZEMUnmarshalGetClassName last found. It links that call to the next one on the same
  // reference, and is cleared once the reference is handled.
  enum class Ref { None, Null, Back, Record };
  Ref ref = Ref::None;
  std::uint32_t refNumber = 0;
  std::size_t refStart = 0;
  std::size_t refLength = 0;
  struct Read {
    ZEMSysWeakRef object;
    std::string className;
  };
  std::unordered_map<std::uint32_t, Read> read;
  // A record whose target exists but whose content is read after the root. The target is held
  // weakly, so one destroyed meanwhile is simply passed over.
  struct Pending {
    ZEMSysWeakRef object;
    std::size_t start;
    std::size_t length;
    int depth;
    std::function<void(ZEMBaseUnknown*)> failed;
  };
  std::vector<Pending> pending;

  std::size_t End() const { return windows.empty() ? input.size() : windows.back(); }
  std::size_t Left() const { return pos < End() ? End() - pos : 0; }
  // Nothing more of the current record can be trusted.
  void Spoil() { pos = End(); }
  bool Get(void* data, std::size_t size) {
    // A short read moves the position to the record's end, so later reads of that record fail too,
    // while the enclosing record is unaffected.
    if (Left() < size) {
      Spoil();
      return false;
    }
    std::memcpy(data, input.data() + pos, size);
    pos += size;
    return true;
  }
  bool GetByte(std::uint8_t& value) { return Get(&value, 1); }
  bool GetU16(std::uint16_t& value) {
    std::uint8_t b[2];
    if (!Get(b, 2)) return false;
    value = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    return true;
  }
  bool GetU32(std::uint32_t& value) {
    std::uint8_t b[4];
    if (!Get(b, 4)) return false;
    value = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
            (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    return true;
  }
  bool Peek(std::uint8_t& value) const {
    if (Left() < 1) return false;
    value = input[pos];
    return true;
  }
  bool GetName(std::string& name) {
    std::uint16_t length = 0;
    // The length is compared with what the window holds before the text is copied.
    if (!GetU16(length) || Left() < length) {
      Spoil();
      return false;
    }
    name.assign(reinterpret_cast<const char*>(input.data() + pos), length);
    pos += length;
    return true;
  }
  // The item of tag, or false (the record spoilt) for any other.
  bool Expect(std::uint8_t tag) {
    std::uint8_t found = 0;
    if (!Peek(found) || found != tag) {
      Spoil();
      return false;
    }
    ++pos;
    return true;
  }

  // Reads the record [start, start + length) into object.
  ZEMBaseUnknown* ReadRecord(ZEMBaseUnknown* object, std::size_t start, std::size_t length, int recordDepth) {
    ZEMMarshallableCorba* marshallable = MarshallableOf(object);
    if (!marshallable) return nullptr;
    // The position and depth of the enclosing record are put back afterwards, so it continues
    // behind the reference however much the nested record consumed.
    const std::size_t savedPos = pos;
    const int savedDepth = depth;
    windows.push_back(start + length);
    pos = start;
    depth = recordDepth;
    // A reference classified in the enclosing record must not be taken for one of this record.
    ref = Ref::None;
    // The component reads its own content through the free functions, using the handle. Null means
    // failure and is passed on to the caller.
    ZEMBaseUnknown* result = marshallable->Unmarshal(handle, object, 0);
    windows.pop_back();
    pos = savedPos;
    depth = savedDepth;
    ref = Ref::None;
    marshallable->Release();
    return result;
  }
};

ZEMMarshal::ZEMMarshal() : _impl(std::make_unique<Impl>()), _handle(NextHandle()) {
  _impl->handle = _handle;
  Archives()[_handle] = this;
}

ZEMMarshal::ZEMMarshal(std::vector<std::uint8_t> bytes) : ZEMMarshal(std::move(bytes), Limits()) {}

ZEMMarshal::ZEMMarshal(std::vector<std::uint8_t> bytes, const Limits& limits)
    : _impl(std::make_unique<Impl>()), _handle(NextHandle()) {
  _impl->handle = _handle;
  _impl->reader = true;
  _impl->limits = limits;
  _impl->input = std::move(bytes);
  Archives()[_handle] = this;
}

ZEMMarshal::~ZEMMarshal() { Archives().erase(_handle); }

ZEMMarshal* GetMarshalArchive(int stream) {
  auto it = Archives().find(stream);
  return it == Archives().end() ? nullptr : it->second;
}

const std::vector<ZEMMarshal::Error>& ZEMMarshal::GetErrors() const { return _impl->errors; }

void ZEMMarshal::AddError(Error error) {
  // Traced before the move below, which may empty the strings.
  MarshalTrace().Trace("Unmarshal error: %s %s %s %s\n", error.context.c_str(), error.expectedClass.c_str(),
                       error.message.c_str(), error.className.c_str());
  _impl->errors.push_back(std::move(error));
}

int ZEMMarshal::GetDepth() const { return _impl->depth; }

HRESULT ZEMMarshal::WriteObject(ZEMBaseUnknown* object) {
  if (!object) return E_POINTER;
  Impl& w = *_impl;
  if (w.reader) return E_FAIL;
  ZEMMarshallableCorba* marshallable = MarshallableOf(object);
  if (!marshallable) return E_NOINTERFACE;
  // The query only establishes that the object can be marshalled, so its reference is given back.
  marshallable->Release();
  w.queue.clear();
  w.records.emplace_back();
  w.queue.emplace_back(w.records.size() - 1, ZEMSysWeakRef(object));
  // The records referred to, each into its own place, in the order asked.
  for (std::size_t next = 0; next < w.queue.size(); ++next) {
    // Selects the buffer that Put appends to. Marshal may add to both queue and records, hence the
    // loop by index and the copy of the number.
    w.current = w.queue[next].first;
    // For an object already gone MarshallableOf answers null and the record stays empty. The
    // reader finds no identity in it and steps over it.
    ZEMBaseUnknown* target = w.queue[next].second.Get();
    if (ZEMMarshallableCorba* m = MarshallableOf(target)) {
      m->Marshal(_handle, 0);
      m->Release();
    }
  }
  w.queue.clear();
  // The written total includes the four length bytes of each reference, although only GetBytes
  // produces them.
  return w.written <= w.limits.maxBytes ? S_OK : E_FAIL;
}

std::vector<std::uint8_t> ZEMMarshal::GetBytes() const {
  const Impl& w = *_impl;
  if (w.reader) return w.input;
  if (w.records.empty()) return {};
  // A record only refers to records made after it: totals from the last.
  std::vector<std::size_t> total(w.records.size(), 0);
  // Going backwards, the totals of the children are known when the parent is summed: a record of
  // 20 bytes with one hole for a 10-byte record totals 20 + 4 + 10 = 34.
  for (std::size_t r = w.records.size(); r-- > 0;) {
    total[r] = w.records[r].bytes.size();
    for (const auto& hole : w.records[r].holes) total[r] += 4 + total[hole.second];
  }
  std::vector<std::uint8_t> out;
  out.reserve(total[0]);
  struct Frame {
    std::size_t record;
    std::size_t at;
    std::size_t hole;
  };
  // An explicit stack replaces recursion, so a long chain of records does not use up the call
  // stack.
  std::vector<Frame> stack{{0, 0, 0}};
  while (!stack.empty()) {
    Frame& frame = stack.back();
    const Impl::Record& record = w.records[frame.record];
    // Copies up to the next hole, or to the end of the record when no hole is left.
    const std::size_t until = frame.hole < record.holes.size() ? record.holes[frame.hole].first : record.bytes.size();
    out.insert(out.end(), record.bytes.begin() + static_cast<std::ptrdiff_t>(frame.at),
               record.bytes.begin() + static_cast<std::ptrdiff_t>(until));
    frame.at = until;
    if (frame.hole >= record.holes.size()) {
      stack.pop_back();
      continue;
    }
    // The hole index advances before the push below, which may reallocate the stack and invalidate
    // frame.
    const std::size_t child = record.holes[frame.hole++].second;
    const auto length = static_cast<std::uint32_t>(total[child]);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(length >> shift));
    stack.push_back({child, 0, 0});
  }
  return out;
}

ZEMBaseUnknown* ZEMMarshal::ReadObject(ZEMBaseUnknown* into) {
  Impl& r = *_impl;
  if (!r.reader || !into) return nullptr;
  if (r.input.size() > r.limits.maxBytes) {
    ZEMSysMshLogUnmarshalError("archive", "", _handle, "too large");
    return nullptr;
  }
  // Discards records still waiting from an earlier call.
  r.pending.clear();
  ZEMMarshallableCorba* marshallable = MarshallableOf(into);
  if (!marshallable) return nullptr;
  marshallable->Release();
  // The root record spans the whole input at depth 0.
  ZEMBaseUnknown* result = r.ReadRecord(into, 0, r.input.size(), 0);
  // The records left for later, in the order they were met; one whose
  // holder went with a bad record is not read.
  for (std::size_t next = 0; result && next < r.pending.size(); ++next) {
    // Copied, because reading this record may append to pending and move its elements.
    Impl::Pending entry = r.pending[next];
    ZEMBaseUnknown* object = entry.object.Get();
    if (!object) continue;
    // The holder was linked to the object before the content was read, so the callback is its way
    // to learn that the reading failed.
    if (!r.ReadRecord(object, entry.start, entry.length, entry.depth) && entry.failed) entry.failed(object);
  }
  r.pending.clear();
  return result;
}

// ---------------------------------------------------------------- writing

namespace {
ZEMMarshal::Impl* Writer(int stream) {
  ZEMMarshal* archive = GetMarshalArchive(stream);
  // Before WriteObject has opened a record there is no buffer for current to select.
  if (!archive || archive->GetImpl().reader || archive->GetImpl().records.empty()) return nullptr;
  return &archive->GetImpl();
}

ZEMMarshal::Impl* Reader(int stream) {
  ZEMMarshal* archive = GetMarshalArchive(stream);
  return archive && archive->GetImpl().reader ? &archive->GetImpl() : nullptr;
}
}  // namespace

int ZEMMakeMarshalIdent(int stream, int flag, const char* className, ZEMBaseUnknown* object) {
  ZEMMarshal::Impl* w = Writer(stream);
  if (!w || !object) return 0;
  // A nonzero flag writes nothing, neither number nor identity; ZEMCreateBegin correspondingly
  // reads nothing for it.
  if (flag) return 1;
  if (w->opened.count(object)) return 0;
  // Keeps a number already given by a reference. If the root took 0 and then referred to a child,
  // the child has 1 and its own identity repeats that 1.
  auto [it, made] = w->numbers.emplace(object, w->nextNumber);
  if (made) ++w->nextNumber;
  if (!w->PutName('I', className) || !w->Room(4)) return 0;
  w->PutU32(it->second);
  w->opened.insert(object);
  return 1;
}

int ZEMMarshalBaseClass(int stream, const char* baseClassName) {
  ZEMMarshal::Impl* w = Writer(stream);
  return w && w->PutName('B', baseClassName) ? 1 : 0;
}

int ExportMarshalBuffer(int stream, const char* buffer, std::size_t length) {
  ZEMMarshal::Impl* w = Writer(stream);
  // Five bytes cover the tag and the four-byte length.
  if (!w || length > 0xFFFFFFFFu || !w->Room(5 + length)) return 0;
  w->PutByte('S');
  w->PutU32(static_cast<std::uint32_t>(length));
  if (length) w->Put(buffer, length);
  return 1;
}

int ExportMarshalBuffer(int stream, std::int32_t value) {
  ZEMMarshal::Impl* w = Writer(stream);
  if (!w || !w->Room(5)) return 0;
  w->PutByte('N');
  // The bit pattern is kept: -1 is stored as FF FF FF FF and the import casts it back to -1.
  w->PutU32(static_cast<std::uint32_t>(value));
  return 1;
}

int ZEMMarshalAggregate(int stream, const ZEMString& value) {
  ZEMMarshal::Impl* w = Writer(stream);
  // The class name comes before the buffer, so the reader calls ZEMUnmarshalGetClassName first and
  // ZEMUnmarshalCallAg second.
  if (!w || !w->PutName('A', "ZEMString")) return 0;
  return ExportMarshalBuffer(stream, value.ConvertToChar(), value.size());
}

int ZEMMarshalAggregate(int stream, const ZEMUnicodeString& value) {
  ZEMMarshal::Impl* w = Writer(stream);
  if (!w || !w->PutName('A', "ZEMUnicodeString")) return 0;
  const std::string utf8 = value.ToUTF8();
  return ExportMarshalBuffer(stream, utf8.data(), utf8.size());
}

int ZEMMarshalReference(ZEMBaseUnknown* object, int stream) {
  ZEMMarshal::Impl* w = Writer(stream);
  // Six bytes fit the largest form, two letters plus a number or a length.
  if (!w || !w->Room(6)) return 0;
  if (!object) {
    w->PutByte('R');
    w->PutByte('Z');
    return 1;
  }
  // A repeated object is stored as its number, which is also what ends a cycle of references.
  if (auto it = w->numbers.find(object); it != w->numbers.end()) {
    w->PutByte('R');
    w->PutByte('K');
    w->PutU32(it->second);
    return 1;
  }
  ZEMMarshallableCorba* marshallable = MarshallableOf(object);
  // Tested before a number is given or a byte written, so an object that cannot be marshalled
  // leaves the archive as it was.
  if (!marshallable) return 0;
  marshallable->Release();
  w->numbers.emplace(object, w->nextNumber++);
  w->PutByte('R');
  w->PutByte('L');
  w->records.emplace_back();
  // Added after the new record, because growing the vector may move the current one. The offset
  // lies just behind the two letters, where GetBytes puts the length and the record.
  w->records[w->current].holes.emplace_back(w->records[w->current].bytes.size(), w->records.size() - 1);
  w->written += 4;
  w->queue.emplace_back(w->records.size() - 1, ZEMSysWeakRef(object));
  return 1;
}

int ZEMMakeMarshalEnd(const char* className, ZEMBaseUnknown*, int stream) {
  ZEMMarshal::Impl* w = Writer(stream);
  return w && w->PutName('E', className) ? 1 : 0;
}

// ---------------------------------------------------------------- reading

namespace {
ZEMMarshal::Impl* ReaderOf(int stream) { return Reader(stream); }
}  // namespace

int ZEMCreateBegin(int stream, int flag, const char* className, ZEMBaseUnknown* object) {
  ZEMMarshal::Impl* r = ReaderOf(stream);
  if (!r || !object) return 0;
  if (flag) return 1;
  std::string name;
  std::uint32_t number = 0;
  if (!r->Expect('I') || !r->GetName(name) || !r->GetU32(number)) return 0;
  // A null expected name matches only an empty stored one. On a mismatch the rest of the record is
  // given up, since its items belong to another class.
  if (name != (className ? className : "")) {
    ZEMSysMshLogUnmarshalError("identity", className, stream, "another class", name.c_str());
    r->Spoil();
    return 0;
  }
  // Counts over the whole archive, not per nesting level.
  if (++r->recordCount > r->limits.maxRecords) {
    ZEMSysMshLogUnmarshalError("identity", className, stream, "too many records", name.c_str());
    r->Spoil();
    return 0;
  }
  // Entered before the remaining items are read, so that references from inside the record back to
  // this object can be resolved.
  r->read[number] = {ZEMSysWeakRef(object), name};
  return 1;
}

ZEMString ZEMUnmarshalGetClassName(int stream) {
  ZEMMarshal::Impl* r = ReaderOf(stream);
  if (!r) return ZEMString();
  r->ref = ZEMMarshal::Impl::Ref::None;
  std::uint8_t tag = 0;
  if (!r->Peek(tag)) return ZEMString();
  std::string name;
  // Aggregate and base-class headers are consumed here, leaving the position at their content.
  if (tag == 'A' || tag == 'B') {
    ++r->pos;
    return r->GetName(name) ? ZEMString(name) : ZEMString();
  }
  if (tag != 'R') {
    r->Spoil();
    return ZEMString();
  }
  ++r->pos;
  std::uint8_t kind = 0;
  if (!r->GetByte(kind)) return ZEMString();
  if (kind == 'Z') {
    r->ref = ZEMMarshal::Impl::Ref::Null;
    // A reserved name stands for the null reference, which keeps it distinct from the empty string
    // returned on failure.
    return ZEMString(ZEMMarshalNullPointer);
  }
  if (kind == 'K') {
    std::uint32_t number = 0;
    if (!r->GetU32(number)) return ZEMString();
    auto it = r->read.find(number);
    // The number has been consumed, so an unknown one fails this reference without giving up the
    // rest of the record.
    if (it == r->read.end()) return ZEMString();
    r->ref = ZEMMarshal::Impl::Ref::Back;
    r->refNumber = number;
    return ZEMString(it->second.className);
  }
  std::uint32_t length = 0;
  if (kind != 'L' || !r->GetU32(length) || length > r->Left()) {
    r->Spoil();
    return ZEMString();
  }
  const std::size_t start = r->pos;
  // The class of the record referred to, from its identity; the record is
  // left in place for ZEMUnmarshalReferenced.
  std::size_t savedEnd = start + length;
  // Bounds the look-ahead by the referred record, so a wrong name length inside it cannot run into
  // the items that follow.
  r->windows.push_back(savedEnd);
  const bool readable = r->Expect('I') && r->GetName(name);
  r->windows.pop_back();
  r->pos = start;
  if (!readable) {
    // Only the unreadable record is skipped; its holder can go on with the next item.
    r->pos = savedEnd;
    return ZEMString();
  }
  r->ref = ZEMMarshal::Impl::Ref::Record;
  r->refStart = start;
  r->refLength = length;
  return ZEMString(name);
}

int ZEMUnmarshalIsBackReference(int stream) {
  ZEMMarshal::Impl* r = ReaderOf(stream);
  return r && r->ref == ZEMMarshal::Impl::Ref::Back ? 1 : 0;
}

void ZEMUnmarshalSkipReference(int stream) {
  ZEMMarshal::Impl* r = ReaderOf(stream);
  if (!r) return;
  // Null and back-references were consumed whole when classified; only a record still lies ahead.
  if (r->ref == ZEMMarshal::Impl::Ref::Record) r->pos = r->refStart + r->refLength;
  r->ref = ZEMMarshal::Impl::Ref::None;
}

ZEMBaseUnknown* ZEMUnmarshalReferenced(int stream, ZEMBaseUnknown* object, int deeper, int later,
                                       std::function<void(ZEMBaseUnknown*)> failed) {
  ZEMMarshal::Impl* r = ReaderOf(stream);
  if (!r || !object) return nullptr;
  if (r->ref == ZEMMarshal::Impl::Ref::Back) {
    ZEMSysMshLogUnmarshalError("reference", "", stream, "back-reference on an owning link");
    r->ref = ZEMMarshal::Impl::Ref::None;
    return nullptr;
  }
  if (r->ref != ZEMMarshal::Impl::Ref::Record) return nullptr;
  const std::size_t start = r->refStart, length = r->refLength;
  r->ref = ZEMMarshal::Impl::Ref::None;
  // Moves behind the record before anything else can fail, so the holder's next item is in place
  // even when the depth is refused or the reading fails.
  r->pos = start + length;
  // The caller decides whether this link counts as a level, so a list can keep its elements at the
  // same depth.
  const int recordDepth = r->depth + (deeper ? 1 : 0);
  if (recordDepth > r->limits.maxDepth) {
    ZEMSysMshLogUnmarshalError("reference", "", stream, "too deep");
    return nullptr;
  }
  // The object is returned with its content still unread; ReadObject fills it once the root has
  // returned, which keeps the native stack shallow.
  if (later) {
    r->pending.push_back({ZEMSysWeakRef(object), start, length, recordDepth, std::move(failed)});
    return object;
  }
  return r->ReadRecord(object, start, length, recordDepth);
}

int ZEMUnmarshalCallAg(int stream, ZEMString& value) {
  std::string bytes;
  // Expects the aggregate's header to be consumed already. The value is untouched when the buffer
  // cannot be read.
  if (!ImportMarshalBuffer(stream, bytes)) return 0;
  value = ZEMString(bytes);
  return 1;
}

int ZEMUnmarshalCallAg(int stream, ZEMUnicodeString& value) {
  std::string bytes;
  if (!ImportMarshalBuffer(stream, bytes)) return 0;
  value = ZEMUnicodeString::FromUTF8(bytes);
  return 1;
}

int ImportMarshalBuffer(int stream, std::string& bytes) {
  ZEMMarshal::Impl* r = ReaderOf(stream);
  if (!r) return 0;
  std::uint32_t length = 0;
  if (!r->Expect('S') || !r->GetU32(length)) return 0;
  // Never more than the record still holds.
  if (length > r->Left() || length > r->limits.maxString) {
    r->Spoil();
    return 0;
  }
  bytes.assign(reinterpret_cast<const char*>(r->input.data() + r->pos), length);
  r->pos += length;
  return 1;
}

int ImportMarshalBuffer(int stream, std::int32_t& value) {
  ZEMMarshal::Impl* r = ReaderOf(stream);
  std::uint32_t raw = 0;
  if (!r || !r->Expect('N') || !r->GetU32(raw)) return 0;
  value = static_cast<std::int32_t>(raw);
  return 1;
}

int ZEMMakeUnmarshalEnd(int stream) {
  ZEMMarshal::Impl* r = ReaderOf(stream);
  std::string name;
  return r && r->Expect('E') && r->GetName(name) ? 1 : 0;
}

void ZEMSysMshLogUnmarshalError(const char* context, const char* expectedClass, int stream, const char* message,
                                const char* className) {
  ZEMMarshal* archive = GetMarshalArchive(stream);
  // Null texts become empty ones, because std::string cannot be built from a null pointer.
  ZEMMarshal::Error error{context ? context : "", expectedClass ? expectedClass : "", message ? message : "",
                          className ? className : ""};
  if (archive) archive->AddError(std::move(error));
  else MarshalTrace().Trace("Unmarshal error: %s\n", error.context.c_str());
}
