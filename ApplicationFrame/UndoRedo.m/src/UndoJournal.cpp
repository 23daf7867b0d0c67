/*
 * Passes the logging notifications of one execution log on to the current editor's callback
 * manager. A single instance subscribes in its constructor and unsubscribes in its destructor,
 * holding a reference on the log in between.
 */
#include "UndoJournal.h"

#include "ZEMCallbackManager.h"
#include "ZEMFrmEditor.h"
#include "ZEMIExecLog.h"
#include "ZEMJournalUndo.h"
#include "ZEMLoggingNotification.h"

ZEMImplementClass(UndoJournal, Component, ZEMEventSubscriber, "ApplicationFrame");

UndoJournal* UndoJournal::Adress = nullptr;

UndoJournal* UndoJournal::Begin(ZEMIExecLog* log) {
  // While an instance exists, a further Begin returns it and ignores the log given.
  if (!Adress) Adress = new UndoJournal(log);
  return Adress;
}

void UndoJournal::End() {
  if (UndoJournal* instance = Adress) {
    // Cleared before the release, so code run by the destructor finds no instance.
    Adress = nullptr;
    instance->Release();
  }
}

UndoJournal::UndoJournal(ZEMIExecLog* log) : _log(log) {
  if (!_log) return;
  _log->AddRef();
  _callback = AddCallback(ZEMGetDefaultCallbackManager(_log), ZEMLoggingNotification::ClassName(),
                          ZEMSubscriberMethodCast(&UndoJournal::NewArticle));
  ZEMJournalUndo::SetUndo(1, _log);
}

UndoJournal::~UndoJournal() {
  if (Adress == this) Adress = nullptr;
  if (!_log) return;
  // Must come before the log is released, since the manager is reached through it.
  if (ZEMCallbackManager* manager = ZEMGetDefaultCallbackManager(_log)) RemoveCallback(manager, _callback);
  ZEMJournalUndo::SetUndo(0, nullptr);
  _log->Release();
  _log = nullptr;
}

void UndoJournal::NewArticle(const char*, void*, ZEMNotification* notification, void*, int) {
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  if (!editor || !notification) return;
  if (ZEMCallbackManager* manager = editor->GetCallbackManager()) manager->DispatchCallbacks(nullptr, notification);
}
