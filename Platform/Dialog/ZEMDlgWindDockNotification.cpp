/*
 * Implements the class declared in the header, with ZEMNotification as its base.
 */
#include "ZEMDlgWindDockNotification.h"

ZEMImplementClass(ZEMDlgWindDockNotification, Component, ZEMNotification, Dialog);
