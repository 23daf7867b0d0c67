/*
 * Reaches a check header by its identifier, creating it when none is found and a current list
 * exists. The accessor does not keep the header alive: the getters and setters look at the weak
 * reference each time, and answer a neutral value or do nothing once the header is gone. Check
 * state and reading the resource file work on any ZEMCheckHeader, while the check and uncheck
 * commands and setting the resource file need a ZEMFrmCheckHeader.
 */
#include "ZEMAfrCheckHeaderAccessor.h"

#include "ZEMAfrHeaderFunctions.h"
#include "ZEMCheckHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMFrmCheckHeader.h"

ZEMImplementClass(ZEMAfrCheckHeaderAccessor, Component, ZEMBaseUnknown, "ApplicationFrame");

namespace {
// Null both when the header is gone and when it is another kind of check header, so callers need a
// single test.
ZEMFrmCheckHeader* FrameHeader(const ZEMWeakRef<ZEMCheckHeader>& header) {
  return dynamic_cast<ZEMFrmCheckHeader*>(header.Get());
}
}  // namespace

ZEMAfrCheckHeaderAccessor::ZEMAfrCheckHeaderAccessor(const ZEMString& identifier) {
  ZEMCommandHeader* found = nullptr;
  if (SUCCEEDED(ZEMAfrGetCommandHeader(identifier, found)) && found) {
    // If the header found is not a check header, the reference stays null; returning here avoids
    // making a second header under the same identifier.
    _header = dynamic_cast<ZEMCheckHeader*>(found);
    return;
  }
  // The current list keeps the header made; without a list no one would.
  if (identifier.IsEmpty() || !ZEMCommandHeaderList::GetCurrentList()) return;
  _header = new ZEMFrmCheckHeader(identifier);
}

// The copy refers to the same header; the header itself is not duplicated.
ZEMAfrCheckHeaderAccessor::ZEMAfrCheckHeaderAccessor(const ZEMAfrCheckHeaderAccessor& other)
    : ZEMBaseUnknown(), _header(other._header) {}

ZEMAfrCheckHeaderAccessor& ZEMAfrCheckHeaderAccessor::operator=(const ZEMAfrCheckHeaderAccessor& other) {
  _header = other._header;
  return *this;
}

ZEMAfrCheckHeaderAccessor::~ZEMAfrCheckHeaderAccessor() { _header.Reset(); }

unsigned char ZEMAfrCheckHeaderAccessor::IsChecked() const {
  ZEMCheckHeader* header = _header.Get();
  // Only the value 1 counts as checked; any other value reads as 0.
  return header && header->IsChecked() == 1 ? 1 : 0;
}

void ZEMAfrCheckHeaderAccessor::SetCheck(unsigned char check, unsigned char start) {
  if (ZEMCheckHeader* header = _header.Get()) header->SetCheck(check, start);
}

ZEMString ZEMAfrCheckHeaderAccessor::GetCheckCommand() const {
  ZEMFrmCheckHeader* header = FrameHeader(_header);
  return header ? header->GetCheckCommand() : ZEMString("");
}

ZEMString ZEMAfrCheckHeaderAccessor::GetUncheckCommand() const {
  ZEMFrmCheckHeader* header = FrameHeader(_header);
  return header ? header->GetUncheckCommand() : ZEMString("");
}

void ZEMAfrCheckHeaderAccessor::SetCheckCommand(const ZEMString& identifier) {
  if (ZEMFrmCheckHeader* header = FrameHeader(_header)) header->SetCheckCommand(identifier);
}

void ZEMAfrCheckHeaderAccessor::SetUncheckCommand(const ZEMString& identifier) {
  if (ZEMFrmCheckHeader* header = FrameHeader(_header)) header->SetUncheckCommand(identifier);
}

void ZEMAfrCheckHeaderAccessor::SetResourceFile(const ZEMString& file) {
  if (ZEMFrmCheckHeader* header = FrameHeader(_header)) header->SetResourceFile(file);
}

ZEMString ZEMAfrCheckHeaderAccessor::GetResourceFile() const {
  ZEMCheckHeader* header = _header.Get();
  return header ? header->GetResourceFile(1) : ZEMString("");
}
