#pragma once
// What the test modules' factories, add-ins and other extensions share: an
// extension answering its interface, the late type of what it extends, a
// workshop factory that only makes its tree, an add-in answering its
// workshop's or workbench's add-in interface, and a toolbar docked at the
// top. Header only: each module is a shared library of its own.
#include <string>

#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMExtension.h"
#include "ZEMIWorkbenchAddin.h"
#include "ZEMIWorkshop.h"
#include "ZEMObject.h"

// The late type of a component ("" when it is not a late-typed object):
// one extension class often serves several types that its name tells apart.
inline std::string ZEMTestTypeOf(ZEMBaseUnknown* component) {
  const auto* object = dynamic_cast<const ZEMObject*>(component);
  return object ? object->GetType() : "";
}

// An extension implementing Interface; it answers Interface and Also...
// (bases of Interface it is asked for by their own identifiers).
template <class Interface, class... Also>
class ZEMTestExtension : public ZEMExtension, public Interface {
public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<Interface, Also...>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  std::string ComponentType() const { return ZEMTestTypeOf(GetComponent()); }
};

// A workshop factory declaring no headers, with neither workbench nor
// add-in interface unless it says otherwise.
class ZEMTestWorkshopFactory : public ZEMTestExtension<ZEMIWorkshop> {
public:
  void DeclareHeaders() override {}
  const char* GetConfigurationInterfaceName() override { return nullptr; }
  const char* GetAddinInterfaceName() override { return nullptr; }
};

// An add-in: its ZEMIWorkbenchAddin answers the add-in interface its
// workshop or workbench names (an identifier only, no class of its own).
template <const IID& AddinInterface>
class ZEMTestAddin : public ZEMExtension, public ZEMIWorkbenchAddin {
public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (out && iid == AddinInterface) {
      *out = static_cast<ZEMIWorkbenchAddin*>(this);
      AddRef();
      return S_OK;
    }
    return ZEMExtension::QueryInterface(iid, out);
  }
};

// A toolbar docked at the top; with a command, one starter of it.
inline ZEMCmdContainer* ZEMTestToolbar(const char* name, const char* command = nullptr) {
  auto* toolbar = new ZEMCmdContainer(ZEMString(name), ZEMCmdAccess::Declared);
  toolbar->AddView(0, ZEMCmdContainer::Top);
  if (command) toolbar->AddChild(new ZEMCmdStarter(ZEMString(command), ZEMCmdAccess::Declared));
  return toolbar;
}
