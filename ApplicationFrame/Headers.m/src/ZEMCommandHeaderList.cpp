/*
 * Keeps command headers in a hash table and finds them by identifier, by alias or by position.
 * When an identifier is missing, GetHeader can load the workbenches of the current workshop and
 * search again, and _headersLoaded remembers the workshops already treated so that this is not
 * repeated. Headers join and leave through Subscribe and Unsubscribe, which also reset the cursor
 * used for access by position. Once _destroying is set, lookups and registrations return without
 * touching the table.
 */
#include "ZEMCommandHeaderList.h"

#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ZEMAfrCustomizeMarks.h"
#include "ZEMAfrFrameServices.h"
#include "ZEMApplication.h"
#include "ZEMCheck.h"
#include "ZEMCmdContainer.h"
#include "ZEMCommandHeader.h"
#include "ZEMEnvironment.h"
#include "ZEMFrmCtxMenu.h"
#include "ZEMHandle.h"
#include "ZEMHashFrmString.h"
#include "ZEMHashTabZEMCommandHeader.h"
#include "l_ZEMCommandHeaderTable.h"

ZEMCommandHeaderList* ZEMFrmHeaderList = nullptr;

namespace {
// Takes precedence over ZEMFrmHeaderList in GetCurrentList; null means no override.
ZEMCommandHeaderList* currentList = nullptr;

unsigned HeaderHash(const void* entry) { return ZEMHashCommandHeader(static_cast<const ZEMCommandHeader*>(entry)); }

// At least one character must follow the prefix: "ZEMAfr" alone, six characters long, does not
// qualify, while "ZEMAfrX" does.
bool IsFrameIdentifier(const ZEMString& identifier) {
  return identifier.GetLengthInChar() > 6 && identifier.StartsWith("ZEMAfr");
}

bool PerfosAssert() { return ZEMGetEnv("ZEMWorkbenchPerfosAssert") != nullptr; }

// The format must consume exactly one string, which is why fixed messages are passed as the text
// of "%s".
void DevelopmentTrace(const char* format, const char* text) {
  if (!ZEMDevelopmentStage()) return;
  std::fprintf(stderr, format, text);
}

// Frames 2 to 11 of the calling stack, one a line.
void PrintCallingStack() {
  void* frames[12];
  const int count = backtrace(frames, 12);
  char** symbols = backtrace_symbols(frames, count);
  // Frames 0 and 1 are skipped as the innermost ones, normally this function and its caller.
  // backtrace_symbols returns null when it cannot allocate, hence the "?"; otherwise it returns a
  // single block, so one free releases all the strings.
  for (int i = 2; i < count; ++i) std::printf(" [%s]\n", symbols ? symbols[i] : "?");
  std::free(symbols);
}

// Copies the pointers so that the caller may run code that changes the table, such as Clone,
// without disturbing a walk in progress. It takes no reference on the headers.
std::vector<ZEMCommandHeader*> Snapshot(const ZEMHashTabZEMCommandHeader* table) {
  std::vector<ZEMCommandHeader*> headers;
  if (!table) return headers;
  headers.reserve(static_cast<std::size_t>(table->Size()));
  for (void* entry : *table) headers.push_back(static_cast<ZEMCommandHeader*>(entry));
  return headers;
}
}  // namespace

ZEMCommandHeaderList::ZEMCommandHeaderList(int deleteHeaders)
    : _subscribedHeaders(new ZEMHashTabZEMCommandHeader(&HeaderHash, &ZEMCompareCommandHeader, 400)),
      _deleteHeaders(deleteHeaders) {}

ZEMCommandHeaderList::ZEMCommandHeaderList(const ZEMCommandHeaderList& source, int deleteHeaders)
    : ZEMCommandHeaderList(deleteHeaders) {
  // Each clone registers itself in the current list.
  ZEMCommandHeaderList* previous = currentList;
  // The redirection lasts only for the loop; the former value, null included, is put back so the
  // caller's current list does not change.
  currentList = this;
  for (ZEMCommandHeader* header : Snapshot(source._subscribedHeaders)) header->Clone();
  currentList = previous;
}

