/*
 * Notification whose only content here is a list of class names, given at construction, taken over
 * by copy and assignment, and emptied when the notification is destroyed.
 */
#include "ZEMChangeUserClasses.h"

ZEMImplementClass(ZEMChangeUserClasses, Component, ZEMNotification, "ApplicationFrame");

ZEMChangeUserClasses::ZEMChangeUserClasses(ZEMListValZEMString& classes) : _Classes(classes) {}

ZEMChangeUserClasses::ZEMChangeUserClasses(const ZEMChangeUserClasses& other) : ZEMBaseUnknown(other), ZEMNotification(other), _Classes(other._Classes) {}

ZEMChangeUserClasses& ZEMChangeUserClasses::operator=(const ZEMChangeUserClasses& other) {
  _Classes = other._Classes;
  return *this;
}

ZEMChangeUserClasses::~ZEMChangeUserClasses() { _Classes.RemoveAll(); }
