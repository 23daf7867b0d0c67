/*
 * A selector that adds no behaviour of its own: construction and the handling of notifications
 * both go straight to the base selector with their arguments unchanged.
 */
#include "ZEMCommandSelectorTOM.h"

ZEMImplementClass(ZEMCommandSelectorTOM, Component, ZEMCommandSelector, "ApplicationFrame");

ZEMCommandSelectorTOM::ZEMCommandSelectorTOM(const ZEMString& name, ZEMCommand* father)
    : ZEMCommandSelector(name, father) {}

ZEMCommandSelectorTOM::~ZEMCommandSelectorTOM() = default;

int ZEMCommandSelectorTOM::SelectorReceiveNotification(ZEMCommand* sender, ZEMNotification* notification) {
  return ZEMCommandSelector::SelectorReceiveNotification(sender, notification);
}
