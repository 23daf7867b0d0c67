/*
 * Implements a notification type that adds no data to its base.
 */
#include "ZEMDlgCancelDragNotification.h"

ZEMImplementClass(ZEMDlgCancelDragNotification, Component, ZEMNotification, Dialog);
