#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The header that offers to redo the last undone step or to repeat the last
// command (ZEMCommandHeader::LastCommandName). Its availability and the
// title it shows follow the last command; the redo side comes with the undo
// engine.
class ExportedByZEMApplicationFrame ZEMRedoOrRepeatHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMRedoOrRepeatHeader(const ZEMString& identifier);
  ~ZEMRedoOrRepeatHeader() override;

  ZEMCommandHeader* Clone() override;
  // Its texts are the frame header's, as for the other undo headers.
  ZEMString GetResourceFile(int level) override;

  // Available while a repeatable last command exists: its header is in the
  // current list and may be repeated.
  void ChangeAvailabilityCB(const char* event, void* sender, ZEMNotification* notification, void* data,
                            int cookie);
  // The title shown: that of the last command's header.
  void UpdateTitleAndHelps();
  const ZEMUnicodeString& GetDisplayedTitle() const { return _displayedTitle; }

protected:
  explicit ZEMRedoOrRepeatHeader(ZEMRedoOrRepeatHeader* source);

private:
  ZEMUnicodeString _displayedTitle;
};
