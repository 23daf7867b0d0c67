/*
 * Implements a notification type that adds no data to its base.
 */
#include "ZEMDlgDiaCANCELNotification.h"

ZEMImplementClass(ZEMDlgDiaCANCELNotification, Component, ZEMNotification, Dialog);
