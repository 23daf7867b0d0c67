/*
 * Only registers the class; the notification carries no data of its own.
 */
#include "ZEMDlgTabSelectNotification.h"

ZEMImplementClass(ZEMDlgTabSelectNotification, Component, ZEMNotification, Dialog);
