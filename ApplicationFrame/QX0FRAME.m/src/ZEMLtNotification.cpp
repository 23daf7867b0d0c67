/*
 * Notification that carries a name. Copying and assigning transfer only that name; the base part
 * of a copy is built anew.
 */
#include "ZEMLtNotification.h"

ZEMImplementClass(ZEMLtNotification, Component, ZEMNotification, "ApplicationFrame");

ZEMLtNotification::ZEMLtNotification(const ZEMString& name) : ZEMNotification(nullptr, 0), _name(name) {}

ZEMLtNotification::ZEMLtNotification(const ZEMLtNotification& other)
    : ZEMBaseUnknown(), ZEMNotification(nullptr, 0), _name(other._name) {}

ZEMLtNotification& ZEMLtNotification::operator=(const ZEMLtNotification& other) {
  _name = other._name;
  return *this;
}

ZEMLtNotification::~ZEMLtNotification() = default;
