/*
 * Ties the end-of-drag notification to ZEMNotification; the header holds its effect.
 */
#include "ZEMDlgEndDropNotification.h"

ZEMImplementClass(ZEMDlgEndDropNotification, Component, ZEMNotification, Dialog);
