#pragma once
#include <type_traits>

#include "ZEMBaseUnknown.h"
#include "ZEMSystemExport.h"

// Base of the objects that implement interfaces for an existing component
// (see ZEMInterfaceDictionary.h). It belongs to its component: AddRef and
// Release are the component's, QueryInterface falls back to the component's,
// and it is deleted with the component. Its destructor runs while the
// component is still whole but must not take references to it.
class ExportedByZEMSystem ZEMExtension : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  explicit ZEMExtension(ZEMBaseUnknown* component = nullptr) : _component(component) {}
  ~ZEMExtension() override;

  ZEMBaseUnknown* GetComponent() const { return _component; }
  // Set by the dictionary right after creation when the extension's
  // constructor does not take the component.
  void SetComponent(ZEMBaseUnknown* component) { _component = component; }

  unsigned long AddRef() override;
  unsigned long Release() override;
  // Own interfaces are answered by the subclass; everything else by the
  // component (identity and the component's other interfaces).
  HRESULT QueryInterface(const IID& iid, void** out) override;
  ZEMBaseUnknown* GetImpl(int mode = 0) override;

  // For the dictionary: while set, QueryInterface answers only the
  // extension's own interfaces.
  void SetResolving(bool on) { _resolving = on; }

private:
  ZEMBaseUnknown* _component;
  bool _resolving = false;
};

// Makes an extension of class Ext for component: Ext(component) when that
// constructor exists, else Ext() followed by SetComponent.
template <class Ext>
ZEMBaseUnknown* ZEMMakeExtension(ZEMBaseUnknown* component) {
  Ext* ext;
  if constexpr (std::is_constructible_v<Ext, ZEMBaseUnknown*>) {
    ext = new Ext(component);
  } else {
    ext = new Ext();
  }
  static_cast<ZEMExtension*>(ext)->SetComponent(component);
  return static_cast<ZEMBaseUnknown*>(static_cast<ZEMExtension*>(ext));
}
