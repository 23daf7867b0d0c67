/*
 * Gives the drag-over notification its class; its data comes from the base.
 */
#include "ZEMDlgDragOverNotification.h"

ZEMImplementClass(ZEMDlgDragOverNotification, Component, ZEMDlgDragDropNotification, Dialog);
