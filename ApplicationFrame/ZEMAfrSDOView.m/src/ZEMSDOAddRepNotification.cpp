/*
 * Registers the notification class and builds each instance for deletion after its dispatch.
 */
#include "ZEMSDOAddRepNotification.h"

ZEMImplementClass(ZEMSDOAddRepNotification, Component, ZEMNotification, "ApplicationFrame");

ZEMSDOAddRepNotification::ZEMSDOAddRepNotification() : ZEMNotification(nullptr, DeleteAfterDispatch) {}

ZEMSDOAddRepNotification::~ZEMSDOAddRepNotification() = default;
