#include "ZEMCommandHeaderWithCSOSimple.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMCSO.h"

ZEMImplementClass(ZEMCommandHeaderWithCSOSimple, Component, ZEMCommandHeaderWithCSO, "ApplicationFrame");
ZEMCommandHeaderWithCSOSimple::~ZEMCommandHeaderWithCSOSimple() = default;
ZEMCommandHeader* ZEMCommandHeaderWithCSOSimple::Clone() { return new (std::nothrow) ZEMCommandHeaderWithCSOSimple(this); }

// The base binds and checks with the base's rule; the single-object rule
// holds from the start.
ZEMAfrImplementHeaderFormsThen(ZEMCommandHeaderWithCSOSimple, ZEMCommandHeaderWithCSO, RecheckCSO)
ZEMAfrImplementHeaderResourceFile(ZEMCommandHeaderWithCSOSimple, ZEMCommandHeaderWithCSO, "ZEMCommandHeaderWithCSOSimple")

void ZEMCommandHeaderWithCSOSimple::CheckCSO(ZEMCSO* selection) {
  if (selection && selection->GetSize() == 1) BecomeAvailable();
  else BecomeUnavailable();
}
