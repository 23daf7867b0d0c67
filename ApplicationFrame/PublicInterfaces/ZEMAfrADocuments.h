#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMExtension.h"
#include "ZEMIADocuments.h"

class ZEMFrmEditor;

// The frame's collection of open documents for automation: one document
// for each editor, in the order the editors were opened. Opening goes
// through "FileOpen"; closing asks to save a modified document first.
class ExportedByZEMApplicationFrame ZEMAfrADocuments : public ZEMExtension, public ZEMIADocuments {
  ZEMDeclareClass;

public:
  ZEMAfrADocuments();
  ~ZEMAfrADocuments() override;
  HRESULT QueryInterface(const IID& iid, void** out) override;

  HRESULT get_Count(std::int32_t* count) override;
  HRESULT Item(const VARIANT& index, ZEMIADocument** document) override;
  HRESULT Open(BSTR path, ZEMIADocument** document) override;

  // The automation name of an editor's document: its file's name, else the
  // title of its window.
  static ZEMUnicodeString NameOf(ZEMFrmEditor* editor);
};
