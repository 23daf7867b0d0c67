/*
 * Supplies the class implementation of the notification a radio button sends from a notifying
 * SetState.
 */
#include "ZEMDlgRadBModifyNotification.h"

ZEMImplementClass(ZEMDlgRadBModifyNotification, Component, ZEMNotification, Dialog);
