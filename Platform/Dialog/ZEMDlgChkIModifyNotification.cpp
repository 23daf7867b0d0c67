/*
 * Implements a notification type that adds no data to its base.
 */
#include "ZEMDlgChkIModifyNotification.h"

ZEMImplementClass(ZEMDlgChkIModifyNotification, Component, ZEMNotification, Dialog);
