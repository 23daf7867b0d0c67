/*
 * Registration only: the notification adds no data to its base class.
 */
#include "ZEMDlgSpinnerModifyNotification.h"

ZEMImplementClass(ZEMDlgSpinnerModifyNotification, Component, ZEMNotification, Dialog);
