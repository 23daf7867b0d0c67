/*
 * Ties the select notification to ZEMNotification; the position stays in the box.
 */
#include "ZEMDlgIconBoxSelectNotification.h"

ZEMImplementClass(ZEMDlgIconBoxSelectNotification, Component, ZEMNotification, Dialog);
