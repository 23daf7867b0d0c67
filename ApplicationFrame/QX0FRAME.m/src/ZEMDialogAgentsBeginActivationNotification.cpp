/*
 * A notification that adds no data to its base, which it builds with null and -1.
 */
#include "ZEMDialogAgentsBeginActivationNotification.h"

ZEMImplementClass(ZEMDialogAgentsBeginActivationNotification, Component, ZEMNotification, "ApplicationFrame");

ZEMDialogAgentsBeginActivationNotification::ZEMDialogAgentsBeginActivationNotification() : ZEMNotification(nullptr, -1) {}

ZEMDialogAgentsBeginActivationNotification::~ZEMDialogAgentsBeginActivationNotification() = default;
