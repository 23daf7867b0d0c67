/*
 * Defines a notification without content, made for deletion after its dispatch.
 */
#include "ZEMNotifyAnalyse.h"

ZEMImplementClass(ZEMNotifyAnalyse, Component, ZEMNotification, "Command");

ZEMNotifyAnalyse::ZEMNotifyAnalyse() : ZEMNotification(nullptr, DeleteAfterDispatch) {}
ZEMNotifyAnalyse::~ZEMNotifyAnalyse() = default;
