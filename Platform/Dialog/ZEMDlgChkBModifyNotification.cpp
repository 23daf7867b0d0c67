/*
 * Implements a notification type that adds no data to its base.
 */
#include "ZEMDlgChkBModifyNotification.h"

ZEMImplementClass(ZEMDlgChkBModifyNotification, Component, ZEMNotification, Dialog);
