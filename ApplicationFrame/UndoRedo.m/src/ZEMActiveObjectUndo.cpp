/*
 * An undo step for a change of the active object: it keeps the paths before and after, and sets
 * one or the other on the current editor. Create builds the step and titles it after the newly
 * active object.
 */
#include "ZEMActiveObjectUndo.h"

#include "ZEMAfrGetCatalogMsg.h"
#include "ZEMFrmEditor.h"
#include "ZEMIAlias.h"
#include "ZEMIUIActivate.h"

ZEMImplementClass(ZEMActiveObjectUndo, Component, ZEMUndoRequest, "ApplicationFrame");

namespace {
ZEMUnicodeString TitleOf(const ZEMPathElement& active) {
  // Looked up once and kept for the life of the process.
  static const ZEMUnicodeString base = [] {
    ZEMUnicodeString text = ZEMAfrGetCatalogMsg("UndoRedo", "UndoRedo.UIActivationTxt");
    return text.IsEmpty() ? ZEMUnicodeString(u"Start Edition") : text;
  }();
  // The last element of the path is the active object; an empty path gives null and the bare base
  // title.
  ZEMBaseUnknown* object = active.GetSize() > 0 ? active[active.GetSize() - 1] : nullptr;
  ZEMUnicodeString text;
  if (ZEMIUIActivate_var activable(object); activable && !activable->GetWorkshop().IsEmpty()) {
    const std::string id = activable->GetWorkshop().ConvertToChar();
    text = ZEMAfrGetCatalogMsg(id.c_str(), (id + ".Title").c_str());
    // A workshop without a catalog title is shown by its identifier.
    if (text.IsEmpty()) text = ZEMUnicodeString::FromUTF8(id);
  }
  ZEMIAlias* alias = nullptr;
  if (object && SUCCEEDED(object->QueryInterface(IID_ZEMIAlias, reinterpret_cast<void**>(&alias))) && alias) {
    const ZEMUnicodeString name = alias->GetAlias();
    alias->Release();
    text = text.IsEmpty() ? name : text + ZEMUnicodeString(u" ") + name;
  }
  // With base "Start Edition", workshop title "Sketch" and alias "S1", the result is "Start
  // Edition : Sketch S1".
  return text.IsEmpty() ? base : base + ZEMUnicodeString(u" : ") + text;
}

void MakeActive(const ZEMPathElement& path) {
  // Does nothing when there is no current editor.
  if (ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor()) editor->SetActivePath(path);
}
}  // namespace

ZEMActiveObjectUndo::ZEMActiveObjectUndo(const ZEMPathElement& previous, const ZEMPathElement& active)
    : ZEMUndoRequest(0), _previous(previous), _active(active) {
  SetPurgeable(0);
  SetExclusive(1);
}

ZEMActiveObjectUndo::~ZEMActiveObjectUndo() = default;

ZEMActiveObjectUndo* ZEMActiveObjectUndo::Create(const ZEMPathElement& previous, const ZEMPathElement& active) {
  auto* request = new ZEMActiveObjectUndo(previous, active);
  const ZEMUnicodeString title = TitleOf(active);
  request->SetTitle(title, title);
  request->Init();
  return request;
}

void ZEMActiveObjectUndo::Undo() {
  // Undo and Redo mirror each other: here the path changes before the base step runs, in Redo
  // after it.
  MakeActive(_previous);
  ZEMUndoRequest::Undo();
}

void ZEMActiveObjectUndo::Redo() {
  ZEMUndoRequest::Redo();
  MakeActive(_active);
}
