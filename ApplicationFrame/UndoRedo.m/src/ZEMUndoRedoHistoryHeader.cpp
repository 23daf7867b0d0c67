/*
 * Provides the command header that opens the combined undo and redo dialog. Each constructor binds
 * the header to the global engine if that is active, and the engine's stack notifications then
 * make the header available. Starting the command opens the dialog directly and yields no command
 * object.
 */
#include "ZEMUndoRedoHistoryHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMAfrUndoHeaderSupport.h"
#include "ZEMUndoRedoEngine.h"
#include "ZEMUndoRedoHistoryDlg.h"

ZEMImplementClass(ZEMUndoRedoHistoryHeader, Component, ZEMCommandHeader, "ApplicationFrame");
ZEMAfrImplementHeaderResourceFile(ZEMUndoRedoHistoryHeader, ZEMCommandHeader, "ZEMFrameHeader")

ZEMUndoRedoHistoryHeader::ZEMUndoRedoHistoryHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) { Bind(); }

ZEMUndoRedoHistoryHeader::ZEMUndoRedoHistoryHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 0) {
  Bind();
}

// Ends the subscriptions made in Bind, so the engine does not call a header that is gone.
ZEMUndoRedoHistoryHeader::~ZEMUndoRedoHistoryHeader() {
  if (ZEMUndoRedoEngine* engine = _engine.Get()) RemoveSubscriberCallbacks(engine);
}

// The copy goes through Bind in its own constructor and so has its own subscriptions. When memory
// runs out the result is null instead of an exception.
ZEMCommandHeader* ZEMUndoRedoHistoryHeader::Clone() { return new (std::nothrow) ZEMUndoRedoHistoryHeader(this); }

void ZEMUndoRedoHistoryHeader::Bind() {
  ZEMUndoRedoEngine* engine = ZEMUndoRedoEngine::IsActive() ? ZEMUndoRedoEngine::GetUndoRedoEngine() : nullptr;
  // Without an active global engine nothing is subscribed and this code never makes the header
  // available.
  if (!engine) return;
  _engine = engine;
  const struct {
    const char* event;
    void (ZEMUndoRedoHistoryHeader::*callback)(const char*, void*, ZEMNotification*, void*, int);
  } subscriptions[] = {
      {"ZEMStackUndoNotif", &ZEMUndoRedoHistoryHeader::StackUndoCB},
      {"ZEMUnstackUndoNotif", &ZEMUndoRedoHistoryHeader::UnstackUndoCB},
      {"ZEMDeleteAllUndoNotif", &ZEMUndoRedoHistoryHeader::DeleteAllUndoCB},
      {"ZEMStackRedoNotif", &ZEMUndoRedoHistoryHeader::StackRedoCB},
      {"ZEMUnstackRedoNotif", &ZEMUndoRedoHistoryHeader::UnstackRedoCB},
      {"ZEMDeleteAllRedoNotif", &ZEMUndoRedoHistoryHeader::DeleteAllRedoCB},
  };
  for (const auto& subscription : subscriptions)
    AddCallback(engine, subscription.event, ZEMSubscriberMethodCast(subscription.callback));
  // The engine may already hold steps, so the header does not wait for the first notification.
  BecomeAvailable();
}

// The six callbacks act alike: emptying a stack also leaves the header available, and the dialog
// then opens with an empty list.
void ZEMUndoRedoHistoryHeader::StackUndoCB(const char*, void*, ZEMNotification*, void*, int) { BecomeAvailable(); }
void ZEMUndoRedoHistoryHeader::UnstackUndoCB(const char*, void*, ZEMNotification*, void*, int) { BecomeAvailable(); }
void ZEMUndoRedoHistoryHeader::DeleteAllUndoCB(const char*, void*, ZEMNotification*, void*, int) { BecomeAvailable(); }
void ZEMUndoRedoHistoryHeader::StackRedoCB(const char*, void*, ZEMNotification*, void*, int) { BecomeAvailable(); }
void ZEMUndoRedoHistoryHeader::UnstackRedoCB(const char*, void*, ZEMNotification*, void*, int) { BecomeAvailable(); }
void ZEMUndoRedoHistoryHeader::DeleteAllRedoCB(const char*, void*, ZEMNotification*, void*, int) { BecomeAvailable(); }

// The result is null in every case, also on success. An already open dialog counts as a successful
// start, because the return value of the opening call is not looked at.
ZEMCommand* ZEMUndoRedoHistoryHeader::StartCommand() {
  if (!GetCallbackManager()) return nullptr;
  bool made = false;
  if (IsAvailable()) {
    ZEMUndoRedoHistoryDlg::OpenUndoRedoHistory();
    made = true;
  }
  ZEMAfrEndHeaderStart(this, made);
  return nullptr;
}
