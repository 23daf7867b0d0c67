#pragma once
#include <cstddef>
#include <string>

#include "ZEMIID.h"
#include "ZEMList.h"
#include "ZEMString.h"
#include "ZEMSystemExport.h"

// Description of a class: name, kind, base class, extended type (for
// extensions), framework and instance size. Metaobjects live for the whole
// process in one registry kept in registration order; they are made by the
// ZEMImplementClass family of macros (ZEMBaseUnknown.h) at library load, or
// at run time through Declare (event classes are such pure metaobjects).
class ExportedByZEMSystem ZEMMetaClass {
public:
  // Tie: the tie of an interface based on the component root; UnknownTie:
  // that of an interface based on IUnknown.
  enum Kind { Component, Interface, DataExtension, CodeExtension, Event, Tie, UnknownTie };

  const char* GetName() const { return _name.c_str(); }
  const char* IsA() const { return _name.c_str(); }
  Kind GetKind() const { return _kind; }
  ZEMMetaClass* GetBaseMeta() const { return _base; }
  // "ZEMNull" when the class has no base.
  const char* GetBaseName() const;
  // Type an extension extends; "ZEMNull" for other kinds.
  const char* GetExtendedTypeName() const;
  const char* GetFrameworkName() const { return _framework.c_str(); }
  std::size_t GetSize() const { return _size; }
  // The identifier of an interface or of an interface's tie; null otherwise.
  const IID* GetClassId() const { return _hasId ? &_id : nullptr; }

  // 1 when name is this class, a base, or a type that one of them extends.
  int IsAKindOf(const char* name) const;
  // The same test for a metaobject (null: 0), without comparing names.
  int IsAKindOf(const ZEMMetaClass* kind) const;

  // Answers the metaobject named name, or null.
  static ZEMMetaClass* Find(const char* name);
  // Registers a metaobject, or answers the one already registered under that
  // name (its description is then left as it was). Null or empty name: null.
  // framework may be given with or without surrounding double quotes.
  static ZEMMetaClass* Declare(const char* name, Kind kind, ZEMMetaClass* baseMeta, const char* framework,
                               std::size_t size);
  // An interface's metaobject (kind Interface) with its identifier, also
  // entered in the interface dictionary under that identifier with the
  // factory name "MetaObject". Answers the one already declared under name.
  static ZEMMetaClass* DeclareInterface(const char* name, const IID& iid, ZEMMetaClass* baseMeta, const char* framework);
  // The tie of an interface for an implementation class (kind Tie or
  // UnknownTie), named "TIE" + interface + implementation; an interface
  // without metaobject of its own (the IUnknown-based ones) is entered in the
  // dictionary through it.
  static ZEMMetaClass* DeclareTie(const char* interfaceName, const IID& iid, ZEMMetaClass* implementation, Kind kind,
                                  const char* framework);
  static ZEMMetaClass* DeclareExtension(const char* name, Kind kind, ZEMMetaClass* baseMeta,
                                        const char* extendedType, const char* framework, std::size_t size);
  // Event class: a component-kind metaobject deriving from baseName (declared
  // on the fly under ZEMNotification when unknown; null baseName means
  // "ZEMNotification"), framework "ApplicationFrame" unless given.
  static ZEMMetaClass* DeclareEvent(const char* name, const char* baseName = nullptr,
                                    const char* framework = "ApplicationFrame");

  // Names of the classes registered in the interface dictionary for that
  // interface (by extension or as direct implementation), in registration
  // order, each once.
  static ZEMListValT<ZEMString> ListOfSupportedClass(const char* interfaceName);

  // The registry, 1-based, in registration order.
  static int GetCount();
  static ZEMMetaClass* GetFromIndex(int position);

  ZEMMetaClass(const ZEMMetaClass&) = delete;
  ZEMMetaClass& operator=(const ZEMMetaClass&) = delete;

private:
  ZEMMetaClass(std::string name, Kind kind, ZEMMetaClass* base, std::string extended, std::string framework,
               std::size_t size);
  std::string _name;
  Kind _kind;
  ZEMMetaClass* _base;
  std::string _extended;
  std::string _framework;
  std::size_t _size;
  IID _id{};
  bool _hasId = false;
  // This class or a base extends a type: only then is a kind-of test by
  // metaobject more than a walk up the bases.
  bool _extends = false;
};
