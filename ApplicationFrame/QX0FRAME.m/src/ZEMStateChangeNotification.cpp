/*
 * Carries two dialog states, origin and final, with the parent command from construction on, and
 * sets all three to null at destruction.
 */
#include "ZEMStateChangeNotification.h"

ZEMImplementClass(ZEMStateChangeNotification, Component, ZEMNotification, "ApplicationFrame");

ZEMStateChangeNotification::ZEMStateChangeNotification(ZEMCommand* parent, ZEMDialogState* origin,
                                                       ZEMDialogState* final)
    : ZEMNotification(nullptr, -1), _origin(origin), _final(final), _parent(parent) {}

ZEMStateChangeNotification::~ZEMStateChangeNotification() {
  _origin = nullptr;
  _final = nullptr;
  _parent = nullptr;
}
