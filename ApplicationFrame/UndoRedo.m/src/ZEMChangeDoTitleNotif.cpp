/*
 * Defines the notification the undo engine sends when the undo and redo titles should be read
 * again; it carries no data.
 */
#include "ZEMChangeDoTitleNotif.h"

ZEMImplementClass(ZEMChangeDoTitleNotif, Component, ZEMNotification, "ApplicationFrame");

ZEMChangeDoTitleNotif::ZEMChangeDoTitleNotif() : ZEMNotification(nullptr) {}

ZEMChangeDoTitleNotif::~ZEMChangeDoTitleNotif() = default;

ZEMChangeDoTitleNotif* ZEMChangeDoTitleNotif::CreateItself() { return new ZEMChangeDoTitleNotif(); }
