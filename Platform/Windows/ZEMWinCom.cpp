/*
 * Implements the COM runtime calls inside one process, with tables in memory in place of the
 * system's. Class objects and running objects are entered under cookies and found again by class
 * id or moniker. Advise holders keep counted sinks and pass each notification on to them. The
 * objects made here share RefCounted, which starts at one reference for the creator and deletes
 * the object at zero. The tables, the cookie counters and the screen resolution are process-wide
 * state without locks, so calls must not overlap between threads.
 */
#include "ZEMWinCom.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// ------------------------------------------------------------ class objects

struct ClassEntry {
  CLSID clsid;
  // Counted: CoRegisterClassObject takes the reference and CoRevokeClassObject gives it back.
  IUnknown* object;
};
std::map<DWORD, ClassEntry>& ClassTable() {
  static std::map<DWORD, ClassEntry> table;
  return table;
}
DWORD nextClassCookie = 1;

// The address serves as a key and is not followed, so a count can still be read after its object
// is gone. Entries are not removed.
std::map<const void*, int>& Disconnects() {
  static std::map<const void*, int> disconnects;
  return disconnects;
}

// ------------------------------------------------------------ reference counting

// The plain COM objects of the stand-in count from 1 (the creator's).
template <class Interface>
class RefCounted : public Interface {
public:
  // Virtual because Release deletes through this class: without it, derived members such as a
  // holder's sink list would not be destroyed.
  virtual ~RefCounted() = default;
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    // Interface is one of the small base structs below, which add a static InterfaceId to the
    // plain interface. Any other id gets a null pointer and E_NOINTERFACE.
    if (iid == IID_IUnknown || iid == Interface::InterfaceId()) {
      *out = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++_count; }
  ULONG Release() override {
    // Kept in a local because the member no longer exists once the object has deleted itself.
    const ULONG count = --_count;
    if (count == 0) delete this;
    return count;
  }

private:
  ULONG _count = 1;
};

// Takes a reference and returns the same pointer, so storing and counting happen in one
// expression. Null passes through.
template <class T>
T* Held(T* object) {
  if (object) object->AddRef();
  return object;
}

std::u16string CopyText(const OLECHAR* text) {
  std::u16string copy;
  if (text)
    for (; *text; ++text) copy.push_back(*text);
  return copy;
}

// The caller owns the block and frees it with CoTaskMemFree. One unit more than the text holds the
// ending zero, so "abc" takes four.
OLECHAR* TaskCopy(const std::u16string& text) {
  auto* out = static_cast<OLECHAR*>(CoTaskMemAlloc((text.size() + 1) * sizeof(OLECHAR)));
  if (!out) return nullptr;
  for (std::size_t i = 0; i < text.size(); ++i) out[i] = text[i];
  out[text.size()] = 0;
  return out;
}

// ------------------------------------------------------------ monikers

struct MonikerBase : IMoniker {
  static const IID& InterfaceId() { return IID_IMoniker; }
};

class FileMoniker : public RefCounted<MonikerBase> {
public:
  explicit FileMoniker(std::u16string path) : _path(std::move(path)) {}
  HRESULT GetDisplayName(void*, IMoniker*, OLECHAR** name) override {
    if (!name) return E_POINTER;
    *name = TaskCopy(_path);
    return *name ? S_OK : E_OUTOFMEMORY;
  }
  // Compares display names, so it works with other kinds of moniker too. The match is exact: a.doc
  // and A.doc are different. A moniker that cannot give its name counts as different.
  HRESULT IsEqual(IMoniker* other) override {
    if (!other) return S_FALSE;
    OLECHAR* text = nullptr;
    if (FAILED(other->GetDisplayName(nullptr, nullptr, &text))) return S_FALSE;
    const bool same = CopyText(text) == _path;
    CoTaskMemFree(text);
    return same ? S_OK : S_FALSE;
  }

private:
  std::u16string _path;
};

// ------------------------------------------------------------ running object table

struct TableBase : IRunningObjectTable {
  static const IID& InterfaceId() { return IID_IRunningObjectTable; }
};

class RunningObjectTable : public RefCounted<TableBase> {
public:
  struct Entry {
    // Not counted, unlike the moniker beside it: the table does not keep a running object alive.
    // The object must therefore be revoked before it is destroyed.
    IUnknown* object;
    IMoniker* moniker;
    FILETIME changed;
  };

