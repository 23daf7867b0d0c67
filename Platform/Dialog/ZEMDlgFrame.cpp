/*
 * Adds a class of its own to ZEMDialog and no further behaviour.
 */
#include "ZEMDlgFrame.h"

ZEMImplementClass(ZEMDlgFrame, Component, ZEMDialog, Dialog);

ZEMDlgFrame::ZEMDlgFrame(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style) : ZEMDialog(parent, name, style) {}

ZEMDlgFrame::~ZEMDlgFrame() = default;
