/*
 * Asks the metaclass registry; a null or empty name is turned away before the lookup.
 */
#include "IsCatalogType.h"

#include "ZEMMetaClass.h"

int IsCatalogType(const char* className) {
  if (!className || !*className) return 0;
  const ZEMMetaClass* meta = ZEMMetaClass::Find(className);
  return meta && meta->IsAKindOf("ZEMDocument") ? 1 : 0;
}
