#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"
#include "ZEMSysWeakRef.h"

class ZEMUndoRedoEngine;

// Opens the history of the global undo engine (ZEMUndoRedoHistoryDlg, both
// stacks). While the global engine is active it stays available; otherwise
// it never changes. Its texts are the frame header's.
class ExportedByZEMApplicationFrame ZEMUndoRedoHistoryHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMUndoRedoHistoryHeader(const ZEMString& identifier);
  ~ZEMUndoRedoHistoryHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  ZEMCommand* StartCommand() override;

  // The global engine's callbacks: each keeps the header available.
  virtual void StackUndoCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  virtual void UnstackUndoCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  virtual void DeleteAllUndoCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  virtual void StackRedoCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  virtual void UnstackRedoCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  virtual void DeleteAllRedoCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

  ZEMUndoRedoEngine* GetGlobalEngine() const { return _engine.Get(); }

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMUndoRedoHistoryHeader(ZEMCommandHeader* source);

private:
  void Bind();
  // Followed, not held; null when global undo is not active.
  ZEMWeakRef<ZEMUndoRedoEngine> _engine;
};
