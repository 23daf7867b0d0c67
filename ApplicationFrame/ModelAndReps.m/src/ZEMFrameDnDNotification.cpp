/*
 * Registers the notification class as a ZEMNotification and gives it a default destructor.
 */
#include "ZEMFrameDnDNotification.h"

ZEMImplementClass(ZEMFrameDnDNotification, Component, ZEMNotification, "ApplicationFrame");

ZEMFrameDnDNotification::~ZEMFrameDnDNotification() = default;
