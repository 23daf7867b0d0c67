#include "ZEMActivationContext.h"

#include "ZEMFrmEditor.h"

ZEMImplementClass(ZEMActivationContext, Component, ZEMBaseUnknown, "ApplicationFrame");

ZEMActivationContext::ZEMActivationContext(ZEMFrmEditor* editor) : _editor(editor) {}

ZEMActivationContext::~ZEMActivationContext() = default;

HRESULT ZEMActivationContext::CheckPath(ZEMPathElement*) { return S_OK; }

unsigned char ZEMActivationContext::Install(ZEMPathElement*, ZEMStackableCommandSet*, const ZEMString&) { return 0; }

unsigned char ZEMActivationContext::Dispose() { return 0; }

void ZEMActivationContext::Cancel() { _stacked = 0; }

const char* ZEMActivationContext::ObjectStacked() { return "ZEMActivationContextObjectStackedEvt"; }
const char* ZEMActivationContext::ObjectUnstacked() { return "ZEMActivationContextObjectUnstackedEvt"; }
