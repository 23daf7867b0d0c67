/*
 * Pairs with ZEMDeclareClass in the header, naming ZEMNotification as the base.
 */
#include "ZEMDlgDragButtonNotification.h"

ZEMImplementClass(ZEMDlgDragButtonNotification, Component, ZEMNotification, Dialog);
