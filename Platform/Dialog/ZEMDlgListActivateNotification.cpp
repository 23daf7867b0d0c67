/*
 * Supplies the class implementation of the notification that UserDoubleClick sends from a list.
 */
#include "ZEMDlgListActivateNotification.h"

ZEMImplementClass(ZEMDlgListActivateNotification, Component, ZEMNotification, Dialog);
