/*
 * Supplies the class implementation of the notification sent by a radio item.
 */
#include "ZEMDlgRadIModifyNotification.h"

ZEMImplementClass(ZEMDlgRadIModifyNotification, Component, ZEMNotification, Dialog);
