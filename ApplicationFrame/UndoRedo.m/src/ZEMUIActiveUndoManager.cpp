#include "ZEMUIActiveUndoManager.h"

#include "ZEMAfrCommandModelFunctions.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMFrmEditor.h"
#include "ZEMUndoRequest.h"
#include "ZEMUnstackUndoNotif.h"

ZEMImplementClass(ZEMUIActiveUndoManager, Component, ZEMEventSubscriber, "ApplicationFrame");

ZEMUIActiveUndoManager::ZEMUIActiveUndoManager(ZEMFrmEditor* editor, ZEMDiaNoEngine* engine)
    : _editor(editor), _engine(engine) {}

ZEMUIActiveUndoManager::~ZEMUIActiveUndoManager() {
  if (ZEMDiaNoEngine* engine = _engine.Get()) RemoveSubscriberCallbacks(engine);
}

void ZEMUIActiveUndoManager::SetUndoRedoMode(ZEMAfrUndoRedoMode mode) {
  _mode = mode;
  ZEMAfrSetUIActivationContext(static_cast<ZEMDiaNoEngine::UndoRedoMode>(mode));
}

void ZEMUIActiveUndoManager::SetGlobalUndo(ZEMUndoRequest* request) {
  if (!request) return;
  ZEMDiaNoEngine* engine = _engine.Get();
  if (ZEMUndoRequest* held = _globalUndo; held && engine && held != request) {
    const int position = engine->GetUndoNumber(held);
    if (position >= 0) request->AddUndoUntilNum(position);
  }
  // The held step leaving the stack into the new one unsubscribed us.
  if (engine) {
    RemoveSubscriberCallbacks(engine);
    AddCallback(engine, "ZEMDeleteAllUndoNotif", ZEMSubscriberMethodCast(&ZEMUIActiveUndoManager::DeleteAllUndoCB));
    AddCallback(engine, "ZEMUnstackUndoNotif", ZEMSubscriberMethodCast(&ZEMUIActiveUndoManager::UnstackUndoCB));
  }
  _globalUndo = request;
}

void ZEMUIActiveUndoManager::LetGlobalUndoGo() {
  _globalUndo = nullptr;
  if (ZEMDiaNoEngine* engine = _engine.Get()) RemoveSubscriberCallbacks(engine);
}

void ZEMUIActiveUndoManager::DeleteAllUndoCB(const char*, void*, ZEMNotification*, void*, int) { LetGlobalUndoGo(); }

void ZEMUIActiveUndoManager::UnstackUndoCB(const char*, void*, ZEMNotification* notification, void*, int) {
  auto* unstacked = dynamic_cast<ZEMUnstackUndoNotif*>(notification);
  if (unstacked && unstacked->request && unstacked->request == _globalUndo) LetGlobalUndoGo();
}
