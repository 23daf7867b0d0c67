/*
 * Defines a ZEMNotification subclass whose constructor only passes null and zero to its base.
 */
#include "AccelModifNotification.h"

ZEMImplementClass(AccelModifNotification, Component, ZEMNotification, "ApplicationFrame");

AccelModifNotification::AccelModifNotification() : ZEMNotification(nullptr, 0) {}

AccelModifNotification::~AccelModifNotification() = default;
