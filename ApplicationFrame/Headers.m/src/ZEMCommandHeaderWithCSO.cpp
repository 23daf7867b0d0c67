/*
 * Ties a command header's availability to the selection: available while the ZEMCSO holds at least
 * one object. The constructors here all end in BindCSO, which hands CheckCSOCB and _cso to the
 * binding and makes the first check. Later notifications go through CheckCSOCB to CheckCSO, and
 * the destructor undoes the binding.
 */
#include "ZEMCommandHeaderWithCSO.h"

#include "ZEMAfrCSOBinding.h"
#include "ZEMAfrHeaderFamily.h"

ZEMImplementClass(ZEMCommandHeaderWithCSO, Component, ZEMCommandHeader, "ApplicationFrame");
ZEMAfrImplementHeaderResourceFile(ZEMCommandHeaderWithCSO, ZEMCommandHeader, "ZEMCommandHeaderWithCSO")

ZEMCommandHeader* ZEMCommandHeaderWithCSO::Clone() { return new (std::nothrow) ZEMCommandHeaderWithCSO(this); }

ZEMCommandHeaderWithCSO::ZEMCommandHeaderWithCSO(const ZEMString& identifier, const ZEMString& library,
                                                 const ZEMString& className, void* argument, ZEMFrmState state)
    : ZEMCommandHeader(identifier, library, className, argument, state) {
  BindCSO();
}

ZEMCommandHeaderWithCSO::ZEMCommandHeaderWithCSO(const ZEMString& identifier, const ZEMString& className,
                                                 const ZEMString& argument, ZEMFrmState state)
    : ZEMCommandHeader(identifier, className, argument, state) {
  BindCSO();
}

ZEMCommandHeaderWithCSO::ZEMCommandHeaderWithCSO(const ZEMString& identifier, const ZEMString& library,
                                                 ZEMFrmState state)
    : ZEMCommandHeader(identifier, library, state) {
  BindCSO();
}

ZEMCommandHeaderWithCSO::ZEMCommandHeaderWithCSO(const ZEMString& identifier, ZEMFrmState state)
    : ZEMCommandHeader(identifier, state) {
  BindCSO();
}

ZEMCommandHeaderWithCSO::ZEMCommandHeaderWithCSO(ZEMCommandHeader* source) : ZEMCommandHeader(source) { BindCSO(); }

ZEMCommandHeaderWithCSO::~ZEMCommandHeaderWithCSO() { ZEMAfrUnbindFromCSO(this, _cso); }

void ZEMCommandHeaderWithCSO::BindCSO() {
  const ZEMAfrCSOBinding binding =
      ZEMAfrBindToCSO(this, ZEMSubscriberMethodCast(&ZEMCommandHeaderWithCSO::CheckCSOCB), _cso);
  // With NoSelection, the header keeps the state its base constructor gave it, and RecheckCSO does
  // nothing either.
  _checked = binding != ZEMAfrCSOBinding::NoSelection;
  if (_checked) CheckCSO(_cso.Get());
}

// Lets a derived constructor apply its own CheckCSO, since during BindCSO the object is not yet of
// the derived type.
void ZEMCommandHeaderWithCSO::RecheckCSO() {
  if (_checked) CheckCSO(_cso.Get());
}

// A null selection counts as an empty one.
void ZEMCommandHeaderWithCSO::CheckCSO(ZEMCSO* selection) {
  if (selection && selection->GetSize() > 0) BecomeAvailable();
  else BecomeUnavailable();
}

// The notification's arguments are ignored; the selection is read from _cso.
void ZEMCommandHeaderWithCSO::CheckCSOCB(const char*, void*, ZEMNotification*, void*, int) { CheckCSO(_cso.Get()); }
