/*
 * Supplies the class implementation of the notification sent when a list's selection is set with
 * notify.
 */
#include "ZEMDlgListSelectNotification.h"

ZEMImplementClass(ZEMDlgListSelectNotification, Component, ZEMNotification, Dialog);
