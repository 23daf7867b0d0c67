/*
 * Carries a button number, fixed at construction, to the callbacks of the calibration's events.
 */
#include "ZEMSpaceSyncNotification.h"

ZEMImplementClass(ZEMSpaceSyncNotification, Component, ZEMNotification, Visualization);

ZEMSpaceSyncNotification::ZEMSpaceSyncNotification(int button) : _button(button) {}

ZEMSpaceSyncNotification::~ZEMSpaceSyncNotification() = default;
