#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMResult.h"

class ZEMDocument;
class ZEMFrmEditor;

// The open editor of document: 0 with the editor set when one shows it; 1
// with a null editor when none does; E_FAIL for a null document.
ExportedByZEMApplicationFrame HRESULT ZEMAfrGetEditorFromDocument(ZEMDocument* document, ZEMFrmEditor*& editor);
