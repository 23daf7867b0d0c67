#pragma once
#include "ZEMModelNotification.h"
#include "ZEMVisualizationExport.h"

// An object was made: the sender shows it (mode: how it was made; 0 plain).
class ExportedByZEMVisualization ZEMCreate : public ZEMModelNotification {
  ZEMDeclareClass;

public:
  ZEMCreate(ZEMBaseUnknown* object, ZEMBaseUnknown* sender, int mode)
      : ZEMModelNotification(object), _sender(sender), _mode(mode) {}
  ~ZEMCreate() override;

  ZEMBaseUnknown* GetSender() const { return _sender; }
  int GetMode() const { return _mode; }

private:
  ZEMBaseUnknown* _sender;
  int _mode;
};