ZEMCommandHeaderList::~ZEMCommandHeaderList() {
  // Set before any header is touched: an Unsubscribe coming from a dying header then returns at
  // once instead of altering the table being torn down.
  _destroying = 1;
  for (ZEMCommandHeader* header : Snapshot(_subscribedHeaders)) {
    // A header that outlives its list must not come back to it.
    if (header->_list == this) header->_list = nullptr;
    if (_deleteHeaders) {
      header->LogicalDeath();
      header->Release();
    }
  }
  delete _subscribedHeaders;
  _subscribedHeaders = nullptr;
  // Both globals let go of this list, so that GetCurrentList cannot hand out a destroyed object;
  // without an override it creates a new frame list at the next call.
  if (currentList == this) currentList = nullptr;
  if (ZEMFrmHeaderList == this) ZEMFrmHeaderList = nullptr;
}

// The frame list is created on first use and owns its headers, being built with deleteHeaders at
// 1.
ZEMCommandHeaderList* ZEMCommandHeaderList::GetCurrentList() {
  if (currentList) return currentList;
  if (!ZEMFrmHeaderList) ZEMFrmHeaderList = new ZEMCommandHeaderList(1);
  return ZEMFrmHeaderList;
}

// Passing null goes back to the frame list. The previous list is not deleted.
void ZEMCommandHeaderList::SetCurrentList(ZEMCommandHeaderList* list) { currentList = list; }

void ZEMCommandHeaderList::Subscribe(ZEMCommandHeader* header) {
  if (_destroying || !header) return;
  ZEMCheckReturnVoid(_subscribedHeaders);
  // An insertion can shift positions, so the cursor of GetHeader(int) is dropped; index 0 means
  // that no position is remembered.
  _cursorIndex = 0;
  _subscribedHeaders->Insert(header);
  // Grows the table by 100 when the count reaches _size: with _size at 400, the 400th header leads
  // to a table built for 500. The cursor was already reset above, so it does not carry a walk over
  // from the old table.
  if (static_cast<unsigned int>(_subscribedHeaders->Size()) == _size) {
    _size += 100;
    auto* bigger = new ZEMHashTabZEMCommandHeader(*_subscribedHeaders, static_cast<int>(_size));
    delete _subscribedHeaders;
    _subscribedHeaders = bigger;
  }
}

void ZEMCommandHeaderList::Unsubscribe(ZEMCommandHeader* header) {
  if (_destroying || !header) return;
  ZEMCheckReturnVoid(_subscribedHeaders);
  _cursorIndex = 0;
  _subscribedHeaders->Remove(header);
}

// Searches only the entries reached from the given hash, so hash must be computed from the same
// identifier. position may be null, and is left unwritten when nothing is found.
ZEMCommandHeader* ZEMCommandHeaderList::Find(const ZEMString& identifier, unsigned int hash, int* position) const {
  int at = -1;
  ZEMCommandHeader* found = nullptr;
  for (void* entry = _subscribedHeaders->KeyLocatePosition(hash, at); entry;
       entry = _subscribedHeaders->NextInBucket(at)) {
    // Entries of other hashes are passed over without reading them; a
    // candidate is checked against the header's own copy of its key.
    if (_subscribedHeaders->GetHashAt(at) != hash) continue;
    auto* header = static_cast<ZEMCommandHeader*>(entry);
    if (header->_key == identifier.view()) {
      found = header;
      break;
    }
  }
  if (found && position) {
    // Counts from 1 in First/Next order, the numbering GetHeader(int) accepts: the third entry
    // walked gives 3. This walk is linear, so it is made only when a position is asked for.
    int index = 0;
    int walk = -1;
    for (void* entry = _subscribedHeaders->First(walk); entry; entry = _subscribedHeaders->Next(walk)) {
      ++index;
      if (entry == found) break;
    }
    *position = index;
  }
  return found;
}

ZEMCommandHeader* ZEMCommandHeaderList::GetHeaderFromKey(const ZEMString& identifier, unsigned int hash) const {
  if (_destroying) return nullptr;
  ZEMCheckReturn(_subscribedHeaders, nullptr);
  return Find(identifier, hash, nullptr);
}

