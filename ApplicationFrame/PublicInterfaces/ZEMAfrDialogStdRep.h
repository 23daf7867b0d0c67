#pragma once
#include <memory>

#include "ZEMAfrDialogRep.h"
#include "ZEMApplicationFrameExport.h"
#include "ZEMSysWeakRef.h"

// A plain list of the dialog objects of one model object. The dialog
// objects are not owned: one destroyed elsewhere reads as null.
class ExportedByZEMApplicationFrame ZEMAfrDialogStdRep : public ZEMAfrDialogRep {
  ZEMDeclareClass;

public:
  // The model may be null; capacity below 1 counts as 1.
  ZEMAfrDialogStdRep(ZEMBaseUnknown* model, ZEMDialog* parent, int capacity);
  ~ZEMAfrDialogStdRep() override;

  // Appends d (null is accepted).
  void AddDialog(ZEMDialog* d);

  ZEMBaseUnknown* GetModelID() override { return _model; }
  // Nothing for null; else holds m's implementation object.
  void SetModelID(ZEMBaseUnknown* m) override;
  int GetDlgCount() override { return _count; }
  ZEMDialog* GetDialog(int i) override;
  ZEMDialog* GetParent() override { return _parent.Get(); }
  int GetCapacity() const { return _capacity; }

private:
  ZEMBaseUnknown* _model = nullptr;
  std::unique_ptr<ZEMWeakRef<ZEMDialog>[]> _dialogs;
  ZEMWeakRef<ZEMDialog> _parent;
  int _count = 0;
  int _capacity = 0;
};
