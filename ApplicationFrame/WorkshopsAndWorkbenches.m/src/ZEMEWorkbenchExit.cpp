/*
 * Supplies a neutral workbench exit extension: it offers no exit path and lets the steps before
 * and after the exit succeed without doing anything.
 */
#include "ZEMEWorkbenchExit.h"

ZEMImplementClass(ZEMEWorkbenchExit, CodeExtension, ZEMExtension, "ApplicationFrame");

ZEMEWorkbenchExit::ZEMEWorkbenchExit() = default;
ZEMEWorkbenchExit::~ZEMEWorkbenchExit() = default;

HRESULT ZEMEWorkbenchExit::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIWorkbenchExit>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

// The failure code tells the caller that the path element was not filled.
HRESULT ZEMEWorkbenchExit::GetExitPath(ZEMFrmEditor*, ZEMPathElement*) { return E_FAIL; }
HRESULT ZEMEWorkbenchExit::BeforeExit(ZEMFrmEditor*) { return 0; }
HRESULT ZEMEWorkbenchExit::AfterExit(ZEMFrmEditor*) { return 0; }
