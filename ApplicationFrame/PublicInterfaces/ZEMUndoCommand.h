#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMUndoRequest.h"

class ZEMCommand;
class ZEMCommandGlobalUndo;

// Set by client modules: while 0, new undo commands are exclusive (their
// undo and redo run as temporary commands of their own).
extern ExportedByZEMApplicationFrame unsigned char ZEMAfrActiveStateCommand;

// The undo step of one finished command: the command's undo record is run
// around the undo and redo of the step's transaction. The step is stacked
// by its constructor (see ZEMUndoRequest for who holds it).
class ExportedByZEMApplicationFrame ZEMUndoCommand : public ZEMUndoRequest {
  ZEMDeclareClass;

public:
  // The command's own undo record (none for a null command).
  explicit ZEMUndoCommand(ZEMCommand* command);
  // Takes over the caller's reference of globalUndo.
  explicit ZEMUndoCommand(ZEMCommandGlobalUndo* globalUndo);
  ZEMUndoCommand(ZEMCommandGlobalUndo* globalUndo, const ZEMUnicodeString& undoTitle,
                 const ZEMUnicodeString& redoTitle, ZEMDiaNoEngine* engine);
  ~ZEMUndoCommand() override;

  void BeforeUndoCommand() override;
  void BeforeRedoCommand() override;
  void AfterUndoCommand() override;
  void AfterRedoCommand() override;
  // 1 when the undo record has something to redo, else the base's answer.
  int RedoRegistered() override;

  ZEMCommandGlobalUndo* GetGlobalUndo() const { return _globalUndo; }

private:
  void Start(ZEMCommandGlobalUndo* globalUndo);

  ZEMCommandGlobalUndo* _globalUndo = nullptr;
};
