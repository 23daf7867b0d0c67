/*
 * Supplies the class implementation of the notification sent when OK is pressed on an unblocked
 * message box.
 */
#include "ZEMDlgNfyOKNotification.h"

ZEMImplementClass(ZEMDlgNfyOKNotification, Component, ZEMNotification, Dialog);
