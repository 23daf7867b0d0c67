/*
 * A notification that carries an undo request and clears it on destruction; CreateItself builds
 * one with the constructor's default request.
 */
#include "ZEMUnstackUndoNotif.h"

ZEMImplementClass(ZEMUnstackUndoNotif, Component, ZEMNotification, "ApplicationFrame");

ZEMUnstackUndoNotif::ZEMUnstackUndoNotif(ZEMUndoRequest* request) : ZEMNotification(nullptr), request(request) {}

ZEMUnstackUndoNotif::~ZEMUnstackUndoNotif() { request = nullptr; }

ZEMUnstackUndoNotif* ZEMUnstackUndoNotif::CreateItself() { return new ZEMUnstackUndoNotif(); }
