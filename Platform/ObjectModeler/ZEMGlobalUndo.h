#pragma once
#include "ZEMObjectModelerExport.h"

// Whether undo spans every document (1) or each document alone (0, the
// default). Set by the host or by tests.
extern ExportedByZEMObjectModeler int ZEMGlobalUndo;
