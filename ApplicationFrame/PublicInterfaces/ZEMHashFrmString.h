#pragma once
#include "ZEMApplicationFrameExport.h"

class ZEMCommandHeader;
class l_ZEMCommandHeader;

// Hash of a header identifier: the exclusive-or of its little-endian 4-byte
// words, the trailing bytes folded into the low bytes. Every table of headers
// is keyed by it; the tables mix it further before choosing a bucket.
ExportedByZEMApplicationFrame unsigned int ZEMHashFrmString(const char* text);

// Keys of the header tables: the hash stored in the per-identifier data, 0 for
// a null pointer or a header without data.
ExportedByZEMApplicationFrame unsigned int ZEMHashCommandHeader(const ZEMCommandHeader* header);
ExportedByZEMApplicationFrame unsigned int ZEMHashHeaderData(const l_ZEMCommandHeader* data);

// Entries of the header tables are equal only when they are the same object.
ExportedByZEMApplicationFrame int ZEMCompareCommandHeader(const void* a, const void* b);
