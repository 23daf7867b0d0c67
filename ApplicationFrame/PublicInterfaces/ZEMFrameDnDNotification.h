#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// What a command button tells its palette about dragging: 1 a drag started
// on a button, 2 a drop ended, 4 a button chosen while customising, 7 an
// icon-box drag started, 8 an icon-box drop ended, 12 save a clone. The
// effect is the drop effect, 1 copy or 2 move (2 unless said).
class ExportedByZEMApplicationFrame ZEMFrameDnDNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMFrameDnDNotification(int type, int effect = 2) : _type(type), _effect(effect) {}
  ~ZEMFrameDnDNotification() override;

  int GetType() const { return _type; }
  int GetEffect() const { return _effect; }
  void SetEffect(int effect) { _effect = effect; }

private:
  int _type;
  int _effect;
};
