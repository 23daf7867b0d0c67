/*
 * Supplies the class implementation of the notification a push item sends when chosen.
 */
#include "ZEMDlgMenuIActivateNotification.h"

ZEMImplementClass(ZEMDlgMenuIActivateNotification, Component, ZEMNotification, Dialog);
