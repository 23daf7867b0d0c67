/*
 * Narrows the selection rule of ZEMCommandHeaderWithCSO to exactly one selected object. Binding,
 * notification and unbinding stay in the base, which reaches the override of CheckCSO below. While
 * a base constructor runs, C++ still dispatches to the base version, so each constructor here
 * calls RecheckCSO once its base is complete.
 */
#include "ZEMCommandHeaderWithCSOSimple.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMCSO.h"

ZEMImplementClass(ZEMCommandHeaderWithCSOSimple, Component, ZEMCommandHeaderWithCSO, "ApplicationFrame");
ZEMCommandHeaderWithCSOSimple::~ZEMCommandHeaderWithCSOSimple() = default;
ZEMCommandHeader* ZEMCommandHeaderWithCSOSimple::Clone() { return new (std::nothrow) ZEMCommandHeaderWithCSOSimple(this); }
ZEMAfrImplementHeaderResourceFile(ZEMCommandHeaderWithCSOSimple, ZEMCommandHeaderWithCSO, "ZEMCommandHeaderWithCSOSimple")

// The base's binding checked with the base's rule; the single-object rule
// holds from the start.
ZEMCommandHeaderWithCSOSimple::ZEMCommandHeaderWithCSOSimple(const ZEMString& identifier, const ZEMString& library,
                                                             const ZEMString& className, void* argument,
                                                             ZEMFrmState state)
    : ZEMCommandHeaderWithCSO(identifier, library, className, argument, state) {
  // With two objects selected, the base constructor has just made the header available; this
  // second check makes it unavailable.
  RecheckCSO();
}

ZEMCommandHeaderWithCSOSimple::ZEMCommandHeaderWithCSOSimple(const ZEMString& identifier, const ZEMString& className,
                                                             const ZEMString& argument, ZEMFrmState state)
    : ZEMCommandHeaderWithCSO(identifier, className, argument, state) {
  RecheckCSO();
}

ZEMCommandHeaderWithCSOSimple::ZEMCommandHeaderWithCSOSimple(const ZEMString& identifier, const ZEMString& library,
                                                             ZEMFrmState state)
    : ZEMCommandHeaderWithCSO(identifier, library, state) {
  RecheckCSO();
}

ZEMCommandHeaderWithCSOSimple::ZEMCommandHeaderWithCSOSimple(const ZEMString& identifier, ZEMFrmState state)
    : ZEMCommandHeaderWithCSO(identifier, state) {
  RecheckCSO();
}

ZEMCommandHeaderWithCSOSimple::ZEMCommandHeaderWithCSOSimple(ZEMCommandHeader* source)
    : ZEMCommandHeaderWithCSO(source) {
  // A clone is judged by the selection bound to it, not by its source's availability.
  RecheckCSO();
}

// Sizes 0 and 2 both give unavailable, as does a null selection; only size 1 gives available.
void ZEMCommandHeaderWithCSOSimple::CheckCSO(ZEMCSO* selection) {
  if (selection && selection->GetSize() == 1) BecomeAvailable();
  else BecomeUnavailable();
}
