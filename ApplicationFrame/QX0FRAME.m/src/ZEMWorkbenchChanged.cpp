/*
 * Defines a notification built with a null first argument and a zero second.
 */
#include "ZEMWorkbenchChanged.h"

ZEMImplementClass(ZEMWorkbenchChanged, Component, ZEMNotification, "ApplicationFrame");

ZEMWorkbenchChanged::ZEMWorkbenchChanged() : ZEMNotification(nullptr, 0) {}

ZEMWorkbenchChanged::~ZEMWorkbenchChanged() = default;
