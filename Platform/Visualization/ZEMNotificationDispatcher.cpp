/*
 * Passes the sender to the callback manager base and names the one event that listeners subscribe
 * to for model events.
 */
#include "ZEMNotificationDispatcher.h"

ZEMImplementClass(ZEMNotificationDispatcher, Component, ZEMCallbackManager, Visualization);

ZEMNotificationDispatcher::ZEMNotificationDispatcher(void* sender) : ZEMCallbackManager(sender) {}

ZEMNotificationDispatcher::~ZEMNotificationDispatcher() = default;

const char* ZEMNotificationDispatcher::GetConnexion() { return "ZEMModelEventsConnexion"; }
