#pragma once
#include <list>
#include <unordered_map>

#include "ZEMApplicationFrameExport.h"
#include "ZEMSysWeakRef.h"
#include "ZEMVisContainer.h"

class ZEMVisCmd;

// The in-viewer contextual menu of the layout manager: a copy of every
// declared button (on the same header, not declared itself), laid out in a
// grid five copies wide that starts one step to the right of the menu's
// pixel position. Shown, it offers the copies of the buttons that are
// shown; a copy that starts or stops its command closes the menu. The
// copies are the menu's: Clean deletes them.
class ExportedByZEMApplicationFrame ZEMVisContextMenu : public ZEMVisContainer {
  ZEMDeclareClass;

public:
  ZEMVisContextMenu();
  ~ZEMVisContextMenu() override;

  // Adds a copy of button unless it has one; answers the number of copies.
  int DeclareCmd(ZEMVisDialog* button);
  // Deletes the copy of button; answers the number of copies left.
  int UnDeclareCmd(ZEMVisDialog* button);
  // The menu takes its own visibility again (its copies, their buttons').
  void Update();
  int GetPairCount() const { return static_cast<int>(_pairs.size()); }
  // The copy of a declared button, or null.
  ZEMVisCmd* GetCopy(const ZEMVisDialog* button) const;

  void Clean() override;
  void NewChild(ZEMVisDialog* child, int declare) override;
  void RequestPosition(int* x, int* y) override;
  void SetVisibility(ZEMVisVisibility visibility) override;
  void DeclareAction(ZEMVisDialog* child, ZEMVisCmdAction action) override;
  void MoveReps() override;
  virtual void BuildRep();

private:
  void DeleteCopies();
  struct Pair {
    ZEMWeakRef<ZEMVisDialog> button;
    ZEMVisCmd* copy;
  };
  // Pairs in the order of declaration, found by button.
  std::list<Pair> _pairs;
  std::unordered_map<const ZEMVisDialog*, std::list<Pair>::iterator> _byButton;
  int _row = 0;
  int _column = 0;
};
