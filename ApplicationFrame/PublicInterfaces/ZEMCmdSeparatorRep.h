#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdRep.h"

// The representation of a separator node: a separator item in menus, a
// label in toolbars. It survives a change of the editing context as it is.
class ExportedByZEMApplicationFrame ZEMCmdSeparatorRep : public ZEMCmdRep {
  ZEMDeclareClass;

public:
  ZEMCmdSeparatorRep(ZEMCmdAccess* separator, ZEMDialog* parent);
  ~ZEMCmdSeparatorRep() override;

  // No drag handling.
  void SetDialog(ZEMDialog* widget) override;
  int ContextCanChange() override { return 1; }
  int ForgetContext() override { return 1; }
  int UpdateContext() override { return 1; }

  // What the separator node makes and destroys: toolbar non-zero gives a
  // label (its explicit title, else " "), else a separator item; the rep is
  // stored as the node's rep and answered.
  static ZEMCmdRep* Make(ZEMCmdAccess* separator, ZEMDialog* parent, int toolbar);
  // The node's rep and its widget go, and the node forgets its rep.
  static void Unmake(ZEMCmdAccess* separator);
};
