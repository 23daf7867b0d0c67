#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"
#include "ZEMSysWeakRef.h"

class ZEMDialog;

// What a drag target learns about the drag: the widget it comes from (null
// for a drag from outside this process, or once that widget is gone), the
// key state (bit 0x8: Control), the point in the target and the drop
// effects the source allows (bit 1 copy, bit 2 move).
class ExportedByZEMDialog ZEMDlgDragDropNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgDragDropNotification() = default;

  ZEMDialog* GetSource() const;
  int GetKeyState() const { return _keyState; }
  void GetPoint(int& x, int& y) const {
    x = _x;
    y = _y;
  }
  int GetX() const { return _x; }
  int GetY() const { return _y; }
  int GetAllowedEffects() const { return _allowedEffects; }

  // Filled by the toolkit before the notification is sent.
  void SetDragData(ZEMDialog* source, int keyState, int x, int y, int allowedEffects);

private:
  ZEMSysWeakRef _sourceRef;
  ZEMDialog* _source = nullptr;
  int _keyState = 0;
  int _x = 0;
  int _y = 0;
  int _allowedEffects = 0;
};
