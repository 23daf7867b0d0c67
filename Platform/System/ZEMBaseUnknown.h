#pragma once
#include "ZEMIID.h"
#include "ZEMMetaClass.h"
#include "ZEMResult.h"
#include "ZEMSystemExport.h"

// The reference-counted root of every component.
//
// Pattern. Every class derives VIRTUALLY from ZEMBaseUnknown (directly, or
// through ZEMEventSubscriber, ZEMNotification, ZEMExtension or an interface,
// which all do), so that a component implementing several interfaces has one
// reference count. Down-casts from ZEMBaseUnknown* therefore need
// dynamic_cast (or QueryInterface), never static_cast.
//
//   // MyThing.h
//   class ExportedByZEMApplicationFrame MyThing : public ZEMEventSubscriber, public ZEMIHelp {
//     ZEMDeclareClass;                      // leaves access public
//   public:
//     MyThing();
//     HRESULT QueryInterface(const IID& iid, void** out) override {
//       if (ZEMAnswerInterfaces<ZEMIHelp>(this, iid, out)) return S_OK;   // own interfaces first
//       return ZEMEventSubscriber::QueryInterface(iid, out);              // then bases and dictionary
//     }
//   };
//   // MyThing.cpp
//   ZEMImplementClass(MyThing, Component, ZEMEventSubscriber, "ApplicationFrame");
//
// A new object has one reference, the creator's; Release() deletes it when the
// count reaches 0. Never delete a component directly.
// ZEMImplementClass(Class, Kind, BaseClass, Framework): Kind is Component,
// Interface, DataExtension, CodeExtension or Event; BaseClass is the class
// whose metaobject is the base (ZEMNull for none); Framework a text.
class ZEMBaseUnknown;
struct ZEMObjectExtras;

ZEMDeclareIID(ExportedByZEMSystem, ZEMBaseUnknown);

// Stands for "no base class" in ZEMImplementClass.
struct ZEMNull {
  static ZEMMetaClass* MetaObject() { return nullptr; }
  static const char* ClassName() { return "ZEMNull"; }
};

class ExportedByZEMSystem ZEMBaseUnknown {
public:
  ZEMBaseUnknown();
  // A copy is a new object: count 1, no extensions, no weak references.
  ZEMBaseUnknown(const ZEMBaseUnknown&);
  ZEMBaseUnknown& operator=(const ZEMBaseUnknown&) { return *this; }
  virtual ~ZEMBaseUnknown();

  virtual unsigned long AddRef();
  // Deletes the object when the count reaches 0 and answers 0 then.
  virtual unsigned long Release();
  unsigned long GetRefCount() const { return _refCount; }
  // True from the moment the last reference went until the object is gone.
  bool IsBeingDestroyed() const { return _refCount >= DyingCount; }

  // Answers S_OK and *out with one reference added, or E_NOINTERFACE and
  // *out null (E_POINTER when out is null). This base answers
  // IID_ZEMBaseUnknown itself, then the interface dictionary entries of the
  // class and of its base classes.
  virtual HRESULT QueryInterface(const IID& iid, void** out);

  virtual const char* IsA() const;
  // 1 when name is the class, one of its bases or what it extends.
  virtual int IsAKindOf(const char* name) const;
  virtual ZEMMetaClass* GetMetaObject() const;

  // The implementation object behind an interface: the component for an
  // extension, the object itself otherwise.
  virtual ZEMBaseUnknown* GetImpl(int mode = 0);
  // 1 when both share the same implementation object.
  int IsEqual(ZEMBaseUnknown* other);

  static const char* ClassName();
  static ZEMMetaClass* MetaObject();
  static const IID& ClassId() { return IID_ZEMBaseUnknown; }

  // Tells the platform that this component goes from state from to state
  // to (0 alive, 2 being closed); the platform keeps the last announcement.
  void InvokeChangeComponentState(int from, int to);
  struct ComponentStateChange {
    const ZEMBaseUnknown* component = nullptr;
    int from = -1;
    int to = -1;
    int count = 0;  // announcements so far in the process
  };
  static const ComponentStateChange& GetLastComponentStateChange();

