/*
 * Decides what a drag over an editor may do and carries out the drop. The first event of a drag
 * examines the dragged text once, and later events reuse the result until Reset. The application
 * document is offered the text first. Otherwise a text with the command header prefix, dragged
 * from this process over the current editor, names a command, which a drop on a hovered element
 * starts with that element selected.
 */
#include "ZEMFrmDropTarget.h"

#include "ZEMApplicationDocument.h"
#include "ZEMCSO.h"
#include "ZEMClipboard.h"
#include "ZEMCmdRep.h"
#include "ZEMCommandHeader.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMPathElement.h"
#include "ZEMTrace.h"

ZEMImplementClass(ZEMFrmDropTarget, Component, ZEMEventSubscriber, "ApplicationFrame");

const ZEMUnicodeString ZEMFrmDropTarget::sPrefixForHeaderDnD = ZEMUStr("ZEMCommandHeader:");
// Shared by all drop targets: 1 while a header text is dragged over a target whose editor is not
// the current one.
int ZEMFrmDropTarget::headerDrag = 0;

namespace {
const ZEMTrace& CCPTrace() {
  static const ZEMTrace trace("CCP");
  return trace;
}

// The text up to and including its first ":" (the text keeps the rest);
// empty, with the text unchanged, without ":".
ZEMUnicodeString IsolatePrefix(ZEMUnicodeString* text) {
  if (!text) return ZEMUnicodeString();
  const std::u16string& whole = text->u16();
  // "ZEMCommandHeader:Open" gives the prefix "ZEMCommandHeader:" and leaves "Open". Only the first
  // colon counts, so later ones stay in the text.
  const std::size_t colon = whole.find(u':');
  if (colon == std::u16string::npos) return ZEMUnicodeString();
  // whole refers to the text's own string, so the prefix is copied out before the text is
  // overwritten.
  ZEMUnicodeString prefix(whole.substr(0, colon + 1));
  *text = ZEMUnicodeString(whole.substr(colon + 1));
  return prefix;
}

// The drag carries the command object alone: "ZEMCommandFormat" holds one,
// and no registered format holds any other.
bool OnlyTheCommandObjectIsDragged() {
  ZEMBaseUnknown_var command = ZEMBaseUnknown_var::Take(ZEMGetDrag(ZEMFormat::GetRegisteredFormat("ZEMCommandFormat")));
  if (!command) return false;
  for (const ZEMFormat* format : ZEMFormat::GetAllRegisteredFormats()) {
    ZEMBaseUnknown_var data = ZEMBaseUnknown_var::Take(ZEMGetDrag(format));
    // Several formats may answer the same object; a different one means the drag carries something
    // else too.
    if (data && data.get() != command.get()) return false;
  }
  return true;
}

// The text dragged in the command format, when there is one.
bool DraggedText(const char* format, ZEMUnicodeString& text) {
  return format && ZEMInteractiveApplication::GetDragText(ZEMString(format), text) >= 0;
}
}  // namespace

ZEMFrmDropTarget::ZEMFrmDropTarget(ZEMFrmEditor* editor)
    : _textFormat(ZEMCmdRep::CommandBindNativeFormat()), _editor(editor) {
  if (CCPTrace().IsActive())
    CCPTrace().Trace("ZEMFrmDropTarget::ZEMFrmDropTarget\n  _TextFormat %s\n  _first  %d\n", _textFormat, _first);
  if (editor) SetEditor(editor);
}

ZEMFrmDropTarget::~ZEMFrmDropTarget() = default;

void ZEMFrmDropTarget::SetEditor(ZEMFrmEditor* editor) {
  _editor = editor;
  if (ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout()) {
    // The earlier subscription goes first, so setting an editor again does not make EditorClosed
    // run twice for one event.
    RemoveSubscriberCallbacks(layout, ZEMFrmEditor::EDITOR_CLOSE_ENDED());
    AddCallback(layout, ZEMFrmEditor::EDITOR_CLOSE_ENDED(), ZEMSubscriberMethodCast(&ZEMFrmDropTarget::EditorClosed));
  }
}

void ZEMFrmDropTarget::EditorClosed(const char*, void* sender, ZEMNotification*, void*, int) {
  ZEMFrmEditor* editor = _editor.Get();
  if (!editor || sender != static_cast<ZEMEventSubscriber*>(editor)) return;
  _editor = nullptr;
  RemoveAllSubscriptions();
}

void ZEMFrmDropTarget::SetHoveredPath(ZEMPathElement* path) { _hovered = path; }

// Reading the flag clears it, so an error is reported once.
int ZEMFrmDropTarget::FatalErrorIssued() { return std::exchange(_fatalError, 0); }

// Every enter and over event passes through here, but only the first after a Reset leads to
// Initialize. The effect is set to 0 and the caller then puts in its own.
void ZEMFrmDropTarget::StartOfDragEvent(ZEMDialog* widget, unsigned long keyState, unsigned long allowed,
                                        unsigned long& effect) {
  if (_first) headerDrag = 0;
  effect = 0;
  if (_first) Initialize(widget, keyState, allowed, effect);
}

