/*
 * Adds the alignment to the state dump of an otherwise plain ZEMDialog.
 */
#include "ZEMDlgLabel.h"

ZEMImplementClass(ZEMDlgLabel, Component, ZEMDialog, Dialog);

ZEMDlgLabel::ZEMDlgLabel(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style) : ZEMDialog(parent, name, style) {}

ZEMDlgLabel::~ZEMDlgLabel() = default;

void ZEMDlgLabel::DumpState(std::string& line) const {
  // Left is tested first and wins if both match; with neither, nothing is added.
  if (GetStyle() & ZEMDlgLabLeft) line += " left";
  else if (GetStyle() & ZEMDlgLabRight) line += " right";
}
