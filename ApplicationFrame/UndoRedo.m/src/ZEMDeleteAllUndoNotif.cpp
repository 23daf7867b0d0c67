/*
 * Defines the notification the undo engine sends after its undo stack was emptied; it carries no
 * data.
 */
#include "ZEMDeleteAllUndoNotif.h"

ZEMImplementClass(ZEMDeleteAllUndoNotif, Component, ZEMNotification, "ApplicationFrame");

ZEMDeleteAllUndoNotif::ZEMDeleteAllUndoNotif() : ZEMNotification(nullptr) {}

ZEMDeleteAllUndoNotif::~ZEMDeleteAllUndoNotif() = default;

ZEMDeleteAllUndoNotif* ZEMDeleteAllUndoNotif::CreateItself() { return new ZEMDeleteAllUndoNotif(); }
