#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMString.h"
#include "ZEMVisDialog.h"

// An icon box inside an immersive toolbar, named after the container it
// shows. For now only a parent for the buttons of that container: its
// visibility is kept, its scale is its parent's.
class ExportedByZEMApplicationFrame ZEMVisIconBox : public ZEMVisDialog {
  ZEMDeclareClass;

public:
  ZEMVisIconBox(ZEMVisDialog* dialog, const ZEMString& name);
  ~ZEMVisIconBox() override;

  void SetVisibility(ZEMVisVisibility visibility) override { _visibility = visibility; }
  float GetScale(int mode) override;
  void GetSize(int&, int&) override {}
};
