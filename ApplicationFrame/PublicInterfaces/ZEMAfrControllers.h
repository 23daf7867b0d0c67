#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMResult.h"

class ZEMDocument;
class ZEMIDocumentController;
class ZEMIFrameController;

// The entry points of the programming surface, with undecorated names.
extern "C" {
// A new editor on the document; *controller is then the only reference to
// it (releasing it destroys the editor). E_FAIL for a null address or when
// no editor can be made.
ExportedByZEMApplicationFrame HRESULT ZEMAfrCreateDocumentController(ZEMDocument* document,
                                                                     ZEMIDocumentController** controller);
// The frame's controller, with a reference; E_FAIL without a frame or for
// a null address (then *controller is left as it was).
ExportedByZEMApplicationFrame HRESULT ZEMAfrGetFrameController(ZEMIFrameController** controller);
}
