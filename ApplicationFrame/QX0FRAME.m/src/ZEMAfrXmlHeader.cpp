/*
 * A command header that passes birth, death, show and hide on to a behaviour object, which it
 * looks up on itself through QueryInterface. The lookup is made afresh for each hook and the
 * reference dropped after the call, so nothing is cached, and a header without the behaviour does
 * nothing. A resource file held here comes before those of the base class.
 */
#include "ZEMAfrXmlHeader.h"

#include <new>

#include "ZEMAfrTraceChannels.h"
#include "ZEMAfrWideText.h"
#include "ZEMIAfrXmlHeaderBehavior.h"

ZEMImplementClass(ZEMAfrXmlHeader, Component, ZEMCommandHeader, "ApplicationFrame");

namespace {
void Trace(const char* method, const void* header) {
  const ZEMTrace& trace = ZEMAfrParserTrace();
  if (trace.IsActive()) trace.Trace("ZEMAfrXmlHeader::%s %p\n", method, ZEMAfrTracedAddress(header));
}

// The module's behaviour on header, or null (one reference).
ZEMIAfrXmlHeaderBehavior* Behavior(ZEMAfrXmlHeader* header) {
  void* out = nullptr;
  if (header->QueryInterface(ZEMIAfrXmlHeaderBehavior::ClassId(), &out) != S_OK) return nullptr;
  return static_cast<ZEMIAfrXmlHeaderBehavior*>(out);
}

void Pass(ZEMAfrXmlHeader* header, void (ZEMIAfrXmlHeaderBehavior::*hook)()) {
  if (ZEMIAfrXmlHeaderBehavior* behavior = Behavior(header)) {
    (behavior->*hook)();
    // Gives back the reference QueryInterface took; without it each hook would keep the behaviour
    // alive for good.
    behavior->Release();
  }
}
}  // namespace

const CLSID& ZEMAfrXmlHeader::GetClassIdentifier() {
  static const CLSID id = {0x8CFBEE4F, 0xE45F, 0x0000, {0x02, 0x80, 0x02, 0x0F, 0x32, 0x00, 0x00, 0x00}};
  return id;
}

ZEMAfrXmlHeader::ZEMAfrXmlHeader() = default;

ZEMAfrXmlHeader::ZEMAfrXmlHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMAfrXmlHeader::~ZEMAfrXmlHeader() = default;

ZEMCommandHeader* ZEMAfrXmlHeader::Clone() {
  Trace("Clone", this);
  // The nothrow form gives null when memory runs out, so the caller must check the result.
  return new (std::nothrow) ZEMAfrXmlHeader(this);
}

ZEMString ZEMAfrXmlHeader::GetResourceFile(int index) {
  Trace("GetResourceFile", this);
  // Index 0 or below gives the header's own file. Above that the index moves down by one for the
  // base class: 1 asks it for 0, 2 for 1.
  return index < 1 ? _resourceFile : ZEMCommandHeader::GetResourceFile(index - 1);
}

void ZEMAfrXmlHeader::SetResourceFile(const ZEMString& file) { _resourceFile = file; }

void ZEMAfrXmlHeader::Init(const ZEMString& identifier, const ZEMString& library, const ZEMString& className) {
  Trace("Init", this);
  // The header's own reference, which the list it registers in holds from
  // now on: the list that lets it go releases it.
  AddRef();
  ZEMCommandHeader::Init(identifier, library, className);
}

int ZEMAfrXmlHeader::LogicalBirth() {
  Trace("LogicalBirth", this);
  Pass(this, &ZEMIAfrXmlHeaderBehavior::LogicalBirth);
  return 0;
}

int ZEMAfrXmlHeader::LogicalDeath() {
  Trace("LogicalDeath", this);
  Pass(this, &ZEMIAfrXmlHeaderBehavior::LogicalDeath);
  return 0;
}

void ZEMAfrXmlHeader::DoShow() {
  Trace("DoShow", this);
  Pass(this, &ZEMIAfrXmlHeaderBehavior::DoShow);
}

void ZEMAfrXmlHeader::DoHide() {
  Trace("DoHide", this);
  Pass(this, &ZEMIAfrXmlHeaderBehavior::DoHide);
}
