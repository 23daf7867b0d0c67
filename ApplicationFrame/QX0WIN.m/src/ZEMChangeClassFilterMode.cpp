/*
 * Carries one integer mode in a notification; copy construction passes the source to the base
 * classes as well, while assignment replaces the mode and nothing else.
 */
#include "ZEMChangeClassFilterMode.h"

ZEMImplementClass(ZEMChangeClassFilterMode, Component, ZEMNotification, "ApplicationFrame");

ZEMChangeClassFilterMode::ZEMChangeClassFilterMode(int mode) : _Mode(mode) {}

ZEMChangeClassFilterMode::ZEMChangeClassFilterMode(const ZEMChangeClassFilterMode& other)
    : ZEMBaseUnknown(other), ZEMNotification(other), _Mode(other._Mode) {}

ZEMChangeClassFilterMode& ZEMChangeClassFilterMode::operator=(const ZEMChangeClassFilterMode& other) {
  _Mode = other._Mode;
  return *this;
}

ZEMChangeClassFilterMode::~ZEMChangeClassFilterMode() = default;
