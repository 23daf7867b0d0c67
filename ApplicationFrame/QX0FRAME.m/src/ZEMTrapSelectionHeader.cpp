/*
 * Represents one trap mode as a check button. It holds the mode's command, behaviour, style and
 * direct start, which the manager reads, and reports checking and unchecking to the manager by
 * identifier.
 */
#include "ZEMTrapSelectionHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMTrapSelectionManagerHeader.h"

ZEMAfrImplementHeaderClass(ZEMTrapSelectionHeader, ZEMCheckHeader)
ZEMAfrImplementHeaderResourceFile(ZEMTrapSelectionHeader, ZEMCheckHeader, "ZEMTrapSelectionHeader")

ZEMTrapSelectionHeader::ZEMTrapSelectionHeader(ZEMCommandHeader* source) : ZEMCheckHeader(source) {
  SetLastCommandFlag(0);
  // A copy must behave as the same mode, so the four settings follow; a source of another class
  // has none to give.
  if (auto* trap = dynamic_cast<ZEMTrapSelectionHeader*>(source)) {
    _trapCommand = trap->_trapCommand;
    _behaviour = trap->_behaviour;
    _style = trap->_style;
    _startsAtOnce = trap->_startsAtOnce;
  }
}

ZEMTrapSelectionHeader::ZEMTrapSelectionHeader(const ZEMString& identifier, const ZEMString& trapCommand,
                                               int behaviour, int style, unsigned char startsAtOnce)
    : ZEMCheckHeader(identifier, ZEMString("")),
      _trapCommand(trapCommand),
      _behaviour(behaviour),
      _style(style),
      _startsAtOnce(startsAtOnce) {
  SetLastCommandFlag(0);
}

void ZEMTrapSelectionHeader::SetChecked() {
  if (IsModifiedWithDoubleClick()) return;
  if (ZEMTrapSelectionManagerHeader* manager = ZEMTrapSelectionManagerHeader::Find()) manager->SelectTrapMode(GetID());
}

void ZEMTrapSelectionHeader::SetUnChecked() {
  // The same test as in SetChecked: the manager counts selections up and down, and a double click
  // ignored on one side only would unbalance that count.
  if (IsModifiedWithDoubleClick()) return;
  if (ZEMTrapSelectionManagerHeader* manager = ZEMTrapSelectionManagerHeader::Find()) manager->UnselectTrapMode(GetID());
}
