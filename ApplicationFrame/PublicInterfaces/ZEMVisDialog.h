#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMSysWeakRef.h"

// 0 shown, 1 hidden.
enum ZEMVisVisibility : int { ZEMVisShown = 0, ZEMVisHidden = 1 };
// 0 available, 1 unavailable.
enum ZEMVisAvailability : int { ZEMVisAvailable = 0, ZEMVisUnavailable = 1 };

// An element drawn inside a 3D navigation viewer (button, icon box,
// toolbar). Only what the access tree uses of it is here: its parent
// element and its clean-up before deletion.
class ExportedByZEMApplicationFrame ZEMVisDialog : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMVisDialog(ZEMVisDialog* parent);
  ~ZEMVisDialog() override;

  ZEMVisDialog* GetParentElement() const { return _parent.Get(); }
  // Removes the drawn parts before deletion; forgets the parent.
  virtual void Clean();
  int IsCleaned() const { return _cleaned; }

private:
  ZEMWeakRef<ZEMVisDialog> _parent;
  int _cleaned = 0;
};
