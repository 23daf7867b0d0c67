/*
 * Carries the elements added to and removed from a selection in two lists; copying, assigning and
 * destroying make no AddRef or Release call on them here, so whoever fills the lists must balance
 * the references.
 */
#include "ZEMCSOChangeNotification.h"

ZEMImplementClass(ZEMCSOChangeNotification, Component, ZEMNotification, "ApplicationFrame");

ZEMCSOChangeNotification::ZEMCSOChangeNotification() = default;

ZEMCSOChangeNotification::ZEMCSOChangeNotification(const ZEMCSOChangeNotification& other)
    : ZEMBaseUnknown(other),
      ZEMNotification(other),
      _AddedElements(other._AddedElements),
      _RemovedElements(other._RemovedElements) {}

ZEMCSOChangeNotification& ZEMCSOChangeNotification::operator=(const ZEMCSOChangeNotification& other) {
  _AddedElements = other._AddedElements;
  _RemovedElements = other._RemovedElements;
  return *this;
}

ZEMCSOChangeNotification::~ZEMCSOChangeNotification() {
  _AddedElements.RemoveAll();
  _RemovedElements.RemoveAll();
}
