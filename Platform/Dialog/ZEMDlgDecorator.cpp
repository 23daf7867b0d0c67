/*
 * Implements a container that adds no state or behaviour to ZEMDialog in this code.
 */
#include "ZEMDlgDecorator.h"

ZEMImplementClass(ZEMDlgDecorator, Component, ZEMDialog, Dialog);

ZEMDlgDecorator::ZEMDlgDecorator(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDialog(parent, name, style) {}

ZEMDlgDecorator::~ZEMDlgDecorator() = default;
