#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmLayout;

// The save headers ("FileSave", "FileSaveAs", "FileSaveAll", "FileSaveAllAs");
// state 1; available when made (or cloned) while an editor is current.
class ExportedByZEMApplicationFrame ZEMCommandHeaderForSave : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMCommandHeaderForSave(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument);
  ~ZEMCommandHeaderForSave() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  // Run by every constructor (and so by Clone) only: the availability found
  // then is kept.
  virtual void CheckEditor();
  ZEMFrmLayout* GetLayout() const { return _layout.Get(); }

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMCommandHeaderForSave(ZEMCommandHeader* source);

private:
  void Check();
  // Taken from the current layout by every constructor, never counted.
  ZEMWeakRef<ZEMFrmLayout> _layout;
};