  HRESULT Register(DWORD, IUnknown* object, IMoniker* name, DWORD* cookie) override {
    if (cookie) *cookie = 0;
    // The cookie is required, since nothing else can revoke the entry. A name already in the table
    // is accepted and gets a second entry.
    if (!object || !name || !cookie) return E_INVALIDARG;
    *cookie = _next++;
    FILETIME now{};
    CoFileTimeNow(&now);
    _entries[*cookie] = Entry{object, Held(name), now};
    return S_OK;
  }
  HRESULT Revoke(DWORD cookie) override {
    auto it = _entries.find(cookie);
    if (it == _entries.end()) return E_INVALIDARG;
    IMoniker* moniker = it->second.moniker;
    // The entry leaves the table before its moniker is released, so code run by that release finds
    // the table consistent.
    _entries.erase(it);
    moniker->Release();
    return S_OK;
  }
  HRESULT IsRunning(IMoniker* name) override { return Find(name) ? S_OK : S_FALSE; }
  HRESULT GetObject(IMoniker* name, IUnknown** object) override {
    if (!object) return E_POINTER;
    Entry* entry = Find(name);
    *object = entry ? Held(entry->object) : nullptr;
    return entry ? S_OK : MK_E_UNAVAILABLE;
  }
  HRESULT NoteChangeTime(DWORD cookie, FILETIME* time) override {
    auto it = _entries.find(cookie);
    if (it == _entries.end() || !time) return E_INVALIDARG;
    it->second.changed = *time;
    return S_OK;
  }
  HRESULT GetTimeOfLastChange(IMoniker* name, FILETIME* time) override {
    if (!time) return E_POINTER;
    Entry* entry = Find(name);
    if (!entry) return MK_E_UNAVAILABLE;
    *time = entry->changed;
    return S_OK;
  }
  int Count() const { return static_cast<int>(_entries.size()); }

private:
  // Walks in cookie order, so of two entries with equal names the earlier registration answers
  // until it is revoked. The pointer is good only until that entry is erased.
  Entry* Find(IMoniker* name) {
    for (auto& [cookie, entry] : _entries)
      if (entry.moniker->IsEqual(name) == S_OK) return &entry;
    return nullptr;
  }
  std::map<DWORD, Entry> _entries;
  DWORD _next = 1;
};

RunningObjectTable& Table() {
  // Never released: it lives as long as the process.
  static RunningObjectTable* table = new RunningObjectTable();
  return *table;
}

// ------------------------------------------------------------ advise holders

template <class Sink>
class SinkList {
public:
  ~SinkList() {
    for (auto& [cookie, sink] : _sinks) sink->Release();
  }
  DWORD Add(Sink* sink) {
    // Cookies start at 1, which leaves the 0 that AddSink stores on failure free to mean no
    // connection. The same sink added twice gets two cookies and is called twice.
    _sinks.emplace_back(_next, Held(sink));
    return _next++;
  }
  HRESULT Remove(DWORD cookie) {
    for (auto it = _sinks.begin(); it != _sinks.end(); ++it)
      if (it->first == cookie) {
        Sink* sink = it->second;
        // Erased before the release, which may destroy the sink and call back into this list.
        _sinks.erase(it);
        sink->Release();
        return S_OK;
      }
    return OLE_E_NOCONNECTION;
  }
  // Calls f on each sink, each kept alive for its call; sinks that
  // unadvise during the walk are not called afterwards.
  template <class F>
  void ForEach(const F& f) {
    // The walk uses a copy because a sink may change the list from inside its call, which would
    // invalidate an iterator over it. With sinks 1, 2 and 3, if 1 removes 2, then Has(2) is false:
    // 2 is skipped but its extra reference is still released. A sink added meanwhile waits for the
    // next notification.
    std::vector<std::pair<DWORD, Sink*>> snapshot;
    for (auto& [cookie, sink] : _sinks) snapshot.emplace_back(cookie, Held(sink));
    for (auto& [cookie, sink] : snapshot) {
      if (Has(cookie)) f(sink);
      sink->Release();
    }
  }

private:
  bool Has(DWORD cookie) const {
    for (const auto& entry : _sinks)
      if (entry.first == cookie) return true;
    return false;
  }
  std::vector<std::pair<DWORD, Sink*>> _sinks;
  DWORD _next = 1;
};

