/*
 * Defines the notification that carries the undo stack's status code, whether steps were dropped
 * from the stack, and whether the stacks were emptied without a save.
 */
#include "ZEMChangeStackStatusNotif.h"

ZEMImplementClass(ZEMChangeStackStatusNotif, Component, ZEMNotification, "ApplicationFrame");

ZEMChangeStackStatusNotif::ZEMChangeStackStatusNotif(int status, unsigned char stepRemoved, unsigned char stackFlushedWithoutSave)
    : ZEMNotification(nullptr), status(status), stepRemoved(stepRemoved), stackFlushedWithoutSave(stackFlushedWithoutSave) {}

ZEMChangeStackStatusNotif::~ZEMChangeStackStatusNotif() = default;

ZEMChangeStackStatusNotif* ZEMChangeStackStatusNotif::CreateItself() { return new ZEMChangeStackStatusNotif(); }
