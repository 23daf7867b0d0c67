#pragma once
// The body shared by the header classes whose whole content is their name:
// the name is their identity and the first file of their resource chain.
#include <new>

#include "ZEMCommandHeader.h"
#include "ZEMString.h"

// Meta-object, destructor, Clone (null when allocation fails) and the
// resource chain: the class name at level 0 or less, the base's chain one
// level down further on.
#define ZEMAfrImplementHeaderFamily(Class, Base)                                  \
  ZEMImplementClass(Class, Component, Base, "ApplicationFrame");                  \
  Class::~Class() = default;                                                      \
  ZEMCommandHeader* Class::Clone() { return new (std::nothrow) Class(this); }     \
  ZEMString Class::GetResourceFile(int level) {                                   \
    static const ZEMString* const file = new ZEMString(#Class);                   \
    return level <= 0 ? *file : Base::GetResourceFile(level - 1);                 \
  }                                                                               \
  Class::Class(ZEMCommandHeader* source) : Base(source) {}

// The constructor of the form (id, library, command class, argument, state).
#define ZEMAfrImplementHeaderFamilyPointerForm(Class, Base)                                          \
  Class::Class(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,   \
               void* argument, ZEMFrmState state)                                                    \
      : Base(identifier, library, className, argument, state) {}
