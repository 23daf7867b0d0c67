/*
 * Remembers, for each editor, the UI-active path it had when this site was activated, and puts
 * that path back on deactivation. OnUIActivate must therefore run before the editor takes its new
 * path. Editors and path elements are held weakly, so a record keeps nothing alive and may outlast
 * what it names.
 */
#include "ZEMExtInPlaceSite.h"

#include <algorithm>

#include "ZEMFrmEditor.h"
#include "ZEMPathElement.h"

ZEMImplementClass(ZEMExtInPlaceSite, Component, ZEMBaseUnknown, "ApplicationFrame");

ZEMExtInPlaceSite::ZEMExtInPlaceSite() = default;

ZEMExtInPlaceSite::~ZEMExtInPlaceSite() { _records.clear(); }

HRESULT ZEMExtInPlaceSite::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMInPlaceSite>(this, iid, out)) return S_OK;
  return ZEMBaseUnknown::QueryInterface(iid, out);
}

int ZEMExtInPlaceSite::CanInPlaceActivate() { return 1; }
int ZEMExtInPlaceSite::OnInPlaceActivate() { return 1; }
int ZEMExtInPlaceSite::OnInPlaceDeactivate() { return 1; }

ZEMExtInPlaceSite::Record* ZEMExtInPlaceSite::FindRecord(ZEMFrmEditor* editor) {
  // An editor that has gone may come back at the same address: its record
  // must not be handed to the newcomer.
  std::erase_if(_records, [](const Record& r) { return !r.editor.Get() || r.editor->IsDestroyed(); });
  for (Record& record : _records)
    if (record.editor.Get() == editor) return &record;
  return nullptr;
}

int ZEMExtInPlaceSite::GetRecordCount() {
  // Called for its purge alone: no record without an editor survives it, so the search for null
  // finds nothing.
  FindRecord(nullptr);
  return static_cast<int>(_records.size());
}

int ZEMExtInPlaceSite::OnUIActivate() {
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  if (!editor) return 0;
  Record* record = FindRecord(editor);
  if (!record) {
    _records.push_back(Record{editor, {}});
    record = &_records.back();
  }
  // There is one record per editor, and a new activation overwrites the path of the one before.
  record->elements.clear();
  const ZEMPathElement& active = editor->GetUIActiveObject();
  for (int i = 0; i < active.GetSize(); ++i) record->elements.emplace_back(active[i]);
  return 1;
}

int ZEMExtInPlaceSite::OnUIDeactivate() {
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  Record* record = editor ? FindRecord(editor) : nullptr;
  if (!record) return 0;
  // The path stops above an element that has gone.
  ZEMPathElement path;
  for (const ZEMSysWeakRef& element : record->elements) {
    // With root/part/feature recorded and part gone, only root is restored.
    if (!element.Get()) break;
    path.AddChildElement(element.Get());
  }
  ZEMHandle<ZEMFrmEditor> hold(editor);
  editor->SetUIActiveObject(path);
  return 1;
}
