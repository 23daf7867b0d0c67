/*
 * Notification class whose instances pass a null pointer and 0 to the ZEMNotification base.
 */
#include "RightListModifyNotification.h"

ZEMImplementClass(RightListModifyNotification, Component, ZEMNotification, "ApplicationFrame");

RightListModifyNotification::RightListModifyNotification() : ZEMNotification(nullptr, 0) {}

RightListModifyNotification::~RightListModifyNotification() = default;
