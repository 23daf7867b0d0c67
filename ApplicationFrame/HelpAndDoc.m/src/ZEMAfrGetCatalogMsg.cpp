/*
 * Looks up a catalogue message, giving an empty string for null arguments.
 */
#include "ZEMAfrGetCatalogMsg.h"

#include "ZEMMsgCatalog.h"

ZEMUnicodeString ZEMAfrGetCatalogMsg(const char* catalog, const char* key) {
  if (!catalog || !key) return ZEMUnicodeString();
  return ZEMGetCatalogMessage(catalog, key);
}