void ZEMFrmDropTarget::Initialize(ZEMDialog*, unsigned long keyState, unsigned long, unsigned long&) {
  if (!_first || !_textFormat) return;
  // Cleared before the text is fetched, so a drag without text is not examined again at each move.
  _first = 0;
  ZEMUnicodeString text;
  if (!DraggedText(_textFormat, text)) return;
  // The document gets the whole text, so this comes before IsolatePrefix cuts the prefix off.
  const bool accepted = ZEMApplicationDocument::RouteExternalTextDraggedOver(text, keyState) == S_OK;
  const ZEMUnicodeString prefix = IsolatePrefix(&text);
  if (accepted && OnlyTheCommandObjectIsDragged()) {
    _forcedEffect = 1;
    return;
  }
  if (CCPTrace().IsActive()) CCPTrace().Trace(" ZEMFrmDropTarget::Initialize String %s\n", text.ToUTF8().c_str());
  const bool headerText = prefix == sPrefixForHeaderDnD;
  ZEMFrmEditor* editor = _editor.Get();
  if (editor && editor == ZEMFrmEditor::GetCurrentEditor()) {
    // Only the frame's own drag of a header names a command.
    _header = headerText && ZEMInteractiveApplication::IsDragFromThisProcess() && !text.IsEmpty()
                  ? ZEMCommandHeader::GetHeaderFromList(ZEMString(text.ToUTF8()), 1)
                  : nullptr;
  } else {
    _header = nullptr;
    if (headerText) headerDrag = 1;
  }
}

void ZEMFrmDropTarget::DragEnter(ZEMDialog* widget, unsigned long keyState, const POINTL*, unsigned long allowed,
                                 unsigned long& effect) {
  StartOfDragEvent(widget, keyState, allowed, effect);
  _hovered = nullptr;
}

void ZEMFrmDropTarget::DragOver(ZEMDialog* widget, unsigned long keyState, const POINTL*, unsigned long allowed,
                                unsigned long& effect) {
  StartOfDragEvent(widget, keyState, allowed, effect);
  effect = _forcedEffect;
  // A header is accepted only over an element, since the drop needs one to select.
  if (!effect && _header.Get()) effect = _hovered ? 1 : 0;
}

void ZEMFrmDropTarget::DragOverRep(ZEMDialog* widget, unsigned long keyState, ZEMPathElement* path,
                                   unsigned long allowed, unsigned long& effect) {
  StartOfDragEvent(widget, keyState, allowed, effect);
  _hovered = path;
  effect = _forcedEffect;
  if (!effect && _header.Get() && path) effect = 1;
  if (CCPTrace().IsActive()) CCPTrace().Trace(" CurrentEffect %lu\n", effect);
  if (!_editor.Get())
    if (ZEMFrmEditor* current = ZEMFrmEditor::GetCurrentEditor()) SetEditor(current);
}

void ZEMFrmDropTarget::DropText(unsigned long keyState, ZEMPathElement* path, unsigned long& effect) {
  effect = 0;
  ZEMUnicodeString text;
  DraggedText(_textFormat, text);
  const HRESULT routed = ZEMApplicationDocument::RouteExternalTextDropped(text, keyState, path);
  ZEMCommandHeader* header = _header.Get();
  // The header's command runs only when the routing answers E_FAIL. With any other answer the
  // effect stays 0.
  if (routed == E_FAIL && header && _hovered) {
    ZEMFrmEditor* editor = _editor.Get();
    if (!editor && (editor = ZEMFrmEditor::GetCurrentEditor())) SetEditor(editor);
    if (ZEMCSO* selection = editor ? editor->GetCSO() : nullptr) {
      // Holds the element while the selection is emptied and then filled with it.
      ZEMHandle<ZEMPathElement> hovered = _hovered;
      selection->Empty(1);
      selection->AddElement(hovered.get(), 1);
    }
    header->StartCommand();
    effect = 1;
  }
  // Comes last because it drops _header, which the lines above still use.
  Reset();
}

void ZEMFrmDropTarget::Reset() {
  _header = nullptr;
  _first = 1;
  _forcedEffect = 0;
  headerDrag = 0;
}

void ZEMFrmDropTarget::Drop(ZEMDialog*, unsigned long keyState, const POINTL*, unsigned long, unsigned long& effect) {
  DropText(keyState, nullptr, effect);
}

void ZEMFrmDropTarget::DropOverRep(ZEMDialog*, unsigned long keyState, ZEMPathElement* path, unsigned long,
                                   unsigned long& effect) {
  DropText(keyState, path, effect);
  _hovered = nullptr;
}

void ZEMFrmDropTarget::DragLeave(ZEMDialog*) {
  _hovered = nullptr;
  Reset();
}
