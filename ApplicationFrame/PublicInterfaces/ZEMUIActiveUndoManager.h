#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMSysWeakRef.h"

class ZEMDiaNoEngine;
class ZEMFrmEditor;

// The undo manager of an editor's UI activations, made by the editor's
// undo engine and released when the engine ends. This form only knows its
// editor and engine.
class ExportedByZEMApplicationFrame ZEMUIActiveUndoManager : public ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  ZEMUIActiveUndoManager(ZEMFrmEditor* editor, ZEMDiaNoEngine* engine);
  ~ZEMUIActiveUndoManager() override;

  ZEMFrmEditor* GetEditor() const { return _editor.Get(); }
  ZEMDiaNoEngine* GetEngine() const { return _engine.Get(); }

private:
  ZEMWeakRef<ZEMFrmEditor> _editor;
  ZEMWeakRef<ZEMDiaNoEngine> _engine;
};
