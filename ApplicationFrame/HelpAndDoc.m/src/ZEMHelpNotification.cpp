/*
 * Implements a notification that is set to be deleted once it has been dispatched.
 */
#include "ZEMHelpNotification.h"

ZEMImplementClass(ZEMHelpNotification, Component, ZEMNotification, "ApplicationFrame");

ZEMHelpNotification::ZEMHelpNotification() { SetDestroyMode(DeleteAfterDispatch); }

ZEMHelpNotification::~ZEMHelpNotification() = default;
