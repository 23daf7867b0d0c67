/*
 * Implements a notification type that adds no data to its base.
 */
#include "ZEMDlgDiaAPPLYNotification.h"

ZEMImplementClass(ZEMDlgDiaAPPLYNotification, Component, ZEMNotification, Dialog);
