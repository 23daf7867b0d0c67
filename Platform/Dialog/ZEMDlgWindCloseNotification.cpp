/*
 * Implements the class declared in the header as a ZEMNotification; ZEMDlgWindow::UserClose sends
 * it.
 */
#include "ZEMDlgWindCloseNotification.h"

ZEMImplementClass(ZEMDlgWindCloseNotification, Component, ZEMNotification, Dialog);
