/*
 * Keeps a command header available whatever the selection holds. It binds to the selection at
 * construction and runs its check then and on each callback, but the check ignores the selection.
 * The destructor ends the binding.
 */
#include "ZEMCommandHeaderWithCSOForSwapHideShow.h"

#include "ZEMAfrCSOBinding.h"
#include "ZEMAfrHeaderFamily.h"

ZEMImplementClass(ZEMCommandHeaderWithCSOForSwapHideShow, Component, ZEMCommandHeader, "ApplicationFrame");
ZEMAfrImplementHeaderResourceFile(ZEMCommandHeaderWithCSOForSwapHideShow, ZEMCommandHeader,
                                  "ZEMCommandHeaderWithCSOForSwapHideShow")

ZEMCommandHeader* ZEMCommandHeaderWithCSOForSwapHideShow::Clone() {
  // A failed allocation gives null instead of an exception, so the result needs a test.
  return new (std::nothrow) ZEMCommandHeaderWithCSOForSwapHideShow(this);
}

ZEMCommandHeaderWithCSOForSwapHideShow::ZEMCommandHeaderWithCSOForSwapHideShow(const ZEMString& identifier,
                                                                               const ZEMString& library,
                                                                               const ZEMString& className,
                                                                               void* argument)
    : ZEMCommandHeader(identifier, library, className, argument, 1) {
  BindCSO();
}

// A clone subscribes for itself, and its own destructor undoes that; the source's subscription
// isn't shared.
ZEMCommandHeaderWithCSOForSwapHideShow::ZEMCommandHeaderWithCSOForSwapHideShow(ZEMCommandHeader* source)
    : ZEMCommandHeader(source) {
  BindCSO();
}

ZEMCommandHeaderWithCSOForSwapHideShow::~ZEMCommandHeaderWithCSOForSwapHideShow() { ZEMAfrUnbindFromCSO(this, _cso); }

void ZEMCommandHeaderWithCSOForSwapHideShow::BindCSO() {
  // With no selection to bind to, availability stays as the base constructor left it.
  if (ZEMAfrBindToCSO(this, ZEMSubscriberMethodCast(&ZEMCommandHeaderWithCSOForSwapHideShow::CheckCSOCB), _cso) !=
      ZEMAfrCSOBinding::NoSelection)
    CheckCSO(_cso.Get());
}

// Also brings back a header made unavailable elsewhere, at the next selection callback.
void ZEMCommandHeaderWithCSOForSwapHideShow::CheckCSO(ZEMCSO*) { BecomeAvailable(); }

void ZEMCommandHeaderWithCSOForSwapHideShow::CheckCSOCB(const char*, void*, ZEMNotification*, void*, int) {
  CheckCSO(_cso.Get());
}
