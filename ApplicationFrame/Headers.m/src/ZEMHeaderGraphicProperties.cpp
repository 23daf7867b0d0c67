/*
 * Command header whose toolbar representation comes from a separate ZEMIHeaderGraphicProperties
 * implementation found through QueryInterface. Two identifiers are exceptions and behave as
 * ordinary command buttons, using the base class for the toolbar and for starting. Menus and
 * contextual menus get no representation.
 */
#include "ZEMHeaderGraphicProperties.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMIHeaderGraphicProperties.h"

ZEMAfrImplementHeaderClass(ZEMHeaderGraphicProperties, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMHeaderGraphicProperties, ZEMCommandHeader, "ZEMHeaderGraphicProperties")

ZEMHeaderGraphicProperties::ZEMHeaderGraphicProperties(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMHeaderGraphicProperties::ZEMHeaderGraphicProperties(const ZEMString& identifier) : ZEMCommandHeader(identifier, 1) {}

ZEMHeaderGraphicProperties::ZEMHeaderGraphicProperties(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument)
    : ZEMCommandHeader(identifier, library, className, argument, 1) {}

// Decides by exact identifier; creation, destruction and start must all follow the same answer, or
// a representation made one way would be destroyed the other way.
int ZEMHeaderGraphicProperties::IsPlainButton() const {
  const ZEMString& id = GetID();
  return id == "ZEMPainterHdr" || id == "ZEMGraphicPropertiesWizardHdr";
}

namespace {
// The module's implementation on the header, or null (one reference).
ZEMIHeaderGraphicProperties* Properties(ZEMCommandHeader* header) {
  void* out = nullptr;
  // Not finding the interface is an ordinary outcome, which callers meet with an early return.
  if (header->QueryInterface(ZEMIHeaderGraphicProperties::ClassId(), &out) != S_OK) return nullptr;
  return static_cast<ZEMIHeaderGraphicProperties*>(out);
}
}  // namespace

ZEMCmdRep* ZEMHeaderGraphicProperties::CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  if (IsPlainButton()) return ZEMCommandHeader::CreateToolbarRep(starter, parent);
  ZEMIHeaderGraphicProperties* properties = Properties(this);
  // Without an implementation there is no toolbar representation.
  if (!properties) return nullptr;
  ZEMCmdRep* rep = properties->CreateToolbarRep(starter, parent);
  // Gives back the reference that Properties obtained; the representation is returned separately.
  properties->Release();
  return rep;
}

void ZEMHeaderGraphicProperties::DestroyToolbarRep(ZEMCmdStarter* starter) {
  if (IsPlainButton()) return ZEMCommandHeader::DestroyToolbarRep(starter);
  ZEMIHeaderGraphicProperties* properties = Properties(this);
  if (!properties) return;
  properties->DestroyToolbarRep(starter);
  properties->Release();
}

ZEMCommand* ZEMHeaderGraphicProperties::StartCommand() {
  // Other identifiers start nothing from the header itself.
  return IsPlainButton() ? ZEMCommandHeader::StartCommand() : nullptr;
}

ZEMCmdRep* ZEMHeaderGraphicProperties::CreateMenuRep(ZEMCmdStarter*, ZEMDialog*) { return nullptr; }
// Nothing to undo, as CreateMenuRep makes nothing.
void ZEMHeaderGraphicProperties::DestroyMenuRep(ZEMCmdStarter*) {}
ZEMCmdRep* ZEMHeaderGraphicProperties::CreateCtxMenuRep(ZEMCmdStarter*, ZEMDialog*) { return nullptr; }
void ZEMHeaderGraphicProperties::DestroyCtxMenuRep(ZEMCmdStarter*) {}
