#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMHandle.h"
#include "ZEMSysWeakRef.h"
#include "ZEMXSO.h"

class ZEMDiaNoEngine;
class ZEMHSO;

// The current selection of an editor; its elements are shown in the
// highlight set it was built on. Its changes go through the editor's undo
// engine when one is given.
class ExportedByZEMApplicationFrame ZEMCSO : public ZEMXSO {
  ZEMDeclareClass;

public:
  explicit ZEMCSO(ZEMHSO* highlight = nullptr);
  ~ZEMCSO() override;

  // Not owned; null detaches it.
  void SetNoEngine(ZEMDiaNoEngine* engine);
  ZEMDiaNoEngine* GetNoEngine() const { return _engine.Get(); }
  ZEMHSO* GetHSO() const { return _highlight.get(); }

private:
  ZEMHandle<ZEMHSO> _highlight;
  ZEMWeakRef<ZEMDiaNoEngine> _engine;
};
