/*
 * Links a dialog command to its parent until Clean marks it cleaned and drops the link.
 */
#include "ZEMVisDialog.h"

ZEMImplementClass(ZEMVisDialog, Component, ZEMCommand, "ApplicationFrame");

ZEMVisDialog::ZEMVisDialog(ZEMVisDialog* parent) : _parent(parent) {}

ZEMVisDialog::~ZEMVisDialog() = default;

void ZEMVisDialog::Clean() {
  _cleaned = 1;
  _parent.Reset();
}
