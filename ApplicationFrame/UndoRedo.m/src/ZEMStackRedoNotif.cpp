/*
 * Announces that a redo step was stacked, without saying which: no request travels with it.
 */
#include "ZEMStackRedoNotif.h"

ZEMImplementClass(ZEMStackRedoNotif, Component, ZEMNotification, "ApplicationFrame");

ZEMStackRedoNotif::ZEMStackRedoNotif() : ZEMNotification(nullptr) {}

ZEMStackRedoNotif::~ZEMStackRedoNotif() = default;

ZEMStackRedoNotif* ZEMStackRedoNotif::CreateItself() { return new ZEMStackRedoNotif(); }
