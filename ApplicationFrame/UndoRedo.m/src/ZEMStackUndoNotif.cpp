/*
 * Announces a step pushed on the undo stack and lends subscribers its request, which is not
 * released here.
 */
#include "ZEMStackUndoNotif.h"

ZEMImplementClass(ZEMStackUndoNotif, Component, ZEMNotification, "ApplicationFrame");

ZEMStackUndoNotif::ZEMStackUndoNotif(ZEMUndoRequest* request) : ZEMNotification(nullptr), request(request) {}

ZEMStackUndoNotif::~ZEMStackUndoNotif() { request = nullptr; }

ZEMStackUndoNotif* ZEMStackUndoNotif::CreateItself() { return new ZEMStackUndoNotif(); }
