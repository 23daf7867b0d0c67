/*
 * Defines the notification the undo engine sends once an undo step has run; it carries no data.
 */
#include "ZEMAfterUndoNotif.h"

ZEMImplementClass(ZEMAfterUndoNotif, Component, ZEMNotification, "ApplicationFrame");

ZEMAfterUndoNotif::ZEMAfterUndoNotif() : ZEMNotification(nullptr) {}

ZEMAfterUndoNotif::~ZEMAfterUndoNotif() = default;

ZEMAfterUndoNotif* ZEMAfterUndoNotif::CreateItself() { return new ZEMAfterUndoNotif(); }
