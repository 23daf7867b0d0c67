#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCallbackManager.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdWorkshop;
class ZEMFrmEditor;

// The editing context: which editor and workshop are current. Every change
// goes through its setters, which let the frame and the editors carry it
// out. The first context made is the process's.
class ExportedByZEMApplicationFrame ZEMFrmContext : public ZEMCallbackManager {
  ZEMDeclareClass;

public:
  ZEMFrmContext();
  ~ZEMFrmContext() override;

  // The context, or null before start-up.
  static ZEMFrmContext* GetContext();

  ZEMCmdWorkshop* GetWorkshop() const { return _workshop.Get(); }
  // The frame makes the workshop current.
  void SetWorkshop(ZEMCmdWorkshop* workshop, int mode);
  ZEMFrmEditor* GetEditor() const { return _editor.Get(); }
  // The editor class makes the editor current.
  void SetEditor(ZEMFrmEditor* editor);

private:
  ZEMWeakRef<ZEMCmdWorkshop> _workshop;
  ZEMWeakRef<ZEMFrmEditor> _editor;
};
