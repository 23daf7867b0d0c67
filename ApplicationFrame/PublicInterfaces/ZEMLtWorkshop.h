#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCallbackManager.h"
#include "ZEMString.h"

// A light list of the workshops of the installation, independent of the
// workshops themselves: "General", then each class that the dictionary
// lists as implementing ZEMIWorkshop, in its order. Made to be shown in a
// navigation tree (ZEMNavigTree): the nodes show the workshops' titles, and
// the user's choice of one is the event WorkshopSelected, with a
// ZEMLtNotification carrying the workshop's name, on the first node. At the
// first display the node of the workshop "Workshop" of the repository
// "SettingsDialog" names ("General" without it) is shown chosen.
class ExportedByZEMApplicationFrame ZEMLtWorkshop : public ZEMCallbackManager {
  ZEMDeclareClass;

public:
  // The first node made while there is none is the first node.
  explicit ZEMLtWorkshop(const ZEMString& name);
  // Releases the next node: releasing the first node releases the list.
  ~ZEMLtWorkshop() override;

  // The first node, the list built on the first call; null when none could
  // be made. The list keeps its own reference.
  static ZEMLtWorkshop* GetFirstWorkshop();

  void SetNext(ZEMLtWorkshop* next);
  ZEMLtWorkshop* GetNext() const { return _next; }
  ZEMString GetName() const { return _name; }
  // "<name>.Title" of the catalogue of that name, else the name.
  ZEMString GetTitle() const;

  static const char* WorkshopSelected();

private:
  ZEMString _name;
  ZEMLtWorkshop* _next = nullptr;
};
