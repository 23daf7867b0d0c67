/*
 * Supplies the class implementation that ZEMDeclareClass in the header needs, with ZEMNotification
 * as base.
 */
#include "ZEMDlgVisibilityNotification.h"

ZEMImplementClass(ZEMDlgVisibilityNotification, Component, ZEMNotification, Dialog);
