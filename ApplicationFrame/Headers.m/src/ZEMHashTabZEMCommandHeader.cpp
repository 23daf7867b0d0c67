/*
 * Wraps a ZEMHashTable in _table; the second constructor builds it from another wrapper's table
 * with a bucket count of its own.
 */
#include "ZEMHashTabZEMCommandHeader.h"

ZEMHashTabZEMCommandHeader::ZEMHashTabZEMCommandHeader(ZEMHashTable::HashFunction hash,
                                                       ZEMHashTable::CompareFunction compare, int bucketCount)
    : _table(hash, compare, bucketCount) {}

ZEMHashTabZEMCommandHeader::ZEMHashTabZEMCommandHeader(const ZEMHashTabZEMCommandHeader& other, int bucketCount)
    : _table(other._table, bucketCount) {}
