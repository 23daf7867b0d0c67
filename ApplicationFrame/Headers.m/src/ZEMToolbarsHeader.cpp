/*
 * Represents a header by a ZEMCmdTlbRep in menus and context menus, and builds its help text from
 * a catalog message and one parameter. The message is read once, at first need or when a header is
 * cloned, and kept as the pattern for later texts.
 */
#include "ZEMToolbarsHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMCheck.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdTlbRep.h"
#include "ZEMCommand.h"
#include "ZEMMsgCatalog.h"
#include "ZEMAfrIsTraceWithoutPtr.h"
#include "ZEMAfrTraces.h"

namespace {
// Addresses change from run to run; the trace without pointers prints null in their place.
void Trace(const char* method, const void* header) {
  if (ZEMAfrMoreFrameTrace().IsActive())
    ZEMAfrMoreFrameTrace().Trace("ZEMToolbarsHeader::%s %p\n", method, ZEMAfrIsTraceWithoutPtr() ? nullptr : header);
}
}  // namespace

ZEMAfrImplementHeaderClass(ZEMToolbarsHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMToolbarsHeader, ZEMCommandHeader, "ZEMToolbarsHeader")

ZEMToolbarsHeader::ZEMToolbarsHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 0) {}

ZEMToolbarsHeader::ZEMToolbarsHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {
  auto* toolbars = dynamic_cast<ZEMToolbarsHeader*>(source);
  // The check's name and line are the ones the frame's traces have always
  // given.
  if (!toolbars) {
    ZEMReportCheck("header", __FILE__, 40);
    return;
  }
  // A source that has read its message passes it on, even if empty, so the catalog is not asked
  // again.
  if (toolbars->_resourcesRead) {
    _resourcesRead = 1;
    _message = toolbars->_message;
  } else {
    ReadResources();
  }
}

void ZEMToolbarsHeader::ReadResources() {
  // Marked before the lookup, so that a missing catalog is not searched for at every call.
  _resourcesRead = 1;
  if (const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get("ZEMToolbarsHeader")) catalog->GetMessage("HelpMessage", _message);
}

const ZEMUnicodeString& ZEMToolbarsHeader::BuildMessage(const ZEMUnicodeString& parameter) {
  if (!_resourcesRead) ReadResources();
  if (_message.IsEmpty()) {
    // Not deleted, so the reference answered stays valid until the process ends.
    static const ZEMUnicodeString* const empty = new ZEMUnicodeString();
    return *empty;
  }
  // The reference answered is to a member that the next call rewrites; a caller that needs the
  // text longer must copy it.
  _helpText = ZEMMsgCatalog::SubstituteParameters(_message, {parameter});
  return _helpText;
}

ZEMCmdRep* ZEMToolbarsHeader::CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  Trace("CreateMenuRep", this);
  if (!starter) return nullptr;
  return new ZEMCmdTlbRep(starter, parent, this);
}

ZEMCmdRep* ZEMToolbarsHeader::CreateCtxMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  Trace("CreateCtxMenuRep", this);
  if (!starter) return nullptr;
  return new ZEMCmdTlbRep(starter, parent, this);
}

void ZEMToolbarsHeader::DestroyMenuRep(ZEMCmdStarter* starter) {
  Trace("DestroyMenuRep", this);
  if (!starter) {
    ZEMReportCheck("item", __FILE__, 73);
    return;
  }
  ZEMCmdRep* rep = starter->GetRep();
  // The starter lets go before the representation is disposed of, so it is not left pointing at a
  // dead one.
  starter->SetRep(nullptr);
  // The menu's representation is destroyed later, not within this call.
  if (rep) rep->RequestDelayedDestruction();
}

void ZEMToolbarsHeader::DestroyCtxMenuRep(ZEMCmdStarter* starter) {
  Trace("DestroyCtxMenuRep", this);
  if (!starter) {
    ZEMReportCheck("item", __FILE__, 95);
    return;
  }
  ZEMCmdRep* rep = starter->GetRep();
  starter->SetRep(nullptr);
  // Context menus hand theirs to ZEMCommandDeletion instead of asking for the delayed destruction
  // used for menus.
  if (rep) ZEMCommandDeletion(rep);
}