// What both advise holders do with their sinks.
template <class Base>
class AdviseHolder : public RefCounted<Base> {
public:
  HRESULT Unadvise(DWORD cookie) override { return _sinks.Remove(cookie); }
  // Clears the out pointer even though it fails, so a caller that tests only the pointer sees
  // null.
  HRESULT EnumAdvise(IEnumSTATDATA** out) override {
    if (out) *out = nullptr;
    return E_NOTIMPL;
  }

protected:
  HRESULT AddSink(IAdviseSink* sink, DWORD* cookie) {
    if (cookie) *cookie = 0;
    if (!sink || !cookie) return E_INVALIDARG;
    *cookie = _sinks.Add(sink);
    return S_OK;
  }
  SinkList<IAdviseSink> _sinks;
};

struct OleHolderBase : IOleAdviseHolder {
  static const IID& InterfaceId() { return IID_IOleAdviseHolder; }
};

class OleAdviseHolder : public AdviseHolder<OleHolderBase> {
public:
  HRESULT Advise(IAdviseSink* sink, DWORD* cookie) override { return AddSink(sink, cookie); }
  HRESULT SendOnRename(IMoniker* moniker) override {
    _sinks.ForEach([&](IAdviseSink* sink) { sink->OnRename(moniker); });
    return S_OK;
  }
  HRESULT SendOnSave() override {
    _sinks.ForEach([](IAdviseSink* sink) { sink->OnSave(); });
    return S_OK;
  }
  HRESULT SendOnClose() override {
    _sinks.ForEach([](IAdviseSink* sink) { sink->OnClose(); });
    return S_OK;
  }
};

struct DataHolderBase : IDataAdviseHolder {
  static const IID& InterfaceId() { return IID_IDataAdviseHolder; }
};

class DataAdviseHolder : public AdviseHolder<DataHolderBase> {
public:
  // Format and flags are not kept, so each sink hears of every change, whatever it asked for.
  HRESULT Advise(IDataObject*, FORMATETC*, DWORD, IAdviseSink* sink, DWORD* cookie) override {
    return AddSink(sink, cookie);
  }
  HRESULT SendOnDataChange(IDataObject*, DWORD, DWORD) override {
    _sinks.ForEach([](IAdviseSink* sink) {
      // Each sink gets its own empty format and medium, so one sink's changes do not reach the
      // next. The call tells only that something changed; a sink that wants the data must fetch
      // it.
      FORMATETC format{};
      STGMEDIUM medium{};
      sink->OnDataChange(&format, &medium);
    });
    return S_OK;
  }
};

// ------------------------------------------------------------ storages

struct StorageBase : IStorage {
  static const IID& InterfaceId() { return IID_IStorage; }
};

class MemoryStorage : public RefCounted<StorageBase> {
public:
  // Replaces the whole block rather than appending. A storage not yet written reads back as an
  // empty string with S_OK.
  HRESULT WriteContent(const std::string& bytes) override {
    _bytes = bytes;
    return S_OK;
  }
  HRESULT ReadContent(std::string* bytes) override {
    if (!bytes) return E_POINTER;
    *bytes = _bytes;
    return S_OK;
  }

private:
  std::string _bytes;
};

// ------------------------------------------------------------ screen

struct ZEMWinScreen {
  int x = 96;
  int y = 96;
};
ZEMWinScreen screen;

}  // namespace

struct ZEMWinDeviceContext {
  int unused = 0;
};

HRESULT CoRegisterClassObject(const CLSID& clsid, IUnknown* object, DWORD, DWORD, DWORD* cookie) {
  if (cookie) *cookie = 0;
  if (!object || !cookie) return E_INVALIDARG;
  // One class id can be registered once at a time. A duplicate is refused before a cookie is
  // drawn, so the caller's cookie stays 0.
  for (const auto& [key, entry] : ClassTable())
    if (entry.clsid == clsid) return CO_E_OBJISREG;
  *cookie = nextClassCookie++;
  ClassTable()[*cookie] = ClassEntry{clsid, Held(object)};
  return S_OK;
}

HRESULT CoRevokeClassObject(DWORD cookie) {
  auto it = ClassTable().find(cookie);
  if (it == ClassTable().end()) return CO_E_OBJNOTREG;
  IUnknown* object = it->second.object;
  // Same order as in the running object table: out of the table first, then released, as the
  // release may run the object's destructor.
  ClassTable().erase(it);
  object->Release();
  return S_OK;
}

HRESULT CoGetClassObject(const CLSID& clsid, DWORD, void*, const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  // The caller's reference comes from QueryInterface; the table keeps its own. A class that is
  // registered but lacks iid answers the object's own error, not REGDB_E_CLASSNOTREG.
  for (const auto& [key, entry] : ClassTable())
    if (entry.clsid == clsid) return entry.object->QueryInterface(iid, out);
  return REGDB_E_CLASSNOTREG;
}

