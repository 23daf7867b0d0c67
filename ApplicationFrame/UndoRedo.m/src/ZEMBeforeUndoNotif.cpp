/*
 * Defines the notification the undo engine sends just before an undo step runs, carrying the
 * request about to be undone.
 */
#include "ZEMBeforeUndoNotif.h"

ZEMImplementClass(ZEMBeforeUndoNotif, Component, ZEMNotification, "ApplicationFrame");

ZEMBeforeUndoNotif::ZEMBeforeUndoNotif(ZEMUndoRequest* request) : ZEMNotification(nullptr), request(request) {}

ZEMBeforeUndoNotif::~ZEMBeforeUndoNotif() { request = nullptr; }

ZEMBeforeUndoNotif* ZEMBeforeUndoNotif::CreateItself() { return new ZEMBeforeUndoNotif(); }
