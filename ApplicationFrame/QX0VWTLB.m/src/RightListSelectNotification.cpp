/*
 * Defines a notification type whose constructor gives its ZEMNotification base a null pointer and
 * 0.
 */
#include "RightListSelectNotification.h"

ZEMImplementClass(RightListSelectNotification, Component, ZEMNotification, "ApplicationFrame");

RightListSelectNotification::RightListSelectNotification() : ZEMNotification(nullptr, 0) {}

RightListSelectNotification::~RightListSelectNotification() = default;
