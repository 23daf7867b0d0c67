/*
 * Carries a list of class names to the receivers of a notification; assignment replaces the list
 * alone and leaves the base part as it was, and the destructor empties it.
 */
#include "ZEMChangeActiveClasses.h"

ZEMImplementClass(ZEMChangeActiveClasses, Component, ZEMNotification, "ApplicationFrame");

ZEMChangeActiveClasses::ZEMChangeActiveClasses(ZEMListValZEMString& classes) : _Classes(classes) {}

ZEMChangeActiveClasses::ZEMChangeActiveClasses(const ZEMChangeActiveClasses& other) : ZEMBaseUnknown(other), ZEMNotification(other), _Classes(other._Classes) {}

ZEMChangeActiveClasses& ZEMChangeActiveClasses::operator=(const ZEMChangeActiveClasses& other) {
  _Classes = other._Classes;
  return *this;
}

ZEMChangeActiveClasses::~ZEMChangeActiveClasses() { _Classes.RemoveAll(); }
