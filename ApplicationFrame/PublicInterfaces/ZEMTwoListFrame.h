#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgFrame.h"
#include "ZEMList.h"
#include "ZEMResult.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class LeftListModifyNotification;
class RightListModifyNotification;
class RightListSelectNotification;
class ZEMDlgContextualMenu;
class ZEMDlgLabel;
class ZEMDlgLock;
class ZEMDlgMultiList;
class ZEMDlgPushButton;
class ZEMDlgPushItem;
class ZEMDlgSelectorList;
class ZEMInteractiveApplication;
class ZEMSettingRepository;

// Two lists side by side: on the left every workbench title the user may
// choose from, sorted, once each, the locked ones marked; on the right the
// favourites in the user's order, at most kMaxFavourites. Titles go right
// with "addPb" or the left menu's "addWkb", back with "remPb" or the right
// menu's "remWkb"; the left menu's "lockUnlock" locks or unlocks the
// selected titles (a favourite cannot be locked); the right list is
// reordered, and titles dragged out of it, by drag and drop.
//
// The frame writes nothing: after each change of the right list it sends
// its RightListModifyNotification (to its father, or for a drag out on
// itself), on every selection change of the right list its
// RightListSelectNotification on itself, and its owner reads the locked
// titles with GetListOfForbiddenWorkbenches when it commits them.
class ExportedByZEMApplicationFrame ZEMTwoListFrame : public ZEMDlgFrame {
  ZEMDeclareClass;

public:
  static constexpr int kMaxFavourites = 12;

  // The lists are copied; the widgets stay empty until SetLeftList and
  // SetRightList. dragFlags bit 2: a drag from elsewhere shows the move
  // effect (else copy); noFeedback non-zero: no drop-position feedback.
  // reservedStyle and reservedValue are kept only.
  ZEMTwoListFrame(ZEMDialog* father, const ZEMString& name, const ZEMListValZEMUnicodeString& left,
                  const ZEMListValZEMUnicodeString& right, unsigned long reservedStyle, unsigned long dragFlags,
                  int reservedValue, int noFeedback);
  ~ZEMTwoListFrame() override;
  int LogicalDeath() override;

  // Shows list without duplicates, sorted, the current forbidden titles
  // marked; the selected titles stay selected.
  void SetLeftList(const ZEMListValZEMUnicodeString& list);
  const ZEMListValZEMUnicodeString& GetLeftList() const { return _leftValues; }
  // Shows list as it is; the selected texts stay selected.
  void SetRightList(const ZEMListValZEMUnicodeString& list);
  const ZEMListValZEMUnicodeString& GetRightList() const { return _rightValues; }
  // A new array (the caller's, delete[]) of the selected right-list texts in
  // line order, their number in *count; null when count is null.
  ZEMUnicodeString* GetRightListSelection(int* count) const;
  // The titles of the marked left lines, in marking order; E_FAIL without
  // the left list.
  HRESULT GetListOfForbiddenWorkbenches(ZEMListValZEMUnicodeString& list) const;
  // The left lines marked, 0-based, in marking order.
  const std::vector<int>& GetLockedLines() const { return _lockedLines; }
  // Marks (1) or unmarks (0) the left line that shows title, as the lock
  // item would but without its refusals and boxes; for the owner to carry
  // uncommitted marks over a refill. Nothing for a title not shown.
  void SetLockMark(const ZEMUnicodeString& title, int locked);

  LeftListModifyNotification* GetLeftListModifyNotification() const { return _leftModify; }
  RightListModifyNotification* GetRightListModifyNotification() const { return _rightModify; }
  RightListSelectNotification* GetRightListSelectNotification() const { return _rightSelect; }

  ZEMDlgMultiList* GetLeftListWidget() const { return _left; }
  ZEMDlgSelectorList* GetRightListWidget() const { return _right; }
  ZEMDlgContextualMenu* GetLeftMenu() const { return _leftMenu; }
  ZEMDlgContextualMenu* GetRightMenu() const { return _rightMenu; }
  int GetDropLine() const { return _dropLine; }
  // The values the constructor was given and keeps.
  unsigned long GetReservedStyle() const { return _reservedStyle; }
  unsigned long GetDragFlags() const { return _dragFlags; }
  int GetReservedValue() const { return _reservedValue; }

  ZEMString GetResourceFilename(int level) const override;

  // The order of the left list: 0 equal, < 0 when s1 comes first; a null
  // text is reported and compares as equal.
  static int CompareStringW(const ZEMUnicodeString* s1, const ZEMUnicodeString* s2);
  // Forgets that the restart notice of locking was shown this run (tests).
  static void ResetForTests();

private:
  void ButtonAddCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void ButtonRemoveCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void LockUnlock(ZEMCommand* from, ZEMNotification* notification, void* data);
  void ContextualMenuCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void SelectCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void GListDragCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void DragEnterCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void DragOverCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void DragLeaveCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void DropCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void GListEndDropCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void DragDropOneShot();

  // A modal box of the catalogue "ZEMTwoListFrame".
  void Tell(const char* name, unsigned long style, const char* titleKey, const char* titleText,
            const char* messageKey, const char* messageText);
  std::vector<int> SelectedLeftLines() const;
  std::vector<int> SelectedRightLines() const;
  // The first right line whose rectangle holds the point, else -1.
  int RightLineAt(int x, int y) const;
  int ForeignEffect() const;
  void MarkLine(int line, int locked);
  void KeepDragged(const std::vector<int>& lines);
  void ForgetDragged();

  int _droppedOnItself = 0;
  int _dropLine = 0;
  unsigned long _reservedStyle = 0;
  unsigned long _dragFlags = 0;
  int _reservedValue = 0;
  int _noFeedback = 0;
  std::vector<ZEMUnicodeString> _workingTexts;
  std::vector<int> _workingLines;
  ZEMWeakRef<ZEMInteractiveApplication> _application;
  ZEMDlgMultiList* _left = nullptr;
  ZEMDlgSelectorList* _right = nullptr;
  ZEMDlgLock* _lock = nullptr;
  ZEMDlgContextualMenu* _leftMenu = nullptr;
  ZEMDlgPushItem* _lockItem = nullptr;
  ZEMDlgPushItem* _addItem = nullptr;
  ZEMDlgContextualMenu* _rightMenu = nullptr;
  ZEMDlgPushItem* _removeItem = nullptr;
  ZEMDlgLabel* _leftLabel = nullptr;
  ZEMDlgLabel* _rightLabel = nullptr;
  ZEMDlgPushButton* _addButton = nullptr;
  ZEMDlgPushButton* _removeButton = nullptr;
  ZEMListValZEMUnicodeString _leftValues;
  std::vector<int> _lockedLines;
  ZEMListValZEMUnicodeString _rightValues;
  LeftListModifyNotification* _leftModify = nullptr;
  RightListModifyNotification* _rightModify = nullptr;
  RightListSelectNotification* _rightSelect = nullptr;
  int _savedDragAvailability = 0;
  std::vector<int> _savedSelection;
  ZEMSettingRepository* _settings = nullptr;
};
