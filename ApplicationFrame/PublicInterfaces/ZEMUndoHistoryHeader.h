#pragma once
#include <memory>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

class ZEMAfrUndoBinding;
class ZEMDiaNoEngine;

// Opens the undo history of the editor that was current when it was made
// (ZEMUndoRedoHistoryDlg); pressed while the history is open, it undoes one
// step. It is available while the engine is and it counts requests on the
// undo stack. Made with no current editor, it never changes. Its texts are
// the frame header's.
class ExportedByZEMApplicationFrame ZEMUndoHistoryHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMUndoHistoryHeader(const ZEMString& identifier);
  ~ZEMUndoHistoryHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  ZEMCommand* StartCommand() override;

  // The engine's callbacks.
  virtual void StackUndoCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  virtual void UnstackUndoCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  virtual void DeleteAllUndoCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  virtual void ChangeAvailabilityCB(const char* event, void* sender, ZEMNotification* notification, void* data,
                                    int cookie);

  ZEMDiaNoEngine* GetNoEngine() const;
  int GetUndoCount() const { return _nbUndo; }

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMUndoHistoryHeader(ZEMCommandHeader* source);

private:
  void Bind();
  // Its editor current again: the menus and toolbars show this copy.
  void FollowEditor();
  std::unique_ptr<ZEMAfrUndoBinding> _binding;
  int _nbUndo = 0;
  int _Available = 1;
};
