/*
 * Defines a notification without content, made for deletion after its dispatch.
 */
#include "ZEMNotifyActivate.h"

ZEMImplementClass(ZEMNotifyActivate, Component, ZEMNotification, "Command");

ZEMNotifyActivate::ZEMNotifyActivate() : ZEMNotification(nullptr, DeleteAfterDispatch) {}
ZEMNotifyActivate::~ZEMNotifyActivate() = default;
