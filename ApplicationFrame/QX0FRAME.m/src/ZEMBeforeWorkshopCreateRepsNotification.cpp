/*
 * A notification that adds no data of its own and builds its base with null and -1.
 */
#include "ZEMBeforeWorkshopCreateRepsNotification.h"

ZEMImplementClass(ZEMBeforeWorkshopCreateRepsNotification, Component, ZEMNotification, "ApplicationFrame");

ZEMBeforeWorkshopCreateRepsNotification::ZEMBeforeWorkshopCreateRepsNotification() : ZEMNotification(nullptr, -1) {}

ZEMBeforeWorkshopCreateRepsNotification::~ZEMBeforeWorkshopCreateRepsNotification() = default;
