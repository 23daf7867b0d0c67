#pragma once
#include "ZEMNotification.h"
#include "ZEMVisualizationExport.h"

// A viewer's contextual menu is asked for; sent on the viewer under its
// class name while the menu is being filled. Its data notification is the
// viewer event of the request (a reference held).
class ExportedByZEMVisualization ZEMContext : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMContext(ZEMNotification* data);
  ~ZEMContext() override;

  ZEMNotification* GetNotification() const { return _data; }

private:
  ZEMNotification* _data;
};
