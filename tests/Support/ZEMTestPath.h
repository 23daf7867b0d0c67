#pragma once
// Paths of objects for tests, top first.
#include <initializer_list>
#include <string>

#include "ZEMHandle.h"
#include "ZEMPathElement.h"

inline ZEMHandle<ZEMPathElement> ZEMMakeTestPath(std::initializer_list<ZEMBaseUnknown*> objects) {
  auto path = ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement());
  for (ZEMBaseUnknown* object : objects) path->AddChildElement(object);
  return path;
}

// "a/b/c" for a path, each object named by nameOf; nameOf(element) for
// another element; "<null>" for none.
template <class NameOf>
std::string ZEMTestElementName(ZEMBaseUnknown* element, NameOf nameOf) {
  if (!element) return "<null>";
  auto* path = dynamic_cast<ZEMPathElement*>(element);
  if (!path) return nameOf(element);
  std::string text;
  for (int i = 0; i < path->GetSize(); ++i) text += (i ? "/" : "") + ZEMTestElementName((*path)[i], nameOf);
  return text;
}
