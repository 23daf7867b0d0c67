#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgContextualMenu.h"

class ZEMCmdAccess;
class ZEMCmdStarter;
class ZEMCommandHeader;
class ZEMNotification;

// The frame's contextual menu of the status bar and of toolbar windows: the
// toolbars list, the customise and message-log commands and, when the
// command under the cursor has an option page, its options. Its items are
// an access chain of its own, built at the first opening; their
// representations live from each opening to the next closing.
class ExportedByZEMApplicationFrame ZEMFrameCtxMenu : public ZEMDlgContextualMenu {
  ZEMDeclareClass;

public:
  // Named "FrameContextualMenu"; the frame's developer mode is read now.
  explicit ZEMFrameCtxMenu(ZEMDialog* parent);
  ~ZEMFrameCtxMenu() override;

  // Identifier of the header whose entry shows the options of a command.
  static constexpr const char* OptionsHeaderId = "ZEMAfrCommandOptionsHdr";

  // 0 "ZEMFrameCtxMenu", i > 0 the base's file i - 1.
  ZEMString GetResourceFilename(int index) const override;

  // The first item of the chain, null before the first opening.
  ZEMCmdAccess* GetItems() const { return _items; }
  int IsAdvanced() const { return _advanced; }

  // The header of the command whose toolbar widget is widget (for an icon
  // box, its shown button), searched in the global workshop, the current
  // workshop, then the current workbench; null when no starter shows it.
  static ZEMCommandHeader* FindHeaderOfWidget(ZEMDialog* widget);

  void VisibilityCB(ZEMCommand* sender, ZEMNotification* notification, void* data);

  int LogicalDeath() override;

private:
  void Open();
  void Close();
  void BuildItems();
  // Destroys the representations of every item that has one.
  void DestroyReps();

  // Owns the chain (one reference on its first node).
  ZEMCmdAccess* _items = nullptr;
  int _advanced = 0;
  // Held for the menu's life, whether linked in the chain or not.
  ZEMCmdAccess* _messageLog = nullptr;
  ZEMCmdAccess* _separator = nullptr;
  ZEMCmdAccess* _options = nullptr;
  int _repsMade = 0;
};
