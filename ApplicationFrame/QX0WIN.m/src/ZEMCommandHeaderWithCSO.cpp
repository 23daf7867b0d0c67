/*
 * Makes a command header available only while the selection holds at least one element. BindCSO
 * subscribes to the selection and checks it once; after that each callback checks again. The
 * destructor ends the subscription.
 */
#include "ZEMCommandHeaderWithCSO.h"

#include "ZEMAfrCSOBinding.h"
#include "ZEMAfrHeaderFamily.h"

ZEMImplementClass(ZEMCommandHeaderWithCSO, Component, ZEMCommandHeader, "ApplicationFrame");
ZEMAfrImplementHeaderResourceFile(ZEMCommandHeaderWithCSO, ZEMCommandHeader, "ZEMCommandHeaderWithCSO")

ZEMCommandHeader* ZEMCommandHeaderWithCSO::Clone() { return new (std::nothrow) ZEMCommandHeaderWithCSO(this); }

ZEMAfrImplementHeaderFormsThen(ZEMCommandHeaderWithCSO, ZEMCommandHeader, BindCSO)

ZEMCommandHeaderWithCSO::~ZEMCommandHeaderWithCSO() { ZEMAfrUnbindFromCSO(this, _cso); }

void ZEMCommandHeaderWithCSO::BindCSO() {
  const ZEMAfrCSOBinding binding =
      ZEMAfrBindToCSO(this, ZEMSubscriberMethodCast(&ZEMCommandHeaderWithCSO::CheckCSOCB), _cso);
  // Without a selection no check is made, and RecheckCSO does nothing either.
  _checked = binding != ZEMAfrCSOBinding::NoSelection;
  if (_checked) CheckCSO(_cso.Get());
}

// For derived classes: a check made while the base is constructed can't reach their own CheckCSO.
void ZEMCommandHeaderWithCSO::RecheckCSO() {
  if (_checked) CheckCSO(_cso.Get());
}

void ZEMCommandHeaderWithCSO::CheckCSO(ZEMCSO* selection) {
  if (selection && selection->GetSize() > 0) BecomeAvailable();
  else BecomeUnavailable();
}

void ZEMCommandHeaderWithCSO::CheckCSOCB(const char*, void*, ZEMNotification*, void*, int) { CheckCSO(_cso.Get()); }
