/*
 * Defines a notification without data of its own; its class name is what receivers register for.
 */
#include "ZEMCurrentCommandHelpNotification.h"

ZEMImplementClass(ZEMCurrentCommandHelpNotification, Component, ZEMNotification, "ApplicationFrame");

ZEMCurrentCommandHelpNotification::ZEMCurrentCommandHelpNotification() = default;

ZEMCurrentCommandHelpNotification::~ZEMCurrentCommandHelpNotification() = default;
