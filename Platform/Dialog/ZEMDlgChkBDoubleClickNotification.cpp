/*
 * Implements a notification type that adds no data to its base.
 */
#include "ZEMDlgChkBDoubleClickNotification.h"

ZEMImplementClass(ZEMDlgChkBDoubleClickNotification, Component, ZEMNotification, Dialog);
