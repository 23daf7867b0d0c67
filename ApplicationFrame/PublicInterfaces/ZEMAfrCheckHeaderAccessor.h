#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMCheckHeader;

// A handle other modules use to reach a check header by identifier. It
// holds the header through a weak reference: a header replaced or gone
// leaves the accessor holding nothing.
class ExportedByZEMApplicationFrame ZEMAfrCheckHeaderAccessor : public ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  // The check header of identifier in the current list (no workbench
  // loaded); with none, a frame check header made for it there. A header
  // of another kind is not held.
  explicit ZEMAfrCheckHeaderAccessor(const ZEMString& identifier);
  ZEMAfrCheckHeaderAccessor(const ZEMAfrCheckHeaderAccessor& other);
  ZEMAfrCheckHeaderAccessor& operator=(const ZEMAfrCheckHeaderAccessor& other);
  ~ZEMAfrCheckHeaderAccessor() override;

  ZEMCheckHeader* GetHeader() const { return _header.Get(); }
  // 1 when the header answers exactly 1.
  unsigned char IsChecked() const;
  void SetCheck(unsigned char check, unsigned char start);
  // The frame check header's commands; empty for another header or none.
  ZEMString GetCheckCommand() const;
  ZEMString GetUncheckCommand() const;
  void SetCheckCommand(const ZEMString& identifier);
  void SetUncheckCommand(const ZEMString& identifier);
  void SetResourceFile(const ZEMString& file);
  // The header's file at level 1, empty without header.
  ZEMString GetResourceFile() const;

private:
  ZEMWeakRef<ZEMCheckHeader> _header;
};
