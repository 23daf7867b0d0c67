/*
 * A notification with no data of its own; its base is constructed with null and -1.
 */
#include "ZEMDialogAgentsEndActivationNotification.h"

ZEMImplementClass(ZEMDialogAgentsEndActivationNotification, Component, ZEMNotification, "ApplicationFrame");

ZEMDialogAgentsEndActivationNotification::ZEMDialogAgentsEndActivationNotification() : ZEMNotification(nullptr, -1) {}

ZEMDialogAgentsEndActivationNotification::~ZEMDialogAgentsEndActivationNotification() = default;