ZEMCommandHeader* ZEMCommandHeaderList::GetHeaderFromKey(const ZEMString& identifier, unsigned int hash,
                                                         int& position) const {
  if (_destroying) return nullptr;
  ZEMCheckReturn(_subscribedHeaders, nullptr);
  return Find(identifier, hash, &position);
}

// Tells whether the current workshop has already had its workbenches loaded. The null test on each
// reference keeps an absent workshop from matching a reference that no longer has an object.
unsigned char ZEMCommandHeaderList::GetHeaderLoaded() const {
  ZEMCmdContainer* workshop = ZEMAfrFrameServices::Get().GetCurrentWorkshop();
  for (const ZEMSysWeakRef& loaded : _headersLoaded)
    if (loaded.Get() && loaded.Get() == static_cast<ZEMBaseUnknown*>(workshop)) return 1;
  return 0;
}

// Zero forgets every workshop, not just the current one. Any other value records the current
// workshop once and drops the references to dead ones on the way.
void ZEMCommandHeaderList::SetHeaderLoaded(unsigned char loaded) {
  if (!loaded) {
    _headersLoaded.clear();
    return;
  }
  ZEMCmdContainer* workshop = ZEMAfrFrameServices::Get().GetCurrentWorkshop();
  if (!workshop || GetHeaderLoaded()) return;
  std::erase_if(_headersLoaded, [](const ZEMSysWeakRef& ref) { return !ref.IsAlive(); });
  _headersLoaded.emplace_back(static_cast<ZEMBaseUnknown*>(workshop));
}

// Tries the identifier itself, then its alias target, and loads workbenches only as a last resort
// when load is exactly 1. A null result can also mean that loading was refused, not that the
// header exists nowhere.
ZEMCommandHeader* ZEMCommandHeaderList::GetHeader(const ZEMString& identifier, unsigned char load) {
  if (_destroying) return nullptr;
  ZEMCheckReturn(_subscribedHeaders, nullptr);

  ZEMCommandHeader* found = Find(identifier, ZEMHashFrmString(identifier.ConvertToChar()), nullptr);
  ZEMString target;
  bool isAlias = false;
  // A direct match wins over an alias, and the alias is followed one step only: its target is
  // looked up as a plain identifier.
  if (!found)
    if (l_ZEMCommandHeaderTable* table = l_ZEMCommandHeaderTable::GetTable())
      if (SUCCEEDED(table->FindAliasTarget(identifier, target))) {
        isAlias = true;
        found = Find(target, ZEMHashFrmString(target.ConvertToChar()), nullptr);
      }

  // The frame's own headers never make workbenches load.
  if (load == 1 && (IsFrameIdentifier(identifier) || (isAlias && IsFrameIdentifier(target)))) load = 0;

  ZEMAfrFrameServices& services = ZEMAfrFrameServices::Get();
  ZEMCmdContainer* workshop = services.GetCurrentWorkshop();
  // GetHeaderLoaded is what ends the recursion below: after one load for this workshop, a further
  // miss returns null here.
  if (found || load != 1 || ZEMCustomizeDialogExists || GetHeaderLoaded() || ZEMApplicationStartMode != 0 ||
      !workshop)
    return found;

  DevelopmentTrace("*** HEADER [%s] NOT FOUND.\n", identifier.ConvertToChar());
  if (ZEMFrmCtxMenu) {
    DevelopmentTrace("%s", "Can not load workbenches and find the header while displaying the contextual menu.\n");
    return nullptr;
  }
  DevelopmentTrace("%s", "Loading all workbenches...\n");

  // With the variable set, the load is replaced by a report naming the header and the workshop,
  // and the lookup fails.
  if (PerfosAssert()) {
    std::printf("Here follows the stack to the missing header (debug mode only) :\n");
    PrintCallingStack();
    std::printf(
        "The header [%s] listed above caused the loading of all workbenches of the workshop %s: "
        "declare it in its workbench, or do not look it up through ZEMCommandHeader::GetHeaderFromList.\n",
        identifier.ConvertToChar(), workshop->GetName().ConvertToChar());
    std::printf("Loading all workbenches is an error when environment variable ZEMWorkbenchPerfosAssert is set. \n");
    std::fflush(stdout);
    return nullptr;
  }

  // Marked before the load starts, so that lookups made while workbenches load, and the repeated
  // GetHeader calls below, do not start another load for the same workshop.
  SetHeaderLoaded(1);
  // Hold the workshop while its workbenches declare headers.
  ZEMHandle<ZEMCmdContainer> hold(workshop);
  services.LoadWorkbenches(workshop);
  found = GetHeader(identifier, 1);
  // A second attempt with the flag raised, made only if it was not raised already. Resetting it to
  // 0 therefore restores the value just tested.
  if (!found && !ZEMAfrFrameServices::Get().GetLoadAllWorkbenches()) {
    ZEMAfrFrameServices::Get().SetLoadAllWorkbenches(1);
    ZEMAfrFrameServices::Get().LoadWorkbenches(workshop);
    found = GetHeader(identifier, 1);
    ZEMAfrFrameServices::Get().SetLoadAllWorkbenches(0);
  }
  if (ZEMDevelopmentStage())
    std::fprintf(stderr, "Workbenches loaded: Header [%s] %s.\n", identifier.ConvertToChar(),
                 found ? "found" : "not found");
  return found;
}

