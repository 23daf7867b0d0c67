/*
 * An icon box that hands its parent, name and style unchanged to ZEMDlgIconBox.
 */
#include "ZEMFrmIBox.h"

ZEMImplementClass(ZEMFrmIBox, Component, ZEMDlgIconBox, "ApplicationFrame");

ZEMFrmIBox::ZEMFrmIBox(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style) : ZEMDlgIconBox(parent, name, style) {}

ZEMFrmIBox::~ZEMFrmIBox() = default;
