/*
 * Notification type that adds nothing to ZEMNotification here, whose constructor gets nullptr and
 * 0.
 */
#include "ZEMFrameMessageNotification.h"

ZEMImplementClass(ZEMFrameMessageNotification, Component, ZEMNotification, "ApplicationFrame");

ZEMFrameMessageNotification::ZEMFrameMessageNotification() : ZEMNotification(nullptr, 0) {}

ZEMFrameMessageNotification::~ZEMFrameMessageNotification() = default;
