#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMUnicodeString.h"

// The display form of a document name in menus and lists. A name of at
// most 32 characters stays whole, folder included. Beyond that only its
// file name counts: it stays whole when it has at most 32 characters, or
// when its stem (before the last ".") has at most 32 and its extension at
// most 13; otherwise the characters from position 16 are cut so that stem
// and extension together keep 32, and "..." stands in their place.
// Characters are code points: a pair of UTF-16 surrogates is never split.
ExportedByZEMApplicationFrame ZEMUnicodeString ZEMAfrShortenDocumentName(const ZEMUnicodeString& name);

