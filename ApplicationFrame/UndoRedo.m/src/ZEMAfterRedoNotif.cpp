/*
 * Defines a notification class whose constructor passes null to its base and whose factory returns
 * a new object.
 */
#include "ZEMAfterRedoNotif.h"

ZEMImplementClass(ZEMAfterRedoNotif, Component, ZEMNotification, "ApplicationFrame");

ZEMAfterRedoNotif::ZEMAfterRedoNotif() : ZEMNotification(nullptr) {}

ZEMAfterRedoNotif::~ZEMAfterRedoNotif() = default;

ZEMAfterRedoNotif* ZEMAfterRedoNotif::CreateItself() { return new ZEMAfterRedoNotif(); }
