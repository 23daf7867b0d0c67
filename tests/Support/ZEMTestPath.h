#pragma once
// Paths of objects for tests, top first.
#include <initializer_list>

#include "ZEMHandle.h"
#include "ZEMPathElement.h"

inline ZEMHandle<ZEMPathElement> ZEMMakeTestPath(std::initializer_list<ZEMBaseUnknown*> objects) {
  auto path = ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement());
  for (ZEMBaseUnknown* object : objects) path->AddChildElement(object);
  return path;
}
