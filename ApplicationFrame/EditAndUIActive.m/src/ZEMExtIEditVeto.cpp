/*
 * Decides whether an edition may start from the availability status of a command workshop. The
 * workshop is that of the current frame context, or the global one when the context has none;
 * without a context or a workshop the answer is no.
 */
#include "ZEMExtIEditVeto.h"

#include "ZEMAfrIsTraceWithoutPtr.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMFrmContext.h"
#include "ZEMTrace.h"

ZEMImplementClass(ZEMExtIEditVeto, Component, ZEMIEditVeto, "ApplicationFrame");

namespace {
void TraceLife(const char* what, const void* address) {
  static const ZEMTrace trace("FRAME");
  if (trace.IsActive()) trace.Trace("%s %p\n", what, ZEMAfrIsTraceWithoutPtr() ? nullptr : address);
}
}  // namespace

ZEMExtIEditVeto::ZEMExtIEditVeto() { TraceLife("ZEMExtIEditVeto::ZEMExtIEditVeto", this); }
ZEMExtIEditVeto::~ZEMExtIEditVeto() { TraceLife("ZEMExtIEditVeto::~ZEMExtIEditVeto", this); }

HRESULT ZEMExtIEditVeto::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIEditVeto>(this, iid, out)) return S_OK;
  return ZEMBaseUnknown::QueryInterface(iid, out);
}

unsigned char ZEMExtIEditVeto::CanEdit(ZEMPathElement*) {
  ZEMFrmContext* context = ZEMFrmContext::GetContext();
  if (!context) return 0;
  ZEMCmdWorkshop* workshop = context->GetWorkshop();
  if (!workshop) workshop = ZEMCmdWorkshop::GetGlobal();
  // The status must equal this value exactly; any other bit pattern refuses the edition.
  return workshop && workshop->GetAvailabilitiesStatus() == 0xFFFFFFFCu ? 1 : 0;
}
