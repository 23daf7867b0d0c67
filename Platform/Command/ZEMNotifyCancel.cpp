/*
 * Defines a notification without content, made for deletion after its dispatch.
 */
#include "ZEMNotifyCancel.h"

ZEMImplementClass(ZEMNotifyCancel, Component, ZEMNotification, "Command");

ZEMNotifyCancel::ZEMNotifyCancel() : ZEMNotification(nullptr, DeleteAfterDispatch) {}
ZEMNotifyCancel::~ZEMNotifyCancel() = default;
