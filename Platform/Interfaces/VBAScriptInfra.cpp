/*
 * Holds one process-wide flag, 0 until set and stored as 0 or 1, and the type library's name.
 */
#include "VBAScriptInfra.h"

namespace {
int outProcess = 0;
}  // namespace

const char16_t g_ZEMIAAppTypeLibName[] = u"ZEMIAAppItf.tlb";

int VBAScriptInfra::Is_BW_VBAIntegration_OutProcess() { return outProcess; }
void VBAScriptInfra::Set_BW_VBAIntegration_OutProcess(int on) { outProcess = on ? 1 : 0; }
