#pragma once
// One entry point to undo and redo for other modules: on the global engine
// while it is in use (ZEMUndoRedoEngine), else on the current editor's
// engine. Every function answers 0 unless said otherwise, and does nothing
// without a current editor when the global engine is not in use. The lock
// test, show, hide, disable and enable always act on the current editor's
// engine.
#include "ZEMApplicationFrameExport.h"
#include "ZEMUnicodeString.h"

class ZEMFrmEditor;
class ZEMIUndoTransaction;

enum ZEMAfrUndoRedoMode { ZEMAfrNoUndoRedo = 0, ZEMAfrUndoRunning = 1, ZEMAfrRedoRunning = 2 };

// number := the new current transaction; left as it was without engine.
ExportedByZEMApplicationFrame long ZEMAfrNewTransaction(const ZEMUnicodeString& name, unsigned char forced, int& number);
// On the given editor's engine; E_FAIL for a null editor.
ExportedByZEMApplicationFrame long ZEMAfrNewTransaction(ZEMFrmEditor* editor, const ZEMUnicodeString& name,
                                                        unsigned char forced, int& number);
ExportedByZEMApplicationFrame long ZEMAfrExecuteUndo(unsigned char clean, unsigned char keepRedo);
ExportedByZEMApplicationFrame long ZEMAfrEmptyUndoRedoStacks();
ExportedByZEMApplicationFrame long ZEMAfrEmptyRedoStack();
// 0 added, 1 not added, E_FAIL without a current engine; always 0 with
// the global engine.
ExportedByZEMApplicationFrame long ZEMAfrAddIUndoTransaction(ZEMIUndoTransaction* participant, unsigned char selection);
ExportedByZEMApplicationFrame long ZEMAfrRemoveIUndoTransaction(ZEMIUndoTransaction* participant);
// 0 locked, 1 refused (an undo or redo runs, or the user declined).
ExportedByZEMApplicationFrame long ZEMAfrLockUndoRedoTransactions(unsigned char ask);
ExportedByZEMApplicationFrame long ZEMAfrUnlockUndoRedoTransactions();
// mode is left as it was without engine.
ExportedByZEMApplicationFrame long ZEMAfrGetUndoRedoMode(ZEMAfrUndoRedoMode& mode);
// locked := 1 without a current engine.
ExportedByZEMApplicationFrame long ZEMAfrIsUndoRedoLocked(unsigned char& locked);
ExportedByZEMApplicationFrame long ZEMAfrShowUndoStack();
ExportedByZEMApplicationFrame long ZEMAfrHideUndoStack();
ExportedByZEMApplicationFrame long ZEMAfrDisableNewTransaction();
ExportedByZEMApplicationFrame long ZEMAfrEnableNewTransaction();
