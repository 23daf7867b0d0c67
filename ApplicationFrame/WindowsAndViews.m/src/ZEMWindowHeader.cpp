#include "ZEMWindowHeader.h"

#include <map>
#include <memory>
#include <new>
#include <string>

ZEMImplementClass(ZEMWindowHeader, Component, ZEMCommandHeader, "ApplicationFrame");

namespace {
// The argument texts, one per text for the process: a clone shares its
// source's argument pointer and may outlive the source.
const ZEMString* KeptArgument(const ZEMString& argument) {
  static std::map<std::string, std::unique_ptr<ZEMString>> kept;
  std::unique_ptr<ZEMString>& text = kept[std::string(argument.view())];
  if (!text) text = std::make_unique<ZEMString>(argument.IsNull() ? ZEMString("") : argument);
  return text.get();
}
}  // namespace

// The view command class is built into the frame's own library.
ZEMWindowHeader::ZEMWindowHeader(const ZEMString& identifier, const ZEMString& argument, int state)
    : ZEMCommandHeader(identifier, ZEMString("ZEMApplicationFrame"), ZEMString("ZEMFrmViewCmd"),
                       const_cast<ZEMString*>(KeptArgument(argument)), static_cast<ZEMFrmState>(state)),
      _argument(KeptArgument(argument)) {}

ZEMWindowHeader::ZEMWindowHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMWindowHeader::~ZEMWindowHeader() = default;

ZEMCommandHeader* ZEMWindowHeader::Clone() { return new (std::nothrow) ZEMWindowHeader(this); }

ZEMString ZEMWindowHeader::GetResourceFile(int level) {
  return level <= 0 ? ZEMString("ZEMWindowHeader") : ZEMCommandHeader::GetResourceFile(level - 1);
}
