/*
 * Gives the drop notification its class, based on the shared drag data.
 */
#include "ZEMDlgDropNotification.h"

ZEMImplementClass(ZEMDlgDropNotification, Component, ZEMDlgDragDropNotification, Dialog);
