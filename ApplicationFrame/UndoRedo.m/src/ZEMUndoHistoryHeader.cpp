/*
 * Serves a header that opens the undo history and is meant to be available while there are steps
 * to undo. It keeps its own count, _nbUndo, taken from the engine in Bind and then moved by the
 * stack notifications, so a missed or doubled one would leave it wrong. _Available mirrors the
 * engine's availability, and the callbacks enable the header only when both allow it. StartCommand
 * either leaves the work to the dialog or undoes one step itself.
 */
#include "ZEMUndoHistoryHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMAfrUndoHeaderSupport.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMUndoRedoHistoryDlg.h"

ZEMAfrImplementHeaderClass(ZEMUndoHistoryHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMUndoHistoryHeader, ZEMCommandHeader, "ZEMFrameHeader")

ZEMUndoHistoryHeader::ZEMUndoHistoryHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) { Bind(); }

ZEMUndoHistoryHeader::ZEMUndoHistoryHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 0) { Bind(); }

void ZEMUndoHistoryHeader::Bind() {
  _binding = std::make_unique<ZEMAfrUndoBinding>();
  ZEMDiaNoEngine* engine = _binding->Engine();
  if (!engine) return;
  AddCallback(engine, "ZEMStackUndoNotif", ZEMSubscriberMethodCast(&ZEMUndoHistoryHeader::StackUndoCB));
  AddCallback(engine, "ZEMUnstackUndoNotif", ZEMSubscriberMethodCast(&ZEMUndoHistoryHeader::UnstackUndoCB));
  AddCallback(engine, "ZEMDeleteAllUndoNotif", ZEMSubscriberMethodCast(&ZEMUndoHistoryHeader::DeleteAllUndoCB));
  AddCallback(engine, "ZEMChangeDoAvailabilityNotif",
              ZEMSubscriberMethodCast(&ZEMUndoHistoryHeader::ChangeAvailabilityCB));
  FollowEditor();
  // Steps stacked before this header existed sent it no notification, so the count starts from the
  // engine's.
  _nbUndo = engine->GetUndoNumber();
  if (_nbUndo != 0) BecomeAvailable();
}

void ZEMUndoHistoryHeader::FollowEditor() {
  ZEMAfrFollowEditorActivation(this, _binding->Editor(), [this] {
    if (_nbUndo != 0 && _Available != 0) BecomeAvailable();
    else BecomeUnavailable();
  });
}

ZEMDiaNoEngine* ZEMUndoHistoryHeader::GetNoEngine() const { return _binding ? _binding->Engine() : nullptr; }

void ZEMUndoHistoryHeader::StackUndoCB(const char*, void*, ZEMNotification*, void*, int) {
  // Tested before the count moves: only going from 0 to 1 can enable the header here.
  if (_nbUndo == 0 && _Available != 0) BecomeAvailable();
  ++_nbUndo;
}

void ZEMUndoHistoryHeader::UnstackUndoCB(const char*, void*, ZEMNotification*, void*, int) {
  // Keeps the count from reaching -1, which the non-zero tests would take for steps to undo.
  if (_nbUndo == 0) return;
  if (--_nbUndo == 0) BecomeUnavailable();
}

void ZEMUndoHistoryHeader::DeleteAllUndoCB(const char*, void*, ZEMNotification*, void*, int) {
  if (_nbUndo == 0) return;
  _nbUndo = 0;
  BecomeUnavailable();
}

void ZEMUndoHistoryHeader::ChangeAvailabilityCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMDiaNoEngine* engine = GetNoEngine();
  if (!engine) return;
  // The count is left alone and keeps moving while the engine is unavailable. With 3 steps
  // counted, the header comes back as soon as availability does.
  _Available = engine->GetAvailability();
  if (!_Available) BecomeUnavailable();
  else if (_nbUndo != 0) BecomeAvailable();
}

ZEMCommand* ZEMUndoHistoryHeader::StartCommand() {
  if (!GetCallbackManager()) return nullptr;
  bool made = false;
  if (IsAvailable()) {
    ZEMDiaNoEngine* engine = GetNoEngine();
    const int openedBefore = ZEMUndoRedoHistoryDlg::OpenUndoHistory(engine);
    // An answer other than 1 counts as a start made, with the repeat forgotten and no step undone
    // here. An answer of 1 makes this header perform a plain undo step.
    if (openedBefore != 1) {
      ZEMAfrForgetRepeatBeforeStep(engine, _binding->Editor(), false);
      made = true;
    } else {
      const void* step = ZEMAfrBeginUndoStep(this, GetTitle());
      made = ZEMAfrPerformUndoStep(engine, _binding->Editor(), false);
      ZEMAfrEndUndoStep(step);
    }
  }
  ZEMAfrEndHeaderStart(this, made);
  return nullptr;
}
