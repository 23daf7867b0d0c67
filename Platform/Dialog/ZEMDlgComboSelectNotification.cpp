/*
 * Implements a notification type that adds no data to its base.
 */
#include "ZEMDlgComboSelectNotification.h"

ZEMImplementClass(ZEMDlgComboSelectNotification, Component, ZEMNotification, Dialog);
