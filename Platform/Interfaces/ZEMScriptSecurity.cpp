/*
 * Keeps two independent flags for the whole process, both 0 at start; the setters turn any
 * non-zero value into 1.
 */
#include "ZEMScriptSecurity.h"

#include "ZEMVBAApplicationBase.h"

namespace {
int scriptSecurity = 0;
int vbaEnabled = 0;
}  // namespace

int ZEMScriptSecurityActivated() { return scriptSecurity; }
void ZEMSetScriptSecurityActivated(int on) { scriptSecurity = on ? 1 : 0; }

int ZEMVBAApplicationBase::IsVBAEnabled() { return vbaEnabled; }
void ZEMVBAApplicationBase::SetVBAEnabled(int on) { vbaEnabled = on ? 1 : 0; }