  // For the platform: side data allocated on first use (extensions, weak
  // reference control block).
  ZEMObjectExtras* GetExtras(bool create);

private:
  static constexpr unsigned long DyingCount = 1ul << 30;
  void BeginDestruction();
  unsigned long _refCount = 1;
  ZEMObjectExtras* _extras = nullptr;
};

// Fills *out with self seen as the first interface of I... whose ClassId()
// equals iid, adding a reference; answers whether one matched.
template <class... I, class T>
bool ZEMAnswerInterfaces(T* self, const IID& iid, void** out) {
  if (!out) return false;
  bool found = false;
  ((!found && iid == I::ClassId() ? (*out = static_cast<I*>(self), found = true) : false), ...);
  if (found) self->AddRef();
  return found;
}

#define ZEMDeclareClass                            \
public:                                            \
  static const char* ClassName();                  \
  static ZEMMetaClass* MetaObject();               \
  const char* IsA() const override;                \
  ZEMMetaClass* GetMetaObject() const override

#define ZEMImplementClassCommon_(Class)                                          \
  [[maybe_unused]] const char* Class::ClassName() { return #Class; }            \
  const char* Class::IsA() const { return #Class; }                             \
  ZEMMetaClass* Class::GetMetaObject() const { return Class::MetaObject(); }    \
  [[maybe_unused]] static ZEMMetaClass* const zemMetaAtLoad_##Class = Class::MetaObject()

#define ZEMImplementClass(Class, ClassKind, BaseClass, Framework)                                          \
  ZEMMetaClass* Class::MetaObject() {                                                                     \
    static ZEMMetaClass* const meta =                                                                     \
        ZEMMetaClass::Declare(#Class, ZEMMetaClass::ClassKind, BaseClass::MetaObject(), #Framework, sizeof(Class)); \
    return meta;                                                                                          \
  }                                                                                                       \
  ZEMImplementClassCommon_(Class)

// An extension class: also names the type it extends (a class or late type).
#define ZEMImplementExtension(Class, ClassKind, BaseClass, ExtendedType, Framework)                      \
  ZEMMetaClass* Class::MetaObject() {                                                                   \
    static ZEMMetaClass* const meta = ZEMMetaClass::DeclareExtension(                                   \
        #Class, ZEMMetaClass::ClassKind, BaseClass::MetaObject(), #ExtendedType, #Framework, sizeof(Class)); \
    return meta;                                                                                        \
  }                                                                                                     \
  ZEMImplementClassCommon_(Class)

// Inside an interface's body: its identifier and name, and a metaobject
// (defined with ZEMImplementInterface in one .cpp). Interfaces do not
// override IsA/GetMetaObject, so a class may derive from several of them.
#define ZEMDeclareInterface(Name)                           \
public:                                                     \
  static const IID& ClassId() { return IID_##Name; }        \
  static const char* ClassName() { return #Name; }          \
  static ZEMMetaClass* MetaObject()

// Defines the interface's metaobject (kind Interface, its identifier, base
// the component root) and enters it in the interface dictionary under its
// identifier at load. ZEMImplementInterfaceOn names another base interface
// (ZEMNull for an interface outside the component root).
#define ZEMImplementInterfaceOn(Name, BaseInterface, Framework)                                           \
  ZEMMetaClass* Name::MetaObject() {                                                                      \
    static ZEMMetaClass* const meta =                                                                     \
        ZEMMetaClass::DeclareInterface(#Name, IID_##Name, BaseInterface::MetaObject(), #Framework);        \
    return meta;                                                                                          \
  }                                                                                                       \
  [[maybe_unused]] static ZEMMetaClass* const zemInterfaceAtLoad_##Name = Name::MetaObject()

#define ZEMImplementInterface(Name, Framework) ZEMImplementInterfaceOn(Name, ZEMBaseUnknown, Framework)

// Records name <-> identifier (ZEMInterfaceDictionary::GetInterfaceName).
ExportedByZEMSystem int ZEMRegisterInterfaceName(const char* interfaceName, const IID& iid);
