#pragma once
#include <memory>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

class ZEMAfrUndoBinding;
class ZEMDiaNoEngine;
class ZEMLastCommandHeader;

// The header that redoes the last undone step of its editor's engine, or,
// when there is nothing to redo, repeats the last command
// (ZEMCommandHeader::LastCommandName). Repeating is offered only once the
// redo stack has been emptied a first time (or in replay), never in the
// update caused by the last redo leaving the stack, and only while the last
// command's header is available: an unavailable one is set aside and
// offered again when it becomes available. Its title, helps and icons are
// those of "Redo" (with the step) or of "LastCommand", through two hidden
// copies ("toto2", "toto1") made once, in the frame's header list. Made with
// no current editor, it never changes.
class ExportedByZEMApplicationFrame ZEMRedoOrRepeatHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMRedoOrRepeatHeader(const ZEMString& identifier);
  ~ZEMRedoOrRepeatHeader() override;

  ZEMCommandHeader* Clone() override;
  // Its texts are the frame header's, as for the other undo headers.
  ZEMString GetResourceFile(int level) override;
  // Redoes through "Redo", else repeats through "LastCommand"; answers what
  // "Redo" answers, else null.
  ZEMCommand* StartCommand() override;

  // The engine's availability, the last command's header and the flags
  // decide; every call also updates the title and helps.
  void ChangeAvailabilityCB(const char* event, void* sender, ZEMNotification* notification, void* data,
                            int cookie);
  void UpdateAvailability();
  void UpdateTitleAndHelps();
  // Bound to no editor (the last document closed): its own resources' helps
  // and icons again, not those of a closed document's last command.
  void ShowOwnHelpsAndIcons();
  // The engine's redo callbacks.
  void StackRedoCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void UnstackRedoCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void DeleteAllRedoCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

  const ZEMUnicodeString& GetDisplayedTitle() const { return _displayedTitle; }
  const ZEMUnicodeString& GetRequestTitle() const { return _requestTitle; }
  ZEMDiaNoEngine* GetNoEngine() const;
  const ZEMString& GetWatchedName() const { return _watchedName; }
  const ZEMString& GetSetAsideName() const { return _setAsideName; }
  // The hidden copies of "Redo" and "LastCommand" (null until made; the
  // second needs "LastCommand").
  static ZEMLastCommandHeader* GetRedoClone();
  static ZEMLastCommandHeader* GetRepeatClone();
  // The process-wide flags and the replay state as at start (the copies
  // stay).
  static void ResetForTests();

protected:
  explicit ZEMRedoOrRepeatHeader(ZEMRedoOrRepeatHeader* source);

private:
  void Bind();
  // Its editor current again: the menus and toolbars show this copy.
  void FollowEditor();
  static void MakeClones(ZEMCommandHeader* self);
  std::unique_ptr<ZEMAfrUndoBinding> _binding;
  ZEMString _watchedName;
  ZEMString _setAsideName;
  // Each copy its own: two editors show their own steps.
  ZEMUnicodeString _displayedTitle;
  ZEMUnicodeString _requestTitle;
};
