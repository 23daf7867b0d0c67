/*
 * Command header that opens the redo history and, depending on the answer, redoes one step itself.
 * It keeps its own count of redo requests in _nbRedo, moved by the engine's stack notifications,
 * and is meant to be available only while that count is nonzero and _Available is set. The
 * callbacks touch the header's state mainly when the count reaches or leaves zero.
 */
#include "ZEMRedoHistoryHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMAfrUndoHeaderSupport.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMUndoRedoHistoryDlg.h"

ZEMAfrImplementHeaderClass(ZEMRedoHistoryHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMRedoHistoryHeader, ZEMCommandHeader, "ZEMFrameHeader")

ZEMRedoHistoryHeader::ZEMRedoHistoryHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) { Bind(); }

ZEMRedoHistoryHeader::ZEMRedoHistoryHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 0) { Bind(); }

void ZEMRedoHistoryHeader::Bind() {
  _binding = std::make_unique<ZEMAfrUndoBinding>();
  ZEMDiaNoEngine* engine = _binding->Engine();
  if (!engine) return;
  AddCallback(engine, "ZEMStackRedoNotif", ZEMSubscriberMethodCast(&ZEMRedoHistoryHeader::StackRedoCB));
  AddCallback(engine, "ZEMUnstackRedoNotif", ZEMSubscriberMethodCast(&ZEMRedoHistoryHeader::UnstackRedoCB));
  AddCallback(engine, "ZEMDeleteAllRedoNotif", ZEMSubscriberMethodCast(&ZEMRedoHistoryHeader::DeleteAllRedoCB));
  AddCallback(engine, "ZEMChangeDoAvailabilityNotif",
              ZEMSubscriberMethodCast(&ZEMRedoHistoryHeader::ChangeAvailabilityCB));
  FollowEditor();
}

void ZEMRedoHistoryHeader::FollowEditor() {
  ZEMAfrFollowEditorActivation(this, _binding->Editor(), [this] {
    // The callback applies the same condition as the notifications do, from the stored count and
    // flag, without asking the engine.
    if (_nbRedo != 0 && _Available != 0) BecomeAvailable();
    else BecomeUnavailable();
  });
}

ZEMDiaNoEngine* ZEMRedoHistoryHeader::GetNoEngine() const { return _binding ? _binding->Engine() : nullptr; }

void ZEMRedoHistoryHeader::StackRedoCB(const char*, void*, ZEMNotification*, void*, int) {
  // Tested before the increment, so the header is switched on at the step from 0 to 1 and not at
  // each further request.
  if (_nbRedo == 0 && _Available != 0) BecomeAvailable();
  ++_nbRedo;
}

void ZEMRedoHistoryHeader::UnstackRedoCB(const char*, void*, ZEMNotification*, void*, int) {
  // An unstack with no counted request is ignored, which keeps the count from dropping below zero.
  if (_nbRedo == 0) return;
  // From 2 to 1 the header stays as it is; from 1 to 0 it goes off.
  if (--_nbRedo == 0) BecomeUnavailable();
}

void ZEMRedoHistoryHeader::DeleteAllRedoCB(const char*, void*, ZEMNotification*, void*, int) {
  if (_nbRedo == 0) return;
  _nbRedo = 0;
  BecomeUnavailable();
}

void ZEMRedoHistoryHeader::ChangeAvailabilityCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMDiaNoEngine* engine = GetNoEngine();
  if (!engine) return;
  _Available = engine->GetAvailability();
  // Losing availability switches the header off whatever the count, but regaining it switches the
  // header on only if requests are waiting.
  if (!_Available) BecomeUnavailable();
  else if (_nbRedo != 0) BecomeAvailable();
}

ZEMCommand* ZEMRedoHistoryHeader::StartCommand() {
  if (!GetCallbackManager()) return nullptr;
  bool made = false;
  if (IsAvailable()) {
    ZEMDiaNoEngine* engine = GetNoEngine();
    const int openedBefore = ZEMUndoRedoHistoryDlg::OpenRedoHistory(engine);
    // On any answer but 1 no step is performed here, yet made is set, so the closing call still
    // reports a start. On 1 a single step is redone between the begin and end calls.
    if (openedBefore != 1) {
      ZEMAfrForgetRepeatBeforeStep(engine, _binding->Editor(), true);
      made = true;
    } else {
      const void* step = ZEMAfrBeginUndoStep(this, GetTitle());
      made = ZEMAfrPerformUndoStep(engine, _binding->Editor(), true);
      ZEMAfrEndUndoStep(step);
    }
  }
  ZEMAfrEndHeaderStart(this, made);
  return nullptr;
}
