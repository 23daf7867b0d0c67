/*
 * Adds no behaviour of its own: construction passes straight through to ZEMDialog.
 */
#include "ZEMDlgSeparator.h"

ZEMImplementClass(ZEMDlgSeparator, Component, ZEMDialog, Dialog);

ZEMDlgSeparator::ZEMDlgSeparator(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style) : ZEMDialog(parent, name, style) {}

ZEMDlgSeparator::~ZEMDlgSeparator() = default;
