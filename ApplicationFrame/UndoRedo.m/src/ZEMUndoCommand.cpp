/*
 * Makes an undo step of a command by pairing the command's global undo record with the older steps
 * the request absorbed. Each constructor ends in Start, and the before and after hooks then
 * forward to both parts, with the order reversed between undo and redo. The record may be null, in
 * which case the hooks serve the absorbed steps alone.
 */
#include "ZEMUndoCommand.h"

#include "ZEMCommand.h"
#include "ZEMCommandGlobalUndo.h"

ZEMImplementClass(ZEMUndoCommand, Component, ZEMUndoRequest, "ApplicationFrame");

unsigned char ZEMAfrActiveStateCommand = 0;

ZEMUndoCommand::ZEMUndoCommand(ZEMCommand* command) : ZEMUndoRequest(0) {
  Start(command ? command->GetGlobalUndo() : nullptr);
}

ZEMUndoCommand::ZEMUndoCommand(ZEMCommandGlobalUndo* globalUndo) : ZEMUndoRequest(0) { Start(globalUndo); }

ZEMUndoCommand::ZEMUndoCommand(ZEMCommandGlobalUndo* globalUndo, const ZEMUnicodeString& undoTitle,
                               const ZEMUnicodeString& redoTitle, ZEMDiaNoEngine* engine)
    : ZEMUndoRequest(undoTitle, redoTitle, engine, 0) {
  Start(globalUndo);
}

void ZEMUndoCommand::Start(ZEMCommandGlobalUndo* globalUndo) {
  _globalUndo = globalUndo;
  // Read once at construction: changing the flag later does not affect steps already made.
  SetExclusive(ZEMAfrActiveStateCommand == 0 ? 1 : 0);
  Init();
}

ZEMUndoCommand::~ZEMUndoCommand() {
  if (ZEMCommandGlobalUndo* globalUndo = _globalUndo) {
    // Cleared before the release, so that code reached from Release finds no record here.
    _globalUndo = nullptr;
    globalUndo->Release();
  }
}

// An undo takes back the command's own record before the older steps it
// absorbed; a redo brings those back first.
void ZEMUndoCommand::BeforeUndoCommand() {
  if (_globalUndo) _globalUndo->BeforeUndo();
  BeforeUndoUntilNum();
}

void ZEMUndoCommand::AfterUndoCommand() {
  if (_globalUndo) _globalUndo->AfterUndo();
  AfterUndoUntilNum();
}

void ZEMUndoCommand::BeforeRedoCommand() {
  BeforeRedoUntilNum();
  if (_globalUndo) _globalUndo->BeforeRedo();
}

void ZEMUndoCommand::AfterRedoCommand() {
  AfterRedoUntilNum();
  if (_globalUndo) _globalUndo->AfterRedo();
}

int ZEMUndoCommand::RedoRegistered() {
  // A redo object in the record is enough; without one the base class decides.
  if (_globalUndo && _globalUndo->GetRedoObject()) return 1;
  return ZEMUndoRequest::RedoRegistered();
}
