#pragma once
#include <memory>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

class ZEMAfrUndoBinding;
class ZEMDiaNoEngine;

// Undoes the last step of the editor that was current when it was made
// (each editor's copy follows that editor's engine). It is available while
// the engine is and its undo stack holds a request above the hidden one;
// its menus and toolbars show its title followed by the step it would undo,
// and its tooltip the same. With ZEMUndoDynamicIcons set, its icon tells
// the stack status (full, becoming full, steps lost). Made with no current
// editor, it never changes. Its texts are the frame header's.
class ExportedByZEMApplicationFrame ZEMUndoHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMUndoHeader(const ZEMString& identifier);
  ~ZEMUndoHeader() override;

  ZEMCommandHeader* Clone() override;
  // The base short help, a blank and the step.
  const ZEMUnicodeString& GetShortHelp() override;
  ZEMString GetResourceFile(int level) override;
  // Undoes one step; answers no command.
  ZEMCommand* StartCommand() override;

  void UpdateAvailability();
  void UpdateTitle();
  // The engine's callbacks.
  void StackCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void ChangeTitleCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void ChangeAvailabilityCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void ChangeStackStatusCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

  ZEMDiaNoEngine* GetNoEngine() const;
  // What the representations show, and its step part.
  const ZEMUnicodeString& GetDisplayedTitle() const { return _displayedTitle; }
  const ZEMUnicodeString& GetRequestTitle() const { return _requestTitle; }
  // ZEMUndoDynamicIcons is read again at the next stack status.
  static void ResetForTests();

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMUndoHeader(ZEMCommandHeader* source);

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
