/*
 * Defines the process-wide undo switch, initially set to per-document undo.
 */
#include "ZEMGlobalUndo.h"

int ZEMGlobalUndo = 0;
