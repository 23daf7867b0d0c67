/*
 * Defines a notification that adds no data or behaviour to its base.
 */
#include "ZEMLoggingNotification.h"

ZEMImplementClass(ZEMLoggingNotification, Component, ZEMNotification, System);

ZEMLoggingNotification::ZEMLoggingNotification() = default;

ZEMLoggingNotification::~ZEMLoggingNotification() = default;
