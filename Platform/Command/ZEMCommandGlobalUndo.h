#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMCommandExport.h"
#include "ZEMResult.h"

// What a finished command did outside the data model's transactions, and
// how to take it back and bring it again. This base does nothing.
class ExportedByZEMCommand ZEMCommandGlobalUndo : public ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  ZEMCommandGlobalUndo();
  ~ZEMCommandGlobalUndo() override;

  virtual HRESULT BeforeUndo();
  virtual HRESULT AfterUndo();
  virtual HRESULT BeforeRedo();
  virtual HRESULT AfterRedo();
  // What a redo replays; null when the command left nothing to redo.
  virtual ZEMBaseUnknown* GetRedoObject();
};
