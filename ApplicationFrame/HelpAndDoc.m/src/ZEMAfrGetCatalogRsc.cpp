/*
 * Looks up a catalogue resource, returning "" for null arguments.
 */
#include "ZEMAfrGetCatalogRsc.h"

#include "ZEMRscCatalog.h"

ZEMString ZEMAfrGetCatalogRsc(const char* catalog, const char* key) {
  if (!catalog || !key) return ZEMString("");
  return ZEMGetCatalogResource(catalog, key);
}
