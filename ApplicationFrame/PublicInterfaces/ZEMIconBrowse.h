#pragma once
#include <string>
#include <unordered_set>
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMFrmDialog.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

class ZEMDlgFrame;
class ZEMDlgLabel;
class ZEMDlgPushButton;

// "IconBrowser", the box in which the user picks a command's icon: the
// bitmaps of the ZEMGraphicPath folders holding "icons" (their icon-size
// sub-folder), 7 x 7 buttons a page, previous and next page and a page label.
// A press hands the icon's name to the open customise dialog and the box
// stays open; its OK or close box closes it. With ZEMIconBrowseOldBehavior
// set, names are sorted, duplicates dropped and only bitmaps of the icon
// size offered, checked page by page. Without any icon folder it is built
// hidden, without buttons.
class ExportedByZEMApplicationFrame ZEMIconBrowse : public ZEMFrmDialog {
  ZEMDeclareClass;

public:
  ZEMIconBrowse();
  ~ZEMIconBrowse() override;

  // Builds the widgets, scans the folders and shows page 1.
  void Activate();
  // Announces BROWSER_CLOSED, goes (delayed destruction) and leaves the
  // properties panel.
  using ZEMFrmDialog::Cancel;
  void Cancel();
  void CancelCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  // An icon button pressed.
  void OKCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void GetIconSelected(ZEMString& name) const { name = _chosen; }
  // From "prev" or "next", or none for the first showing.
  void PageChangeCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  void ScanPath();
  // The entries of one folder whose names pass the filter (none when it
  // cannot be opened).
  void ScanIcons(const std::string& folder);
  // Old mode: fills the shown icons up to the current page.
  void CheckIconsSize();
  static int CompareIconName(const ZEMString* a, const ZEMString* b);

  static const char* ICON_SELECTED();
  static const char* BROWSER_CLOSED();

  ZEMString GetResourceFilename(int level) const override;

  const std::vector<std::string>& GetFolders() const { return _folders; }
  const std::vector<ZEMString>& GetShownIcons() const { return _shown; }
  const std::vector<ZEMString>& GetEntries() const { return _entries; }
  int GetCurrentPage() const { return _page; }
  int GetPageCount() const { return _pageCount; }
  // Row and column 0 to 6; null outside or before the buttons exist.
  ZEMDlgPushButton* GetIconButton(int row, int column) const;

private:
  std::vector<std::string> _folders;
  ZEMDlgFrame* _iconFrame = nullptr;
  ZEMString _iconSize;
  ZEMString _chosen;
  ZEMDlgPushButton* _buttons[10][10] = {};
  std::vector<ZEMString> _shown;
  std::vector<ZEMString> _entries;
  std::unordered_set<std::string> _seen;
  int _page = 1;
  int _pageCount = 0;
  ZEMDlgFrame* _navFrame = nullptr;
  ZEMDlgLabel* _navLabel = nullptr;
  ZEMUnicodeString _pageMessage;
  ZEMDlgPushButton* _prev = nullptr;
  ZEMDlgPushButton* _next = nullptr;
  bool _oldMode = false;
};
