#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMPathElement.h"
#include "ZEMUndoRequest.h"

// The undo step of going down to a sub-object: its undo makes the previous
// active path the editor's again, its redo the new one. Never purged at the
// undo limit, always exclusive.
class ExportedByZEMApplicationFrame ZEMActiveObjectUndo : public ZEMUndoRequest {
  ZEMDeclareClass;

public:
  ZEMActiveObjectUndo(const ZEMPathElement& previous, const ZEMPathElement& active);
  ~ZEMActiveObjectUndo() override;

  // Made, titled and stacked on the current editor's engine.
  static ZEMActiveObjectUndo* Create(const ZEMPathElement& previous, const ZEMPathElement& active);

  void Undo() override;
  void Redo() override;
  int RedoRegistered() override { return 1; }
  const ZEMPathElement& GetActivePath() const { return _active; }
  const ZEMPathElement& GetPreviousPath() const { return _previous; }

private:
  ZEMPathElement _previous;
  ZEMPathElement _active;
};
