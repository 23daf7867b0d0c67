/*
 * Builds an access-change notification and sets its workbench and workshop to null when it is
 * destroyed.
 */
#include "ZEMAfrAccessChangedNotification.h"

ZEMImplementClass(ZEMAfrAccessChangedNotification, Component, ZEMNotification, "ApplicationFrame");

ZEMAfrAccessChangedNotification::ZEMAfrAccessChangedNotification() : ZEMNotification(nullptr, 0) {}

ZEMAfrAccessChangedNotification::~ZEMAfrAccessChangedNotification() {
  _workbench = nullptr;
  _workshop = nullptr;
}
