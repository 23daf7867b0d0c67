#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMList.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

class ZEMWorkbench;

// What other modules use to switch workbenches and to read the catalogue
// without depending on ZEMWorkbench.
class ExportedByZEMApplicationFrame ZEMWorkbenchServices {
public:
  // A transition between explicit names. An empty target workshop is the
  // target workbench's own workshop; empty sources are "General".
  static void DoTransition(const ZEMString& sourceWorkshop, const ZEMString& sourceWorkbench,
                           const ZEMString& targetWorkshop, const ZEMString& targetWorkbench);
  // 1 with the entry's title and ".Icon.NormalRep" icon; 0, outputs
  // untouched, for a name the catalogue lacks.
  static int GetWorkbenchTitleAndIconName(const ZEMString& workbench, ZEMUnicodeString& title, ZEMString& icon);
  // The selectable workbenches in order: titles, and names as texts.
  static void GetWorkbenches(ZEMListValZEMUnicodeString& titles, ZEMListValZEMUnicodeString& names);
  // The workbenches of a subcategory by position: three new lists, the
  // caller's, with the name, title and ".Icon.NormalRep" icon of each.
  static void GetWorkbenchesForSubmarket(const ZEMString& subcategory, ZEMListValZEMString*& names,
                                         ZEMListValZEMUnicodeString*& titles, ZEMListValZEMString*& icons);
  // The workbench catalogue's market lists (owned by it, never null).
  static ZEMListValZEMString* GetMarketList();
  static ZEMListValZEMString* GetMarketIconList();
  static ZEMListValZEMUnicodeString* GetMarketTitleList();
  static ZEMListValZEMString** GetMarketAndWorkbenches();
  static int ZEMAfrGetSelectionModeForFilter();

private:
  friend class ZEMWorkbench;
  ZEMWorkbenchServices() = delete;
  ~ZEMWorkbenchServices() = delete;
  static void ZEMAfrSetSelectionModeForFilter(int mode);
  // The "_trans" extensions of the four names, in order, may take the
  // transition over; otherwise the current workshop switches when it holds
  // the target.
  static void OfferThenSwitch(const ZEMString& sourceWorkshop, const ZEMString& sourceWorkbench,
                              const ZEMString& targetWorkshop, const ZEMString& targetWorkbench);
  static int _SelectionModeForFilter;
};
