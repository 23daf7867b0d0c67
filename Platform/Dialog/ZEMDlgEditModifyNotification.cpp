/*
 * Ties the modify notification to ZEMNotification; it carries no new text.
 */
#include "ZEMDlgEditModifyNotification.h"

ZEMImplementClass(ZEMDlgEditModifyNotification, Component, ZEMNotification, Dialog);
