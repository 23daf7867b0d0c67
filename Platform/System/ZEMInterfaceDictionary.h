#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMIID.h"
#include "ZEMList.h"
#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMSystemExport.h"

// Which (class or late type, interface) pairs are implemented by an extension
// object made by a creation function.
//
// Pattern. An extension is a ZEMExtension that implements the interface for
// components of an existing class; it is registered at library load:
//
//   // ZEMEHelpForHeader.h
//   class ZEMEHelpForHeader : public ZEMExtension, public ZEMIHelp {
//     ZEMDeclareClass;
//   public:
//     HRESULT QueryInterface(const IID& iid, void** out) override {
//       if (ZEMAnswerInterfaces<ZEMIHelp>(this, iid, out)) return S_OK;
//       return ZEMExtension::QueryInterface(iid, out);
//     }
//     ... ZEMIHelp operations, using GetComponent() ...
//   };
//   // ZEMEHelpForHeader.cpp
//   ZEMImplementExtension(ZEMEHelpForHeader, DataExtension, ZEMExtension, ZEMCommandHeader, "ApplicationFrame");
//   ZEMImplementTIE(ZEMIHelp, ZEMCommandHeader, ZEMEHelpForHeader);
//
// ZEMImplementTIE registers the extension's creation function. QueryInterface on a ZEMCommandHeader (or a subclass) then
// makes one ZEMEHelpForHeader for that component, keeps it with the
// component (destroyed with it) and answers it; its AddRef/Release go to the
// component. One creation function registered for several interfaces gives
// one extension object per component. A class implementing an interface
// itself can still be listed (ListOfSupportedClass) with
// ZEMDeclareImplementation(Type, Interface).
class ExportedByZEMSystem ZEMInterfaceDictionary {
public:
  // Answers the new extension for component, with the creator's reference
  // (which the dictionary takes over); it must be a ZEMExtension.
  using CreateFunction = ZEMBaseUnknown* (*)(ZEMBaseUnknown* component);

  // typeName: class name or late type name. A null creation function only
  // records that typeName implements the interface itself. Answers 0, or -1
  // when the arguments are unusable or the pair is already registered (the
  // first registration stays).
  static int Register(const char* typeName, const IID& iid, const char* interfaceName, CreateFunction create);

  // The entry for iid on typeName, then on every base of the metaobject
  // named typeName. S_OK with the extension (made once per component, one
  // reference added), or E_NOINTERFACE and *out null.
  static HRESULT QueryExtension(ZEMBaseUnknown* component, const char* typeName, const IID& iid, void** out);
  // Same, starting at a metaobject (the component's class).
  static HRESULT QueryExtension(ZEMBaseUnknown* component, ZEMMetaClass* meta, const IID& iid, void** out);

  // 1 when an entry exists for (typeName or a base, iid).
  static int IsImplemented(const char* typeName, const IID& iid);

  // Interface name by identifier (null when unknown), and the reverse.
  static const char* GetInterfaceName(const IID& iid);
  // The identifier entry: the identifier, the interface's name and its
  // metaobject (for an interface without one, its tie's), with the name of
  // the factory that made it. The first entry of an identifier stays;
  // answers 0, -1 when refused.
  static int RegisterIdentifier(const IID& iid, const char* interfaceName, ZEMMetaClass* meta,
                                const char* factoryName);
  // The metaobject entered under the identifier, or null.
  static ZEMMetaClass* GetInterfaceMeta(const IID& iid);
  // The factory name of that entry ("MetaObject"), or null.
  static const char* GetIdentifierFactory(const IID& iid);
  static const IID* GetInterfaceId(const char* interfaceName);

  // Type names registered for the interface, in registration order, once each.
  static ZEMListValT<ZEMString> ListOfImplementations(const char* interfaceName);
};

// The creation function is ZEMMakeExtension<Extension>: one per extension
// class, so an extension registered for several interfaces is one object.
#define ZEMImplementTIE(Interface, Type, Extension)                                              \
  [[maybe_unused]] static const int zemTieAtLoad_##Interface##Type = ZEMInterfaceDictionary::Register( \
      #Type, Interface::ClassId(), #Interface, &ZEMMakeExtension<Extension>)

#define ZEMDeclareImplementation(Type, Interface)                                                \
  [[maybe_unused]] static const int zemImplAtLoad_##Interface##Type =                            \
      ZEMInterfaceDictionary::Register(#Type, Interface::ClassId(), #Interface, nullptr)

#include "ZEMExtension.h"
