/*
 * Registers the base class of the dialog representations, with default construction.
 */
#include "ZEMAfrDialogRep.h"

ZEMImplementClass(ZEMAfrDialogRep, Component, ZEMBaseUnknown, "ApplicationFrame");

ZEMAfrDialogRep::ZEMAfrDialogRep() = default;
ZEMAfrDialogRep::~ZEMAfrDialogRep() = default;
