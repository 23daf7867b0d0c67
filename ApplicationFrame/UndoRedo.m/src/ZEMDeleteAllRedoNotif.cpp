/*
 * Defines the notification the undo engine sends after all its redo steps were dropped; it carries
 * no data.
 */
#include "ZEMDeleteAllRedoNotif.h"

ZEMImplementClass(ZEMDeleteAllRedoNotif, Component, ZEMNotification, "ApplicationFrame");

ZEMDeleteAllRedoNotif::ZEMDeleteAllRedoNotif() : ZEMNotification(nullptr) {}

ZEMDeleteAllRedoNotif::~ZEMDeleteAllRedoNotif() = default;

ZEMDeleteAllRedoNotif* ZEMDeleteAllRedoNotif::CreateItself() { return new ZEMDeleteAllRedoNotif(); }
