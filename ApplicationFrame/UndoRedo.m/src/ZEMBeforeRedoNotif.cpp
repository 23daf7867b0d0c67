/*
 * Defines the notification the undo engine sends just before a redo step runs, carrying the
 * request about to be redone.
 */
#include "ZEMBeforeRedoNotif.h"

ZEMImplementClass(ZEMBeforeRedoNotif, Component, ZEMNotification, "ApplicationFrame");

ZEMBeforeRedoNotif::ZEMBeforeRedoNotif(ZEMUndoRequest* request) : ZEMNotification(nullptr), request(request) {}

ZEMBeforeRedoNotif::~ZEMBeforeRedoNotif() { request = nullptr; }

ZEMBeforeRedoNotif* ZEMBeforeRedoNotif::CreateItself() { return new ZEMBeforeRedoNotif(); }
