/*
 * Sets up the subscriber class that carries the camera events: creation, deletion, modification,
 * renaming, selection and activation. Each event is implemented by one use of
 * ZEMAfrImplementEvent, with the class name passed as its string.
 */
#include "ZEMFrmCameraEvents.h"

#include "ZEMAfrEvents.h"
#include "ZEMMetaClass.h"

ZEMImplementClass(ZEMFrmCameraEvents, Component, ZEMEventSubscriber, ApplicationFrame);

ZEMFrmCameraEvents::ZEMFrmCameraEvents() = default;
ZEMFrmCameraEvents::ZEMFrmCameraEvents(const ZEMFrmCameraEvents& other) : ZEMBaseUnknown(other), ZEMEventSubscriber(other) {}
ZEMFrmCameraEvents::~ZEMFrmCameraEvents() = default;

ZEMAfrImplementEvent(ZEMFrmCameraEvents, "ZEMFrmCameraEvents", CAMERA_CREATED, nullptr)
ZEMAfrImplementEvent(ZEMFrmCameraEvents, "ZEMFrmCameraEvents", CAMERA_DELETED, nullptr)
ZEMAfrImplementEvent(ZEMFrmCameraEvents, "ZEMFrmCameraEvents", CAMERA_MODIFIED, nullptr)
ZEMAfrImplementEvent(ZEMFrmCameraEvents, "ZEMFrmCameraEvents", CAMERA_RENAMED, nullptr)
ZEMAfrImplementEvent(ZEMFrmCameraEvents, "ZEMFrmCameraEvents", CAMERA_SELECTED, nullptr)
ZEMAfrImplementEvent(ZEMFrmCameraEvents, "ZEMFrmCameraEvents", CAMERA_ACTIVATED, nullptr)
