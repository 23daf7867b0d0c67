#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgDialog.h"
#include "ZEMSysWeakRef.h"

class ZEMDiaNoEngine;
class ZEMDlgEditor;
class ZEMDlgFrame;
class ZEMDlgPushButton;
class ZEMDlgSelectorList;
class ZEMUndoRedoEngine;

// The undo history: the steps of the undo stack ("-1.", "-2.", ... from the
// top, down to the hidden one), of the redo stack ("+1.", ...), or both, and
// the name of the document. The selection of a list always runs from its
// first line; its button (or a double click) undoes or redoes as many steps
// as lines are selected. "Flush" drops the redo stack and every purgeable
// step of the current editor, "Flush All" of every window's editor. At most
// one dialog of each variant is open; it follows the current editor until
// it is closed.
class ExportedByZEMApplicationFrame ZEMUndoRedoHistoryDlg : public ZEMDlgDialog {
  ZEMDeclareClass;

public:
  // Sides shown: both (the global engine's history), undo, redo.
  enum Mode { UndoAndRedo = 0, UndoOnly = 1, RedoOnly = 2 };

  // 1 when that variant is open already (nothing else is done); otherwise
  // opens it on the main window, filled and shown, and answers 0.
  static int OpenUndoRedoHistory();
  static int OpenUndoHistory(ZEMDiaNoEngine* engine);
  static int OpenRedoHistory(ZEMDiaNoEngine* engine);
  // The open dialog of a variant, or null.
  static ZEMUndoRedoHistoryDlg* GetOpenDialog(Mode mode);

  // Without engine, the global engine's when it is active.
  ZEMUndoRedoHistoryDlg(ZEMDialog* parent, const ZEMString& name, ZEMDiaNoEngine* engine, Mode mode);
  ~ZEMUndoRedoHistoryDlg() override;

  void Build();
  // Fills the document name and the lists from the engine shown.
  void Refresh();

  ZEMDiaNoEngine* GetNoEngine() const { return _engine.Get(); }
  ZEMUndoRedoEngine* GetGlobalEngine() const { return _globalEngine.Get(); }
  ZEMDlgSelectorList* GetUndoList() const { return _undoList; }
  ZEMDlgSelectorList* GetRedoList() const { return _redoList; }

  // The engines' notifications and the editor changes.
  void RefreshCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void EditorCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

private:
  void Follow(ZEMDiaNoEngine* engine);
  void Forget();
  void Close();
  // side: 1 undo, 2 redo.
  void SelectCB(ZEMCommand* from, ZEMNotification* notification, void* side);
  void StepCB(ZEMCommand* from, ZEMNotification* notification, void* side);
  void FlushCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void FlushAllCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CloseCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void FillList(ZEMDlgSelectorList* list, ZEMDiaNoEngine* engine, bool redo);

  // Not held: an editor that goes takes its engine along.
  ZEMWeakRef<ZEMDiaNoEngine> _engine;
  ZEMWeakRef<ZEMUndoRedoEngine> _globalEngine;
  Mode _mode;
  bool _showUndo;
  bool _showRedo;
  bool _closing = false;
  ZEMDlgEditor* _docEdt = nullptr;
  ZEMDlgPushButton* _undoBtn = nullptr;
  ZEMDlgSelectorList* _undoList = nullptr;
  ZEMDlgPushButton* _redoBtn = nullptr;
  ZEMDlgSelectorList* _redoList = nullptr;
  ZEMDlgFrame* _flushFrm = nullptr;
  ZEMDlgPushButton* _flushBtn = nullptr;
  ZEMDlgPushButton* _flushAllBtn = nullptr;
};
