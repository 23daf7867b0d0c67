#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMString.h"

class ZEMSortedArrayPV;

// A named selection of command-header identifiers that stays usable while a
// restricted mode is active. The names are unique, kept in ascending byte
// order (case-sensitive: capitals first). Sets stack by union (AddSet).
// Reference counted.
class ExportedByZEMApplicationFrame ZEMStackableCommandSet : public ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  // The default set: the frame's built-in commands that every restricted
  // mode keeps.
  ZEMStackableCommandSet();
  // An empty set, then the names of base when given.
  explicit ZEMStackableCommandSet(ZEMStackableCommandSet* base);
  ZEMStackableCommandSet(const ZEMStackableCommandSet&) = delete;
  ZEMStackableCommandSet& operator=(const ZEMStackableCommandSet&) = delete;

  // 0 for a null name or one already present.
  unsigned char AddCommand(char const* name);
  // Copies of other's names not present yet; 0 only when other has no array.
  unsigned char AddSet(ZEMStackableCommandSet& other);
  // Exact, case-sensitive: 1 and the position when present.
  unsigned char Contains(ZEMString const& name, unsigned int* index = nullptr) const;
  unsigned char RemoveCommand(ZEMString const& name);
  unsigned char RemoveCommand(char const* name);
  // A walk: FirstCommand, then NextCommand until it answers 0; ascending.
  unsigned char FirstCommand(unsigned int* cursor) const;
  unsigned char NextCommand(ZEMString& name, unsigned int* cursor) const;
  unsigned int GetSize() const;
  // The array's capacity (0 without array).
  unsigned int GetCapacity() const;

protected:
  ~ZEMStackableCommandSet() override;
  static int CompareStringW(void const* a, void const* b);
  static void DestroyString(void* s);

private:
  ZEMSortedArrayPV* _commands = nullptr;
};
