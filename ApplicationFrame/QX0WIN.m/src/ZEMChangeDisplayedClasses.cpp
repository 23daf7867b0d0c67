/*
 * Carries class names under a notification type of its own, so receivers can tell it from others
 * with the same content; copies take the list along, and the destructor empties it.
 */
#include "ZEMChangeDisplayedClasses.h"

ZEMImplementClass(ZEMChangeDisplayedClasses, Component, ZEMNotification, "ApplicationFrame");

ZEMChangeDisplayedClasses::ZEMChangeDisplayedClasses(ZEMListValZEMString& classes) : _Classes(classes) {}

ZEMChangeDisplayedClasses::ZEMChangeDisplayedClasses(const ZEMChangeDisplayedClasses& other) : ZEMBaseUnknown(other), ZEMNotification(other), _Classes(other._Classes) {}

ZEMChangeDisplayedClasses& ZEMChangeDisplayedClasses::operator=(const ZEMChangeDisplayedClasses& other) {
  _Classes = other._Classes;
  return *this;
}

ZEMChangeDisplayedClasses::~ZEMChangeDisplayedClasses() { _Classes.RemoveAll(); }
