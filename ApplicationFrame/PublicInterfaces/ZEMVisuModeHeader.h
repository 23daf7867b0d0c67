#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMFrmRadioHeader.h"
#include "ZEMSysWeakRef.h"

// The radio header of the view modes ("ViewModeOption"); its items are the
// view mode headers the frame's table gives it. Its representations follow
// the availability of the item headers, and a first representation selects
// the item of the current navigation viewer's view mode (DoShow).
class ExportedByZEMApplicationFrame ZEMVisuModeHeader : public ZEMFrmRadioHeader {
  ZEMDeclareClass;

public:
  explicit ZEMVisuModeHeader(const ZEMString& identifier);
  ~ZEMVisuModeHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  // The item of the user's own view mode: 7, or 6 while a record of level
  // below 13 is replayed (set when a header is made from an identifier).
  static int GetCustomItem();

  // The item that shows a full view mode (ZEMViewer::ViewMode(-1)), by the
  // usual table or, with replay, by that of records of level 12 or less.
  static int ItemOfViewMode(int mode, int replay);

  // The radio header's own, then the representation is listed and the
  // header follows its items (once). A toolbar one gives the custom item's
  // button the icons of an undefined custom mode.
  ZEMCmdRep* CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyMenuRep(ZEMCmdStarter* starter) override;
  void DestroyToolbarRep(ZEMCmdStarter* starter) override;

  // 1 once it follows its items' availability.
  int IsSubscribed() const { return _subscribed; }

  void AvailabilityCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

protected:
  explicit ZEMVisuModeHeader(ZEMVisuModeHeader* source);
  // Selects the item of the current window's navigation viewer, when there
  // is one (without starting it).
  void DoShow() override;

private:
  void Follow();
  void Unlisted(ZEMCmdStarter* starter);
  // Item i available (or not) in every listed representation.
  void SetItemAvailability(int i, bool available);

  std::vector<ZEMWeakRef<ZEMCmdRep>> _reps;
  int _subscribed = 0;
  // The item headers followed, with their item.
  struct Followed {
    int item;
    ZEMWeakRef<ZEMCommandHeader> header;
  };
  std::vector<Followed> _followed;
};
