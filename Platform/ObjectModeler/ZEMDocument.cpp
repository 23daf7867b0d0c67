/*
 * Changes a document's state in memory only; SaveAs leaves the modified flag alone, so
 * ClearModified is a separate call.
 */
#include "ZEMDocument.h"

ZEMImplementClass(ZEMDocument, Component, ZEMEventSubscriber, ObjectModeler);

ZEMDocument::ZEMDocument(const ZEMUnicodeString& storageName) : _storageName(storageName) {}

ZEMDocument::~ZEMDocument() = default;

int ZEMDocument::ChangeEditorCount(int delta) {
  _editorCount += delta;
  // Clamps at zero: a count of 1 with delta -3 gives 0.
  if (_editorCount < 0) _editorCount = 0;
  return _editorCount;
}

HRESULT ZEMDocument::SaveAs(const ZEMUnicodeString& name, const ZEMUnicodeString&, int) {
  _storageName = name;
  return S_OK;
}

void ZEMDocument::SetModificationTimer(const ZEMTime& time) {
  _modificationTime = time;
  _modified = 1;
}
