/*
 * Supplies the class implementation of the notification a push button sends after its immediate
 * hook.
 */
#include "ZEMDlgPushBActivateNotification.h"

ZEMImplementClass(ZEMDlgPushBActivateNotification, Component, ZEMNotification, Dialog);
