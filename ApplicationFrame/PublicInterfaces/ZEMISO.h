#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMSysWeakRef.h"
#include "ZEMXSO.h"

class ZEMFrmEditor;

// An interactive object set of an editor, of display type 0 interactive,
// 1 furtive or 2 background.
class ExportedByZEMApplicationFrame ZEMISO : public ZEMXSO {
  ZEMDeclareClass;

public:
  ZEMISO(ZEMFrmEditor* editor, int displayType);
  ~ZEMISO() override;

  int GetDisplayType() const { return _displayType; }
  ZEMFrmEditor* GetEditor() const { return _editor.Get(); }
  // Takes every object out of the set (and so out of its viewers).
  void Clean();

private:
  ZEMWeakRef<ZEMFrmEditor> _editor;
  int _displayType;
};
