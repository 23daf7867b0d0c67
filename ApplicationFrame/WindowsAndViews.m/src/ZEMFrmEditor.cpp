#include "ZEMFrmEditor.h"

#include "ZEMCommandHeaderList.h"
#include "ZEMFrmLayout.h"

ZEMImplementClass(ZEMFrmEditor, Component, ZEMCommand, "ApplicationFrame");

namespace {
ZEMFrmEditor* currentEditor = nullptr;
}  // namespace

ZEMFrmEditor::ZEMFrmEditor() : ZEMCommand(ZEMString("ZEMFrmEditor")) {}

ZEMFrmEditor::~ZEMFrmEditor() {
  if (currentEditor == this) currentEditor = nullptr;
  // Reached without LogicalDeath when the last reference goes.
  for (ZEMCommandHeaderList* list : _headerLists) delete list;
}

ZEMFrmEditor* ZEMFrmEditor::GetCurrentEditor() { return currentEditor; }

void ZEMFrmEditor::SetCurrentEditorFromContext(ZEMFrmEditor* editor) { currentEditor = editor; }

ZEMCommandHeaderList* ZEMFrmEditor::GetHeaderList(const ZEMString& workshopName) const {
  const int position = _workshopNames.Locate(workshopName);
  return position ? _headerLists[position] : nullptr;
}

void ZEMFrmEditor::SetHeaderList(const ZEMString& workshopName, ZEMCommandHeaderList* list) {
  if (const int position = _workshopNames.Locate(workshopName)) {
    ZEMCommandHeaderList* old = _headerLists[position];
    _headerLists[position] = list;
    if (old != list) delete old;
    return;
  }
  _workshopNames.Append(workshopName);
  _headerLists.Append(list);
}

void ZEMFrmEditor::SetRepeatedCommand(const ZEMString& identifier) {
  _repeatedCommand = identifier.IsNull() ? ZEMString("") : identifier;
}

void ZEMFrmEditor::UnsetRepeatedCommand() { _repeatedCommand = ZEMString(); }

const char* ZEMFrmEditor::ZEMFRM_CURRENT_COMMAND_END() { return "ZEMFRM_CURRENT_COMMAND_END"; }

const char* ZEMFrmEditor::EDITOR_ACTIVATED() { return "ZEMFrmEditorEDITOR_ACTIVATEDEvt"; }

const char* ZEMFrmEditor::EDITOR_DEACTIVATED() { return "ZEMFrmEditorEDITOR_DEACTIVATEDEvt"; }

void ZEMFrmEditor::SendEditorChangeEvents(ZEMFrmEditor* previous, ZEMFrmEditor* current) {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  ZEMCallbackManager* manager = layout ? layout->GetCallbackManager() : nullptr;
  if (!manager) return;
  if (current) manager->DispatchCallbacks(EDITOR_ACTIVATED(), nullptr, static_cast<ZEMEventSubscriber*>(current));
  else if (previous)
    manager->DispatchCallbacks(EDITOR_DEACTIVATED(), nullptr, static_cast<ZEMEventSubscriber*>(previous));
}

int ZEMFrmEditor::LogicalDeath() {
  // Last registered first; each position is left empty.
  for (int position = _headerLists.Size(); position >= 1; --position) {
    ZEMCommandHeaderList* list = _headerLists[position];
    _headerLists[position] = nullptr;
    delete list;
  }
  if (currentEditor == this) currentEditor = nullptr;
  return ZEMCommand::LogicalDeath();
}
