#pragma once
#include <map>
#include <string>
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMSysWeakRef.h"

class ZEMVisContextMenu;
class ZEMVisDialog;
class ZEMVisToolbar;

// The one object of the process that knows the immersive toolbars and the
// declared in-viewer buttons. It places the docked toolbars along the
// edges of the current window's 3D navigation viewer (SetLayout), and
// keeps the contextual menu that gathers a copy of every declared button
// (GatherToolbars).
//
// It lives as long as the frame: a withdrawal never ends it, whoever
// withdraws and however many buttons are left, so that an element may
// withdraw at any time (even from inside a clean-up the manager started)
// and the toolbars stay known. The frame ends it (EndVisLayoutManager);
// the next GetVisLayoutManager makes a new one.
class ExportedByZEMApplicationFrame ZEMVisLayoutManager {
public:
  // The manager; made empty on the first call.
  static ZEMVisLayoutManager* GetVisLayoutManager();
  // The frame's end: the menu is cleaned and deleted, the toolbars forgotten.
  static void EndVisLayoutManager();

  // A button for the contextual menu (the menu is made, hidden, with the
  // first one). Declaring twice makes one copy.
  void DeclareCmd(ZEMVisDialog* button);
  // Its copy goes; a button never declared changes nothing.
  void UnDeclareCmd(ZEMVisDialog* button);
  void DeclareToolbar(ZEMVisToolbar* toolbar);
  void UnDeclareToolbar(ZEMVisToolbar* toolbar);
  // Shows the contextual menu with its grid to the right of pixel (x, y).
  void GatherToolbars(int x, int y);
  // The contextual menu follows its buttons' visibility.
  void UpdateContext();
  // Places every shown, docked toolbar along its edge of the current
  // window's 3D navigation viewer, in the order of declaration; nothing
  // without such a viewer.
  void SetLayout();

  ZEMVisContextMenu* GetContextMenu() const;
  bool IsToolbarDeclared(const ZEMVisToolbar* toolbar) const;
  // How often each operation ran ("DeclareCmd", "SetLayout", ...), for
  // whoever observes the manager.
  int GetCallCount(const std::string& operation) const;
  void ResetCallCounts() { _calls.clear(); }

  virtual ~ZEMVisLayoutManager();

private:
  ZEMVisLayoutManager() = default;
  std::vector<ZEMWeakRef<ZEMVisToolbar>> _toolbars;
  ZEMWeakRef<ZEMVisContextMenu> _menu;
  std::map<std::string, int> _calls;
};
