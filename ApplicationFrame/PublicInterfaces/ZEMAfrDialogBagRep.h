#pragma once
#include <memory>

#include "ZEMAfrDialogRep.h"
#include "ZEMApplicationFrameExport.h"
#include "ZEMResult.h"
#include "ZEMSysWeakRef.h"

// A bag of the dialog representations of one model object, each child held
// with one reference. Its dialog objects are its children's, counted at the
// time they are asked for.
class ExportedByZEMApplicationFrame ZEMAfrDialogBagRep : public ZEMAfrDialogRep {
  ZEMDeclareClass;

public:
  // Without a model the construction stops at an internal check: such a bag
  // has no children and takes none.
  ZEMAfrDialogBagRep(ZEMBaseUnknown* model, ZEMDialog* parent, int capacity);
  ~ZEMAfrDialogBagRep() override;

  // 0 when appended; 1 and nothing changed for a null child, a child of
  // another parent dialog, or a bag made without a model.
  HRESULT AddChildRep(ZEMAfrDialogRep* child);
  void DestroyAllChildReps();
  int GetChildCount() const { return _childCount; }
  ZEMAfrDialogRep* GetChildRep(int i) const;
  int GetCapacity() const { return _capacity; }

  ZEMBaseUnknown* GetModelID() override { return _model; }
  void SetModelID(ZEMBaseUnknown* m) override;
  // The sum of the children's counts.
  int GetDlgCount() override;
  // Within one child its dialog objects come from its last to its first.
  ZEMDialog* GetDialog(int i) override;
  ZEMDialog* GetParent() override { return _parent.Get(); }

private:
  ZEMBaseUnknown* _model = nullptr;
  std::unique_ptr<ZEMAfrDialogRep*[]> _children;
  ZEMWeakRef<ZEMDialog> _parent;
  int _childCount = 0;
  int _capacity = 0;
};
