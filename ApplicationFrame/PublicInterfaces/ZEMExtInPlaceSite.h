#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMInPlaceSite.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmEditor;

// Default site, from which modules derive theirs. Per editor it remembers
// the UI-active object path as it was when a child became UI-active
// (OnUIActivate), and gives it back when the child is UI-deactivated
// (OnUIDeactivate): that is how the UI-active object climbs back up.
// Editors are held weakly: the record of an editor that has gone is dropped.
class ExportedByZEMApplicationFrame ZEMExtInPlaceSite : public ZEMInPlaceSite {
  ZEMDeclareClass;

public:
  ZEMExtInPlaceSite();
  ~ZEMExtInPlaceSite() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;

  // Each answers 1.
  int CanInPlaceActivate() override;
  int OnInPlaceActivate() override;
  int OnInPlaceDeactivate() override;
  // Records the current editor's UI-active object path; 0 without a
  // current editor.
  int OnUIActivate() override;
  // Makes the recorded path the current editor's UI-active object; 0
  // without a current editor or a record for it.
  int OnUIDeactivate() override;

  // The editors still alive that the site keeps a record for.
  int GetRecordCount();

private:
  struct Record {
    ZEMWeakRef<ZEMFrmEditor> editor;
    // Weak: the site is often on the paths it records.
    std::vector<ZEMSysWeakRef> elements;
  };
  Record* FindRecord(ZEMFrmEditor* editor);
  std::vector<Record> _records;
};
