/*
 * Defines a notification without content, made for deletion after its dispatch.
 */
#include "ZEMNotifyDesactivate.h"

ZEMImplementClass(ZEMNotifyDesactivate, Component, ZEMNotification, "Command");

ZEMNotifyDesactivate::ZEMNotifyDesactivate() : ZEMNotification(nullptr, DeleteAfterDispatch) {}
ZEMNotifyDesactivate::~ZEMNotifyDesactivate() = default;
