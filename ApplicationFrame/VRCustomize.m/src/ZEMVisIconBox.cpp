/*
 * Builds a dialog under a given parent, named by the caller.
 */
#include "ZEMVisIconBox.h"

ZEMImplementClass(ZEMVisIconBox, Component, ZEMVisDialog, "ApplicationFrame");

ZEMVisIconBox::ZEMVisIconBox(ZEMVisDialog* dialog, const ZEMString& name) : ZEMVisDialog(dialog) { SetName(name); }

ZEMVisIconBox::~ZEMVisIconBox() = default;
