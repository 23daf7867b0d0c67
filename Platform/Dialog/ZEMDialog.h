#pragma once
#include <string>
#include <vector>

#include "ZEMCommand.h"
#include "ZEMDialogExport.h"
#include "ZEMDlgConstants.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

class ZEMDialogDriver;
class ZEMNotification;

// A widget of the headless dialog toolkit: an in-memory object that records
// what its callers set and sends the notifications a real widget would.
//
// Two trees. The widget tree: a widget lives in its parent, its children in
// the order they were made; a widget is destroyed with its parent. The
// command tree: the widget's father command is its parent when it is made;
// a representation may become its father (SetFather), and a widget also dies
// with its father command (command-library rule).
//
// Notifications. A widget starts the analysis of its notifications at
// itself (ZEMCommand::SendNotification(this, n)): the analysis callbacks
// registered on the widget run first, else the notification goes up the
// father chain (representation, parent window, palette ...), with the widget
// as sender. Outside any analysis that is all done before the action
// returns; a notifying call made while a notification is being analysed is
// delivered at the next turn of the event loop (command-library rule on
// notifications a command sends itself). Notifications without data are the
// widget's own instances, the ones the Get...Notification() operations
// answer; the end-drop and drag-target ones carry data and are new objects
// at each send (their getters' instances only name the class).
//
// Notification getters, named <widget abbreviation><event>Notification:
//   ZEMDlgPushItem      GetMenuIActivateNotification    chosen
//   ZEMDlgCheckItem     GetChkIModifyNotification       toggled
//   ZEMDlgRadioItem     GetRadIModifyNotification       chosen
//   ZEMDlgCheckButton   GetChkBModifyNotification       toggled
//                       GetChkBDoubleClickNotification  double-clicked
//   ZEMDlgPushButton    GetPushBActivateNotification    pressed
//   ZEMDlgIconBox       GetIconBoxSelectNotification    selection changed
//   ZEMDlgWindow        GetWindCloseNotification        closed by the user
//   ZEMDlgToolBar       GetWindDockNotification         docked by the user
//   ZEMDlgContextualMenu GetVisibilityNotification      opened or closed
//   any widget          GetDragButtonNotification, GetCancelDragNotification,
//                       GetEndDropNotification (drag source side),
//                       GetDragEnterNotification, GetDragOverNotification,
//                       GetDragLeaveNotification, GetDropNotification (target)
//
// Deletion. Deletion() destroys the widget at once, RequestDelayedDestruction
// at the end of the turn; watchers first get the command library's Delete
// event (ZEMCommand::Delete()), then the children go, last first. A widget
// is never deleted with delete.
class ExportedByZEMDialog ZEMDialog : public ZEMCommand {
  ZEMDeclareClass;

public:
  // parent may be null for a top-level widget, which its creator destroys
  // (a parent already being destroyed counts as none).
  ZEMDialog(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDialog() override;

  // --- widget tree --------------------------------------------------------
  ZEMDialog* GetParent() const { return _parent; }
  // Children in order; detached ones are not counted. These hide the
  // command-tree counterparts of ZEMCommand (reach those through
  // ZEMCommand:: explicitly).
  int GetChildCount() const { return static_cast<int>(_children.size()); }
  // 1-based child number; null outside 1..GetChildCount().
  ZEMDialog* GetChildFromChildNumber(int number) const;
  // 1-based child number of child, 0 when it is not a child of this one.
  int GetChildNumber(const ZEMDialog* child) const;
  // The first child (depth first when recursive) named name, or null.
  ZEMDialog* FindChild(const ZEMString& name, bool recursive = false) const;
  // Takes the widget out of its parent (it is reparented to no parent and
  // loses its father command). The former parent still destroys it when it
  // goes itself, unless the widget was destroyed before.
  void Detach();

  // Destroyed at once (see Deletion above).
  void Deletion();

  // --- recorded properties -------------------------------------------------
  ZEMDlgStyle GetStyle() const { return _style; }

  virtual void SetTitle(const ZEMUnicodeString& title) {
    _title = title;
    Changed();
  }
  const ZEMUnicodeString& GetTitle() const { return _title; }
  void SetHelp(const ZEMUnicodeString& help) { _help = help; }
  const ZEMUnicodeString& GetHelp() const { return _help; }
  void SetShortHelp(const ZEMUnicodeString& help) {
    _shortHelp = help;
    Changed();
  }
  const ZEMUnicodeString& GetShortHelp() const { return _shortHelp; }
  void SetLongHelp(const ZEMUnicodeString& help) {
    _longHelp = help;
    Changed();
  }
  const ZEMUnicodeString& GetLongHelp() const { return _longHelp; }
  void SetLongHelpId(const ZEMString& identifier) { _longHelpId = identifier; }
  const ZEMString& GetLongHelpId() const { return _longHelpId; }
  void SetPowerInputHelp(const ZEMUnicodeString& help) { _powerInputHelp = help; }
  const ZEMUnicodeString& GetPowerInputHelp() const { return _powerInputHelp; }

  // Icon names: normal, pressed, focused and a fourth one.
  void SetIconName(const ZEMString& normal, const ZEMString& pressed = ZEMString(""),
                   const ZEMString& focused = ZEMString(""), const ZEMString& fourth = ZEMString(""));
  // which: 0 normal, 1 pressed, 2 focused, 3 fourth; "" for another value.
  const ZEMString& GetIconName(int which = 0) const;

  // An empty accelerator is no accelerator.
  void SetAcceleratorString(const ZEMUnicodeString& accelerator) {
    _accelerator = accelerator;
    Changed();
  }
  void RemoveAccelerator() {
    _accelerator = ZEMUnicodeString();
    Changed();
  }
  const ZEMUnicodeString& GetAcceleratorString() const { return _accelerator; }

  // 0 is no mnemonic.
  void SetMnemonic(char mnemonic) {
    _mnemonic = mnemonic;
    Changed();
  }
  char GetMnemonic() const { return _mnemonic; }

  // ZEMDlgEnable (8) or ZEMDlgDisable (16); other values are ignored.
  virtual void SetSensitivity(unsigned long sensitivity);
  unsigned long GetSensitivity() const { return _sensitivity; }
  // ZEMDlgShow (2) or ZEMDlgHide (4); other values are ignored.
  virtual void SetVisibility(unsigned long visibility);
  unsigned long GetVisibility() const { return _visibility; }

  // Its cell in the grid of its parent: row, column, the columns and rows
  // it spans, and the toolkit's attachment flags (kept as given). Row and
  // column are -1 until placed.
  void SetGridConstraints(int row, int column, int columnSpan = 1, int rowSpan = 1, unsigned long flags = 0);
  int GetGridRow() const { return _gridRow; }
  int GetGridColumn() const { return _gridColumn; }
  int GetGridColumnSpan() const { return _gridColumnSpan; }
  int GetGridRowSpan() const { return _gridRowSpan; }
  unsigned long GetGridFlags() const { return _gridFlags; }
  // The size the widget asks for (the toolkit's four values: x, y, then
  // height and width); all 0 when none was given.
  void SetRectDimensions(int x, int y, int height, int width);
  void GetRectDimensions(int& x, int& y, int& height, int& width) const;

  // Not owned.
  void SetUserData(void* data) { _userData = data; }
  void* GetUserData() const { return _userData; }

  // Name of the resource file of level index (0 the widget's own class, a
  // deeper level its base classes); this base has none and answers "".
  virtual ZEMString GetResourceFilename(int index) const;

  // --- drag and drop notifications (any widget) ---------------------------
  // The source side: drag started, drag ended without drop, drop done (a
  // ZEMDlgEndDropNotification with the effect). The target side: drag
  // enter, over, leave and drop (ZEMDlgDragDropNotification subclasses). The
  // end-drop and target-side ones are sent as new objects; the instances
  // answered here name their class (for AddAnalyseNotificationCB).
  ZEMNotification* GetDragButtonNotification();
  ZEMNotification* GetCancelDragNotification();
  ZEMNotification* GetEndDropNotification();
  ZEMNotification* GetDragEnterNotification();
  ZEMNotification* GetDragOverNotification();
  ZEMNotification* GetDragLeaveNotification();
  ZEMNotification* GetDropNotification();

  // True after Detach (out of its parent but still owned by it).
  bool IsDetached() const { return !_parent && _owner; }
  // True when this widget and all its parents are shown and none of them is
  // detached or destroyed: what is on screen.
  bool IsShownOnScreen() const;
  // Shown on screen, and this widget and all its parents sensitive: what a
  // user can act on.
  bool IsReachable() const;

  // Appends the words of this widget's own state to its dump line, each
  // preceded by a blank (see ZEMDialogDump); the base appends none.
  virtual void DumpState(std::string& line) const;

  int LogicalDeath() override;

protected:
  friend class ZEMDialogDriver;

  // Tells the display (ZEMDialogDisplay), when there is one, that this
  // widget's shown properties or own state changed.
  void Changed();

  // Starts the analysis of n at this widget (see Notifications above).
  HRESULT Notify(ZEMNotification* notification);
  // Makes the notification of that class when slot is empty and answers it.
  template <class N>
  ZEMNotification* OwnNotification(ZEMNotification*& slot) {
    if (!slot) slot = new N();
    return slot;
  }

  // What the user's actions do to this widget (ZEMDialogDriver calls them
  // on reachable widgets); each answers 1 when the widget reacts, 0 when it
  // does not take that action. The base takes none.
  virtual int UserActivate();                       // click or choose
  virtual int UserDoubleClick();
  virtual int UserSelect(int position);             // 0-based
  virtual int UserSelectSeveral(const std::vector<int>& positions);  // 0-based
  virtual int UserClose();                          // window or menu closed
  virtual int UserDock(unsigned long dockState);
  virtual int UserOpen(ZEMDialog* on);              // contextual menu opened on a widget

  // Check state shared by the checkable widgets.
  void StoreState(unsigned long state) {
    _state = state;
    Changed();
  }
  unsigned long StoredState() const { return _state; }

private:
  void RemoveFromParent();
  static void DestroyAll(std::vector<ZEMDialog*>& list);

public:
  // The toolkit's key names, ended by a null entry; the left and right
  // variants of a modifier ("Shift_L", "Alt_R") are among them.
  static const char* const KeyName[];

private:

  ZEMDialog* _parent = nullptr;
  // The parent that still owns this widget after Detach.
  ZEMDialog* _owner = nullptr;
  std::vector<ZEMDialog*> _children;
  std::vector<ZEMDialog*> _detached;

  ZEMDlgStyle _style = 0;
  ZEMUnicodeString _title;
  ZEMUnicodeString _help;
  ZEMUnicodeString _shortHelp;
  ZEMUnicodeString _longHelp;
  ZEMString _longHelpId;
  ZEMUnicodeString _powerInputHelp;
  ZEMString _icons[4];
  ZEMUnicodeString _accelerator;
  char _mnemonic = 0;
  unsigned long _sensitivity = ZEMDlgEnable;
  unsigned long _visibility = ZEMDlgShow;
  void* _userData = nullptr;
  int _gridRow = -1;
  int _gridColumn = -1;
  int _gridColumnSpan = 1;
  int _gridRowSpan = 1;
  unsigned long _gridFlags = 0;
  int _rect[4] = {0, 0, 0, 0};
  unsigned long _state = ZEMDlgUnchecked;

  ZEMNotification* _dragButton = nullptr;
  ZEMNotification* _cancelDrag = nullptr;
  ZEMNotification* _endDrop = nullptr;
  ZEMNotification* _dragEnter = nullptr;
  ZEMNotification* _dragOver = nullptr;
  ZEMNotification* _dragLeave = nullptr;
  ZEMNotification* _drop = nullptr;
};
