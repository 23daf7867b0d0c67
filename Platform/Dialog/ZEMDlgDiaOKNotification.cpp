/*
 * Implements a notification type that adds no data to its base.
 */
#include "ZEMDlgDiaOKNotification.h"

ZEMImplementClass(ZEMDlgDiaOKNotification, Component, ZEMNotification, Dialog);
