/*
 * Only gives menu separators a class of their own; the constructor forwards everything to
 * ZEMDialog.
 */
#include "ZEMDlgSeparatorItem.h"

ZEMImplementClass(ZEMDlgSeparatorItem, Component, ZEMDialog, Dialog);

ZEMDlgSeparatorItem::ZEMDlgSeparatorItem(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style) : ZEMDialog(parent, name, style) {}

ZEMDlgSeparatorItem::~ZEMDlgSeparatorItem() = default;
