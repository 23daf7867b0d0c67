/*
 * Holds the drag source both as a plain pointer and as a weak reference that tells whether the
 * pointer may still be handed out.
 */
#include "ZEMDlgDragDropNotification.h"

#include "ZEMDialog.h"

ZEMImplementClass(ZEMDlgDragDropNotification, Component, ZEMNotification, Dialog);

ZEMDialog* ZEMDlgDragDropNotification::GetSource() const { return _sourceRef.IsAlive() ? _source : nullptr; }

void ZEMDlgDragDropNotification::SetDragData(ZEMDialog* source, int keyState, int x, int y, int allowedEffects) {
  // Set both together: GetSource tests the reference but returns the pointer.
  _source = source;
  _sourceRef.Set(source);
  _keyState = keyState;
  _x = x;
  _y = y;
  _allowedEffects = allowedEffects;
}
