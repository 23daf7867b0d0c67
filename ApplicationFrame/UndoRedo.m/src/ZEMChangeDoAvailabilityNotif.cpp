/*
 * Defines the notification the undo engine sends when the undo stack is hidden or shown again or
 * its availability changes; it carries no data.
 */
#include "ZEMChangeDoAvailabilityNotif.h"

ZEMImplementClass(ZEMChangeDoAvailabilityNotif, Component, ZEMNotification, "ApplicationFrame");

ZEMChangeDoAvailabilityNotif::ZEMChangeDoAvailabilityNotif() : ZEMNotification(nullptr) {}

ZEMChangeDoAvailabilityNotif::~ZEMChangeDoAvailabilityNotif() = default;

ZEMChangeDoAvailabilityNotif* ZEMChangeDoAvailabilityNotif::CreateItself() { return new ZEMChangeDoAvailabilityNotif(); }
