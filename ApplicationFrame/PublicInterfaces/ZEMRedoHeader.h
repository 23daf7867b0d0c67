#pragma once
#include <memory>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

class ZEMAfrUndoBinding;
class ZEMDiaNoEngine;

// Redoes the last undone step of the editor that was current when it was made
// (each editor's copy follows that editor's engine). It is available while
// the engine is and its redo stack holds a request; its menus and toolbars
// show its title followed by the step it would redo, and its tooltip the
// same. Made with no current editor, it never changes. Its texts are the
// frame header's.
class ExportedByZEMApplicationFrame ZEMRedoHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMRedoHeader(const ZEMString& identifier);
  ~ZEMRedoHeader() override;

  ZEMCommandHeader* Clone() override;
  // The base short help, a blank and the step.
  const ZEMUnicodeString& GetShortHelp() override;
  ZEMString GetResourceFile(int level) override;
  // Redoes one step; answers no command.
  ZEMCommand* StartCommand() override;

  void UpdateAvailability();
  void UpdateTitle();
  // The engine's callbacks.
  void StackCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void ChangeTitleCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void ChangeAvailabilityCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

  ZEMDiaNoEngine* GetNoEngine() const;
  // What the representations show, and its step part.
  const ZEMUnicodeString& GetDisplayedTitle() const { return _displayedTitle; }
  const ZEMUnicodeString& GetRequestTitle() const { return _requestTitle; }

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMRedoHeader(ZEMCommandHeader* source);

private:
  void Bind();
  // Its editor current again: the menus and toolbars show this copy.
  void FollowEditor();
  std::unique_ptr<ZEMAfrUndoBinding> _binding;
  // Each copy its own: two editors show their own steps.
  ZEMUnicodeString _displayedTitle;
  ZEMUnicodeString _requestTitle;
  ZEMUnicodeString _shortHelp;
};
