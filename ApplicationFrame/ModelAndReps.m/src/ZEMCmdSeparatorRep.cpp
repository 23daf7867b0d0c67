/*
 * Makes and destroys the widget of a separator: a label in a toolbar, a separator item in a menu.
 */
#include "ZEMCmdSeparatorRep.h"

#include "ZEMCmdAccess.h"
#include "ZEMDialog.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgSeparatorItem.h"

ZEMImplementClass(ZEMCmdSeparatorRep, Component, ZEMCmdRep, "ApplicationFrame");

ZEMCmdSeparatorRep::ZEMCmdSeparatorRep(ZEMCmdAccess* separator, ZEMDialog* parent) : ZEMCmdRep(separator, parent) {}

ZEMCmdSeparatorRep::~ZEMCmdSeparatorRep() = default;

// Stores the widget without the drag callbacks, so a separator does not start a command drag.
void ZEMCmdSeparatorRep::SetDialog(ZEMDialog* widget) { SetDialogMember(widget); }

ZEMCmdRep* ZEMCmdSeparatorRep::Make(ZEMCmdAccess* separator, ZEMDialog* parent, int toolbar) {
  if (!separator) return nullptr;
  // Whatever was shown before goes first, so a separator never keeps two widgets.
  Unmake(separator);
  auto* rep = new ZEMCmdSeparatorRep(separator, parent);
  ZEMDialog* widget = nullptr;
  if (toolbar) {
    widget = new ZEMDlgLabel(parent, separator->GetCustomerName(), 0x80000000UL);
    // A separator without a title still gets a one-space text.
    widget->SetTitle(separator->HasTitle() ? separator->GetTitle() : ZEMUStr(" "));
  } else {
    widget = new ZEMDlgSeparatorItem(parent, separator->GetCustomerName(), 0x80000000UL);
  }
  rep->SetDialog(widget);
  separator->SetRep(rep);
  return rep;
}

void ZEMCmdSeparatorRep::Unmake(ZEMCmdAccess* separator) {
  if (!separator) return;
  ZEMCmdRep* rep = separator->GetRep();
  // The access and the representation let go of each other and of the widget before anything is
  // deleted, so no deletion can reach them through a stale link.
  separator->SetRep(nullptr);
  if (!rep) return;
  ZEMDialog* widget = rep->GetDialog();
  rep->ForgetDialog();
  if (widget) widget->Deletion();
  ZEMCommandDeletion(rep);
}
