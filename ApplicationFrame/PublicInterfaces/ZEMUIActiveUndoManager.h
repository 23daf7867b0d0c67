#pragma once
#include "ZEMAfrUndoFunctions.h"
#include "ZEMApplicationFrameExport.h"
#include <memory>
#include <vector>

#include "ZEMEventSubscriber.h"
#include "ZEMPathElement.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMDiaNoEngine;
class ZEMFrmEditor;
class ZEMNotification;
class ZEMUndoRequest;

// The undo manager of an editor's UI activations, made by the editor's
// undo engine and released when the engine ends. It holds the undo step of
// the in-place edition under way (so that the successive steps of one
// edition merge into the last), the names the activation code composes
// its titles from, and whether an undo or a redo causes the change.
class ExportedByZEMApplicationFrame ZEMUIActiveUndoManager : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  ZEMUIActiveUndoManager(ZEMFrmEditor* editor, ZEMDiaNoEngine* engine);
  ~ZEMUIActiveUndoManager() override;

  ZEMFrmEditor* GetEditor() const { return _editor.Get(); }
  ZEMDiaNoEngine* GetEngine() const { return _engine.Get(); }

  // The manager works only while the counter is not negative.
  void Plug() { ++_plugCounter; }
  void Unplug() { --_plugCounter; }
  int GetPlugCounter() const { return _plugCounter; }

  // Also the process-wide UI-activation context.
  void SetUndoRedoMode(ZEMAfrUndoRedoMode mode);
  ZEMAfrUndoRedoMode GetUndoRedoMode() const { return _mode; }

  void SetFirstTransaction(int number) { _firstTransaction = number; }
  int GetFirstTransaction() const { return _firstTransaction; }

  void SetFirstUIDeactivatedObject(const ZEMUnicodeString& text) { _firstDeactivated = text; }
  void SetLastUIActivatedObject(const ZEMUnicodeString& text) { _lastActivated = text; }
  void SetLastUIDeactivatedObject(const ZEMUnicodeString& text) { _lastDeactivated = text; }
  ZEMUnicodeString GetFirstUIDeactivatedObject() const { return _firstDeactivated; }
  ZEMUnicodeString GetLastUIActivatedObject() const { return _lastActivated; }
  ZEMUnicodeString GetLastUIDeactivatedObject() const { return _lastDeactivated; }

  // The undo step of the edition; it absorbs the one held before and what
  // was stacked above it. Nothing for null.
  void SetGlobalUndo(ZEMUndoRequest* request);
  ZEMUndoRequest* GetGlobalUndo() const { return _globalUndo; }

  // The recorded states (UI-active path, active path), oldest first, and
  // the one that describes the current state (1-based, 0 for none).
  int GetStateCount() const { return static_cast<int>(_uiActivePaths.size()); }
  int GetCurrentState() const { return _currentIndice; }
  // 1 when parent is an ancestor of child (or the same path), object by
  // object from the top; 0 when either is missing.
  static int IsParentChild(const ZEMPathElement* parent, const ZEMPathElement* child);

private:
  void DeleteAllUndoCB(const char*, void*, ZEMNotification*, void*, int);
  void UnstackUndoCB(const char*, void*, ZEMNotification*, void*, int);
  void LetGlobalUndoGo();
  // The editor announced its new UI-active object.
  void UIActiveChangeCompletedCB(const char*, void*, ZEMNotification*, void*, int);

  ZEMWeakRef<ZEMFrmEditor> _editor;
  ZEMWeakRef<ZEMDiaNoEngine> _engine;
  // Not held: the engine's undo stack holds it.
  ZEMUndoRequest* _globalUndo = nullptr;
  int _plugCounter = 0;
  ZEMAfrUndoRedoMode _mode = ZEMAfrNoUndoRedo;
  int _firstTransaction = 0;
  ZEMUnicodeString _firstDeactivated;
  ZEMUnicodeString _lastDeactivated;
  ZEMUnicodeString _lastActivated;
  std::vector<std::unique_ptr<ZEMPathElement>> _uiActivePaths;
  std::vector<std::unique_ptr<ZEMPathElement>> _activePaths;
  int _currentIndice = 0;
};
