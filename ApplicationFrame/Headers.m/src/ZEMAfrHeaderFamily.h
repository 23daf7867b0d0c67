#pragma once
// The body shared by the header classes whose whole content is their name:
// the name is their identity and the first file of their resource chain.
#include <new>

#include "ZEMCommandHeader.h"
#include "ZEMString.h"

// Meta-object, destructor and Clone (null when allocation fails).
#define ZEMAfrImplementHeaderClass(Class, Base)                               \
  ZEMImplementClass(Class, Component, Base, "ApplicationFrame");              \
  Class::~Class() = default;                                                  \
  ZEMCommandHeader* Class::Clone() { return new (std::nothrow) Class(this); }

// The resource chain: File at level 0 or less, the base's chain one level
// down further on.
#define ZEMAfrImplementHeaderResourceFile(Class, Base, File)                  \
  ZEMString Class::GetResourceFile(int level) {                               \
    static const ZEMString* const file = new ZEMString(File);                 \
    return level <= 0 ? *file : Base::GetResourceFile(level - 1);             \
  }

// Meta-object, destructor, Clone, the chain headed by the class name and the
// copy constructor.
#define ZEMAfrImplementHeaderFamily(Class, Base)                              \
  ZEMAfrImplementHeaderClass(Class, Base)                                     \
  ZEMAfrImplementHeaderResourceFile(Class, Base, #Class)                      \
  Class::Class(ZEMCommandHeader* source) : Base(source) {}

// The constructor of the form (id, library, command class, argument, state).
#define ZEMAfrImplementHeaderFamilyPointerForm(Class, Base)                                          \
  Class::Class(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,   \
               void* argument, ZEMFrmState state)                                                    \
      : Base(identifier, library, className, argument, state) {}

// The other forms of the command header: (id, command class, argument text,
// state), (id, library, state) and (id, state).
#define ZEMAfrImplementHeaderFamilyOtherForms(Class, Base)                                            \
  Class::Class(const ZEMString& identifier, const ZEMString& className, const ZEMString& argument,   \
               ZEMFrmState state)                                                                    \
      : Base(identifier, className, argument, state) {}                                             \
  Class::Class(const ZEMString& identifier, const ZEMString& library, ZEMFrmState state)             \
      : Base(identifier, library, state) {}                                                          \
  Class::Class(const ZEMString& identifier, ZEMFrmState state) : Base(identifier, state) {}

// The command header's four forms and the copy constructor, each running
// Then() once the base is built (the binding or the check of the headers
// that decide their own availability).
#define ZEMAfrImplementHeaderFormsThen(Class, Base, Then)                                              \
  Class::Class(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,   \
               void* argument, ZEMFrmState state)                                                    \
      : Base(identifier, library, className, argument, state) {                                      \
    Then();                                                                                          \
  }                                                                                                  \
  Class::Class(const ZEMString& identifier, const ZEMString& className, const ZEMString& argument,   \
               ZEMFrmState state)                                                                    \
      : Base(identifier, className, argument, state) {                                               \
    Then();                                                                                          \
  }                                                                                                  \
  Class::Class(const ZEMString& identifier, const ZEMString& library, ZEMFrmState state)             \
      : Base(identifier, library, state) {                                                           \
    Then();                                                                                          \
  }                                                                                                  \
  Class::Class(const ZEMString& identifier, ZEMFrmState state) : Base(identifier, state) { Then(); } \
  Class::Class(ZEMCommandHeader* source) : Base(source) { Then(); }
