/*
 * Carries the header ID given at construction, so a receiver can tell notifications apart.
 */
#include "ZEMVRButtonNotification.h"

ZEMImplementClass(ZEMVRButtonNotification, Component, ZEMNotification, "ApplicationFrame");

ZEMVRButtonNotification::ZEMVRButtonNotification(const ZEMString& headerID) : _headerID(headerID) {}

ZEMVRButtonNotification::~ZEMVRButtonNotification() = default;
