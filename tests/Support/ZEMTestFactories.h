#pragma once
// What the test modules' factories, add-ins and other extensions share: an
// extension answering its interface, the late type of what it extends, a
// workshop factory that only makes its tree, an add-in answering its
// workshop's or workbench's add-in interface, a toolbar docked at the top,
// and a deployed workbench an installation describes. Header only: each
// module is a shared library of its own.
#include <string>
#include <vector>

#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMExtension.h"
#include "ZEMHandle.h"
#include "ZEMIDeployedWorkbench.h"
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

// A deployed workbench as the installation describes it; a null name is one
// that cannot be read.
struct ZEMTestDeployment {
  const char* name;
  const char* workshop;
  const char* factory;
  const char* title;
};

// The deployed workbench Row() describes.
class ZEMTestDeployedWorkbench : public ZEMTestExtension<ZEMIDeployedWorkbench> {
public:
  virtual const ZEMTestDeployment& Row() const = 0;
  HRESULT GetWorkbenchName(ZEMString& name) override {
    if (!Row().name) return E_FAIL;
    name = ZEMString(Row().name);
    return S_OK;
  }
  HRESULT GetWorkbenchTitle(ZEMUnicodeString& title) override {
    title = ZEMUnicodeString::FromUTF8(Row().title);
    return S_OK;
  }
  HRESULT GetWorkbenchFactory(ZEMString& factory) override {
    factory = ZEMString(Row().factory);
    return S_OK;
  }
  HRESULT GetWorkbenchIcon(ZEMString&) override { return E_FAIL; }
  HRESULT GetWorkshopName(ZEMString& workshop) override {
    workshop = ZEMString(Row().workshop);
    return S_OK;
  }
};

// What a deployed-workbench manager lists: a late-typed object of each type.
inline void ZEMTestAppendObjects(std::vector<ZEMHandle<ZEMBaseUnknown>>& components,
                                 const std::vector<std::string>& types) {
  for (const std::string& type : types) {
    auto* object = new ZEMObject(type.c_str());
    components.emplace_back(object);
    object->Release();
  }
}
