/*
 * Answers how many connection points a ZEMCSO offers and for which interface, the one
 * ZEMCSO::SendToSinks looks for when it sends a change.
 */
#include "ZEMCSOEvents.h"

#include "ZEMCSO.h"
#include "ZEMConnectionPointContainer.h"
#include "ZEMISelectionEvents.h"
#include "ZEMInterfaceDictionary.h"

ZEMImplementExtension(ZEMCSOEvents, DataExtension, ZEMExtension, ZEMCSO, "ApplicationFrame");
ZEMImplementTIE(ZEMIConnectionPointContainerInit, ZEMCSO, ZEMCSOEvents);
// Exists for its initialiser, which makes the Declare call at load time; the value itself is never
// read.
[[maybe_unused]] static const int zemCSOContainerAtLoad = ZEMConnectionPointContainer::Declare("ZEMCSO");

ZEMCSOEvents::ZEMCSOEvents(ZEMBaseUnknown* selection) : ZEMExtension(selection) {}

ZEMCSOEvents::~ZEMCSOEvents() = default;

HRESULT ZEMCSOEvents::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIConnectionPointContainerInit>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

HRESULT ZEMCSOEvents::GetNumberOfConnectionPoints(int* count) {
  if (!count) return E_POINTER;
  *count = 1;
  return S_OK;
}

HRESULT ZEMCSOEvents::GetConnectionPointIID(int index, GUID* iid) {
  if (!iid) return E_POINTER;
  // Indexes count from 0, so with one point only 0 is valid; others fail and leave the output
  // untouched.
  if (index != 0) return E_FAIL;
  *iid = IID_ZEMISelectionEvents;
  return S_OK;
}
