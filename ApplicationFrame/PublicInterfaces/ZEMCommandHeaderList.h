#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdWorkshop;
class ZEMCommandHeader;
class ZEMHashTabZEMCommandHeader;

// A registry of headers found by identifier. The frame has one global list
// (ZEMFrmHeaderList); each editor a copy per workshop, made of clones. New
// headers register in the current list, and every lookup by identifier is
// made there; a miss may load the workbenches of the current workshop, whose
// headers then register, and look again. The table starts with 400 buckets
// and grows by 100 whenever it is full.
class ExportedByZEMApplicationFrame ZEMCommandHeaderList {
public:
  // deleteHeaders non-zero: the list releases its headers when destroyed.
  explicit ZEMCommandHeaderList(int deleteHeaders = 0);
  // A list of clones of every header of source.
  ZEMCommandHeaderList(const ZEMCommandHeaderList& source, int deleteHeaders);
  virtual ~ZEMCommandHeaderList();
  ZEMCommandHeaderList& operator=(const ZEMCommandHeaderList&) = delete;

  // The current list, else the frame's list, made (deleting its headers)
  // when there is none.
  static ZEMCommandHeaderList* GetCurrentList();
  static void SetCurrentList(ZEMCommandHeaderList* list);

  void Subscribe(ZEMCommandHeader* header);
  void Unsubscribe(ZEMCommandHeader* header);

  // The first header of identifier (hash: its ZEMHashFrmString), or null;
  // position receives its index in table order, from 1.
  ZEMCommandHeader* GetHeaderFromKey(const ZEMString& identifier, unsigned int hash) const;
  ZEMCommandHeader* GetHeaderFromKey(const ZEMString& identifier, unsigned int hash, int& position) const;
  // The lookup of the system: by identifier or alias; load 1 lets a miss load
  // the current workshop's workbenches once.
  ZEMCommandHeader* GetHeader(const ZEMString& identifier, unsigned char load);
  // The n-th header in table order, from 1; null out of range.
  ZEMCommandHeader* GetHeader(int n) const;
  // Every header, in table order (not the caller's references).
  std::vector<ZEMCommandHeader*> GetHeaders() const;
  // load 1 first makes sure the current workshop's workbenches are loaded.
  int GetCount(unsigned char load);

  void DeleteHeadersOnDestruction(int deleteHeaders) { _deleteHeaders = deleteHeaders; }
  int DeletesHeaders() const { return _deleteHeaders; }
  // Whether this list already loaded the current workshop's workbenches to
  // find a header. The mark is kept per workshop, so that a miss in another
  // workshop still loads that workshop's workbenches once.
  void SetHeaderLoaded(unsigned char loaded);
  unsigned char GetHeaderLoaded() const;

  unsigned int GetSize() const { return _size; }

private:
  ZEMCommandHeader* Find(const ZEMString& identifier, unsigned int hash, int* position) const;

  ZEMHashTabZEMCommandHeader* _subscribedHeaders;
  unsigned int _size = 400;
  int _deleteHeaders = 0;
  unsigned char _destroying = 0;
  // The workshops whose workbenches this list loaded to find a header.
  std::vector<ZEMSysWeakRef> _headersLoaded;
  // Where the last positional lookup stopped: a walk by positions 1, 2, ...
  // goes on from there instead of from the start. Forgotten at each change.
  mutable int _cursorIndex = 0;
  mutable int _cursorWalk = -1;
  mutable void* _cursorEntry = nullptr;
};

// The frame's global header list, null until made.
extern ExportedByZEMApplicationFrame ZEMCommandHeaderList* ZEMFrmHeaderList;
