/*
 * Gives the leave notification its class, with the drag data inherited.
 */
#include "ZEMDlgDragLeaveNotification.h"

ZEMImplementClass(ZEMDlgDragLeaveNotification, Component, ZEMDlgDragDropNotification, Dialog);
