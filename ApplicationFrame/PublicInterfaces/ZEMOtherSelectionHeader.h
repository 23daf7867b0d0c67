#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMFrameHeader.h"
#include "ZEMSysWeakRef.h"

class ZEMISO;
class ZEMViewer;

// Offers the other selections in the contextual menu of the 3D viewers of
// the editor current when it is made: while something is selected or
// preselected, a viewer's contextual menu gets one item "OtherSelection"
// (one in the whole process at a time), which starts "OtherSelections".
// It follows the viewers that editor's interactive set is attached to, and
// lets go of the set and of each viewer when it goes. Its texts are the
// frame header's; starting it starts nothing.
class ExportedByZEMApplicationFrame ZEMOtherSelectionHeader : public ZEMFrameHeader {
  ZEMDeclareClass;

public:
  ZEMOtherSelectionHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument);
  ~ZEMOtherSelectionHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMCommand* StartCommand() override;
  // 1 while an "OtherSelection" item exists.
  static int IsItemShown();
  // The viewers whose contextual menu it follows.
  int GetFollowedViewerCount() const;

  void ViewerListCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void ContextCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  // The item was chosen.
  void ChooseItem();

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMOtherSelectionHeader(ZEMCommandHeader* source);

private:
  void Bind();
  void Follow(ZEMViewer* viewer);
  void Unfollow(ZEMViewer* viewer);

  ZEMWeakRef<ZEMISO> _set;
  std::vector<ZEMWeakRef<ZEMViewer>> _viewers;
};
