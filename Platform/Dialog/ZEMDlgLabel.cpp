#include "ZEMDlgLabel.h"

ZEMImplementClass(ZEMDlgLabel, Component, ZEMDialog, Dialog);

ZEMDlgLabel::ZEMDlgLabel(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style) : ZEMDialog(parent, name, style) {}

ZEMDlgLabel::~ZEMDlgLabel() = default;
