#pragma once
#include <memory>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

class ZEMAfrUndoBinding;
class ZEMDiaNoEngine;

// Opens the redo history of the editor that was current when it was made
// (ZEMUndoRedoHistoryDlg); pressed while the history is open, it redoes one
// step. It is available while the engine is and it counts requests on the
// redo stack (from its making on). Made with no current editor, it never changes. Its texts are
// the frame header's.
class ExportedByZEMApplicationFrame ZEMRedoHistoryHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMRedoHistoryHeader(const ZEMString& identifier);
  ~ZEMRedoHistoryHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  ZEMCommand* StartCommand() override;

  // The engine's callbacks.
  virtual void StackRedoCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  virtual void UnstackRedoCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  virtual void DeleteAllRedoCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  virtual void ChangeAvailabilityCB(const char* event, void* sender, ZEMNotification* notification, void* data,
                                    int cookie);

  ZEMDiaNoEngine* GetNoEngine() const;
  int GetRedoCount() const { return _nbRedo; }

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMRedoHistoryHeader(ZEMCommandHeader* source);

private:
  void Bind();
  // Its editor current again: the menus and toolbars show this copy.
  void FollowEditor();
  std::unique_ptr<ZEMAfrUndoBinding> _binding;
  int _nbRedo = 0;
  int _Available = 1;
};
