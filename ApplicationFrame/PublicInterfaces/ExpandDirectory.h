#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMUnicodeString.h"

// A directory path whose leading "$NAME" is replaced by the value of the
// environment variable NAME (empty when unset). The name runs up to the
// first backslash (a slash does not end it); the rest of the path, from
// that backslash on, follows the value as it stands. The value is taken
// unchanged: no further expansion, no separator added. A path that does
// not begin with "$" is answered unchanged.
ExportedByZEMApplicationFrame ZEMUnicodeString ExpandDirectory(ZEMUnicodeString path);