// Positions run from 1 to Size(). The cursor makes an ascending loop cost one step a call: from
// position 5, asking for 7 advances twice, while asking for 3 restarts at the first entry and
// advances twice.
ZEMCommandHeader* ZEMCommandHeaderList::GetHeader(int n) const {
  if (_destroying) return nullptr;
  ZEMCheckReturn(_subscribedHeaders, nullptr);
  if (n < 1 || n > _subscribedHeaders->Size()) return nullptr;
  if (_cursorIndex < 1 || n < _cursorIndex) {
    _cursorWalk = -1;
    _cursorEntry = _subscribedHeaders->First(_cursorWalk);
    _cursorIndex = _cursorEntry ? 1 : 0;
  }
  while (_cursorEntry && _cursorIndex < n) {
    _cursorEntry = _subscribedHeaders->Next(_cursorWalk);
    ++_cursorIndex;
  }
  if (_cursorEntry && _cursorIndex == n) return static_cast<ZEMCommandHeader*>(_cursorEntry);
  // The walk ended before reaching n, so the cursor is forgotten and the next call starts from the
  // beginning.
  _cursorIndex = 0;
  return nullptr;
}

// Copies the pointers in walk order, so element 0 is the header that GetHeader(1) returns. Later
// subscriptions do not affect the copy.
std::vector<ZEMCommandHeader*> ZEMCommandHeaderList::GetHeaders() const {
  std::vector<ZEMCommandHeader*> headers;
  if (_destroying || !_subscribedHeaders) return headers;
  int walk = -1;
  for (void* entry = _subscribedHeaders->First(walk); entry; entry = _subscribedHeaders->Next(walk))
    headers.push_back(static_cast<ZEMCommandHeader*>(entry));
  return headers;
}

// With load at 1, pending workbenches of the current workshop are loaded first so that their
// headers are counted; otherwise the count covers what is in the table now.
int ZEMCommandHeaderList::GetCount(unsigned char load) {
  if (_destroying) return 0;
  ZEMCheckReturn(_subscribedHeaders, 0);
  ZEMAfrFrameServices& services = ZEMAfrFrameServices::Get();
  ZEMCmdContainer* workshop = services.GetCurrentWorkshop();
  if (load == 1 && workshop && services.WorkbenchesToLoad(workshop)) {
    if (PerfosAssert()) {
      std::printf(
          "A call to ZEMCommandHeaderList::GetCount(1) was performed: it is an error when environment variable "
          "ZEMWorkbenchPerfosAssert is set. The code should avoid loading all workbenches.\n");
      std::fflush(stdout);
    } else {
      // The flag is lowered for this load and then put back, so a call made during GetHeader's
      // second attempt does not lose the 1 set there.
      const unsigned char saved = services.GetLoadAllWorkbenches();
      services.SetLoadAllWorkbenches(0);
      ZEMHandle<ZEMCmdContainer> hold(workshop);
      services.LoadWorkbenches(workshop);
      ZEMAfrFrameServices::Get().SetLoadAllWorkbenches(saved);
    }
  }
  return _subscribedHeaders ? _subscribedHeaders->Size() : 0;
}
