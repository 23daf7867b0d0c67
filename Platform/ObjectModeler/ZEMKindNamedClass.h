#pragma once
#include "ZEMBaseUnknown.h"

// A class whose instances answer their kind, a name given at creation, as
// their class name (IsA, IsAKindOf), while the metaobject stays the class's.
// Inside the class body (access left public):
#define ZEMDeclareKindNamedClass                   \
public:                                            \
  static const char* ClassName();                  \
  static ZEMMetaClass* MetaObject();               \
  const char* IsA() const override;                \
  ZEMMetaClass* GetMetaObject() const override;    \
  int IsAKindOf(const char* name) const override

// In its .cpp; kindMember is the std::string member holding the kind.
#define ZEMImplementKindNamedClass(Class, kindMember)                                                         \
  ZEMMetaClass* Class::MetaObject() {                                                                         \
    static ZEMMetaClass* const meta =                                                                         \
        ZEMMetaClass::Declare(#Class, ZEMMetaClass::Component, ZEMBaseUnknown::MetaObject(), "ObjectModeler", \
                              sizeof(Class));                                                                 \
    return meta;                                                                                              \
  }                                                                                                           \
  const char* Class::ClassName() { return #Class; }                                                           \
  const char* Class::IsA() const { return kindMember.c_str(); }                                               \
  ZEMMetaClass* Class::GetMetaObject() const { return MetaObject(); }                                         \
  int Class::IsAKindOf(const char* name) const {                                                              \
    if (name && kindMember == name) return 1;                                                                 \
    return MetaObject()->IsAKindOf(name);                                                                     \
  }                                                                                                           \
  [[maybe_unused]] static ZEMMetaClass* const zemMetaAtLoad_##Class = Class::MetaObject()