int ZEMWinGetRegisteredClassCount() { return static_cast<int>(ClassTable().size()); }

HRESULT CoLockObjectExternal(IUnknown* object, BOOL lock, BOOL lastUnlockReleases) {
  if (!object) return E_INVALIDARG;
  if (lock) object->AddRef();
  else if (lastUnlockReleases) object->Release();
  return S_OK;
}

HRESULT CoDisconnectObject(IUnknown* object, DWORD) {
  if (!object) return E_INVALIDARG;
  // Counts the request only; references and connections stay as they are.
  ++Disconnects()[object];
  return S_OK;
}

int ZEMWinGetDisconnectCount(const void* object) {
  auto it = Disconnects().find(object);
  return it == Disconnects().end() ? 0 : it->second;
}

HRESULT GetRunningObjectTable(DWORD, IRunningObjectTable** out) {
  if (!out) return E_INVALIDARG;
  *out = Held(&Table());
  // The caller releases this reference. The table's first reference is never given up, so balanced
  // releases cannot delete it.
  return S_OK;
}

int ZEMWinGetRunningObjectCount() { return Table().Count(); }

HRESULT CreateFileMoniker(const OLECHAR* path, IMoniker** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (!path) return E_INVALIDARG;
  *out = new FileMoniker(CopyText(path));
  return S_OK;
}

HRESULT CreateOleAdviseHolder(IOleAdviseHolder** out) {
  if (!out) return E_INVALIDARG;
  *out = new OleAdviseHolder();
  return S_OK;
}

HRESULT CreateDataAdviseHolder(IDataAdviseHolder** out) {
  if (!out) return E_INVALIDARG;
  *out = new DataAdviseHolder();
  return S_OK;
}

HRESULT ZEMWinCreateMemoryStorage(IStorage** out) {
  if (!out) return E_INVALIDARG;
  *out = new MemoryStorage();
  return S_OK;
}

// malloc may answer null for size 0, so one byte is asked for instead; null then means only that
// memory ran out.
void* CoTaskMemAlloc(std::size_t size) { return std::malloc(size ? size : 1); }
void CoTaskMemFree(void* block) { std::free(block); }

HRESULT CoFileTimeNow(FILETIME* out) {
  if (!out) return E_INVALIDARG;
  // 100-nanosecond intervals, as Windows counts them.
  const auto ticks = static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count() /
      100);
  // Splits the 64-bit count into halves: 0x100000005 gives a low part of 5 and a high part of 1.
  out->dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFFFFFFu);
  out->dwHighDateTime = static_cast<DWORD>(ticks >> 32);
  return S_OK;
}

HDC GetDC(HWND) {
  // One shared context stands for every window, so ReleaseDC has nothing to free and only reports
  // whether it was given one.
  static ZEMWinDeviceContext screenContext;
  return &screenContext;
}

int ReleaseDC(HWND, HDC context) { return context ? 1 : 0; }

int GetDeviceCaps(HDC context, int index) {
  if (!context) return 0;
  if (index == LOGPIXELSX) return screen.x;
  if (index == LOGPIXELSY) return screen.y;
  return 0;
}

void ZEMWinSetScreenPixelsPerInch(int x, int y) {
  screen.x = x;
  screen.y = y;
}

// Multiplies, then divides with rounding to the nearest, halves away from zero. MulDiv(10, 96, 72)
// is (960 + 36) / 72 = 13, and MulDiv(-5, 1, 2) is -3. The answer -1 marks a zero divisor or an
// overflow, but can also be an ordinary result.
int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  // Widened before multiplying: the product of two ints always fits in 64 bits, though often not
  // in 32.
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  const bool negative = (product < 0) != (c < 0);
  const std::uint64_t magnitude = product < 0 ? static_cast<std::uint64_t>(-product) : static_cast<std::uint64_t>(product);
  // Widened before the sign is turned, because the negative of the smallest int does not fit in an
  // int.
  const std::uint64_t divisor = c < 0 ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(c)) : static_cast<std::uint64_t>(c);
  const std::uint64_t quotient = (magnitude + divisor / 2) / divisor;
  // Tested on the magnitude, so a result of exactly -2147483648 also answers -1.
  if (quotient > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return -1;
  return negative ? -static_cast<int>(quotient) : static_cast<int>(quotient);
}
