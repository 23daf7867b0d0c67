#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFrmDropSource.h"
#include "ZEMHandle.h"

class ZEMCCP_Actor;

// Drags the selected objects of an editor out of its viewers: a
// cut-and-paste actor puts them on the drag channel when the drag starts
// (copy, and move when the selection may be cut), and removes them when the
// drop ends as a move that took them as objects rather than as text.
class ExportedByZEMApplicationFrame ZEMCCPDropSource : public ZEMFrmDropSource {
  ZEMDeclareClass;

public:
  explicit ZEMCCPDropSource(ZEMFrmEditor* editor);
  ~ZEMCCPDropSource() override;

  void StartDrag() override;
  void EndDrop(unsigned long effect) override;
  void CancelDrag() override;
  // 1 while a drag of this source runs.
  int IsDragged() override;

private:
  ZEMHandle<ZEMCCP_Actor> _actor;
};
