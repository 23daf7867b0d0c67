/*
 * Stores the starter, dialog and kind it is given, unchanged.
 */
#include "ZEMRepParams.h"

ZEMRepParams::ZEMRepParams(ZEMCmdStarter* starter, ZEMDialog* dialog, ZEMKindOfRep kind)
    : _dialog(dialog), _starter(starter), _kind(kind) {}
