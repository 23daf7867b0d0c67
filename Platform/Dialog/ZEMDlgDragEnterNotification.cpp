/*
 * Names ZEMDlgDragDropNotification as the base, which carries the drag data.
 */
#include "ZEMDlgDragEnterNotification.h"

ZEMImplementClass(ZEMDlgDragEnterNotification, Component, ZEMDlgDragDropNotification, Dialog);
