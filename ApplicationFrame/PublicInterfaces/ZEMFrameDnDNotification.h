#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

class ZEMCmdAccess;

// What a command button tells its palette about dragging: 1 a drag started
// on a button, 2 a drop ended, 4 a button chosen while customising, 7 an
// icon-box drag started, 8 an icon-box drop ended, 12 save a clone. The
// effect is the drop effect, 1 copy or 2 move (2 unless said).
class ExportedByZEMApplicationFrame ZEMFrameDnDNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMFrameDnDNotification(int type, int effect = 2) : _type(type), _effect(effect) {}
  // Type 0 until SetType, a move, no access.
  ZEMFrameDnDNotification() : _type(0), _effect(2) {}
  ZEMFrameDnDNotification(const ZEMFrameDnDNotification& other)
      : ZEMBaseUnknown(), ZEMNotification(), _type(other._type), _effect(other._effect), _access(other._access) {}
  ZEMFrameDnDNotification& operator=(const ZEMFrameDnDNotification& other) {
    _type = other._type;
    _effect = other._effect;
    _access = other._access;
    return *this;
  }
  ~ZEMFrameDnDNotification() override;

  int GetType() const { return _type; }
  void SetType(int type) { _type = type; }
  // The access dragged or dropped on; not held.
  ZEMCmdAccess* GetAccess() const { return _access; }
  void SetAccess(ZEMCmdAccess* access) { _access = access; }
  int GetEffect() const { return _effect; }
  void SetEffect(int effect) { _effect = effect; }

private:
  int _type;
  int _effect;
  ZEMCmdAccess* _access = nullptr;
};
