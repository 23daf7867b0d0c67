#pragma once
#include <vector>

#include "ZEMDialogExport.h"
#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

class ZEMDialog;
class ZEMDlgCombo;
class ZEMDlgContextualMenu;
class ZEMDlgIconBox;
class ZEMDlgMultiList;
class ZEMDlgSelectorList;
class ZEMDlgToolBar;

// Acts as the user on the headless widgets, for tests and the host's
// console. Each action goes through the notifications a real widget would
// send (see ZEMDialog), and only reaches widgets a user could reach: shown
// on screen and sensitive (ZEMDialog::IsReachable).
//
// Answers: S_OK done; E_POINTER for a null widget; E_INVALIDARG when the
// widget does not take that action (a label pressed, a push item checked);
// E_FAIL when the user could not do it (widget hidden, disabled, detached or
// destroyed, toolbars locked, no such accelerator).
class ExportedByZEMDialog ZEMDialogDriver {
public:
  // Push button (activate notification), check button (toggle and modify)
  // or radio button (chosen: ZEMDlgRadioButton); an icon box passes the
  // press to the button it shows.
  static HRESULT Press(ZEMDialog* button);
  // A push button pressed while the application is busy: its immediate-press
  // hook alone runs, at once, and no notification is sent.
  static HRESULT PressImmediate(ZEMDialog* button);
  // Push, check or radio item. An open contextual menu around the item
  // closes after the item's notification, as a real menu does.
  static HRESULT ChooseMenuItem(ZEMDialog* item);
  // Check button or check item: toggles the state and sends the modify
  // notification.
  static HRESULT Check(ZEMDialog* checkable);
  // Check button: the double-click notification.
  static HRESULT DoubleClick(ZEMDialog* button);
  // Shows the child at 0-based position and sends the select notification.
  static HRESULT SelectIconBoxItem(ZEMDlgIconBox* box, int position);
  // Selects the 0-based line and sends the select notification; with
  // activate, double-clicks it too (the activate notification).
  static HRESULT SelectListLine(ZEMDlgSelectorList* list, int line, int activate = 0);
  // Selects the 0-based line of a combo and sends its select notification.
  static HRESULT SelectComboLine(ZEMDlgCombo* combo, int line);
  // Selects the 0-based rows of a multi-column list at once (several only
  // when it allows it: E_INVALIDARG otherwise, and for a row outside) and
  // sends the select notification; with activate, double-clicks too.
  static HRESULT SelectListRows(ZEMDlgMultiList* list, const std::vector<int>& rows, int activate = 0);
  // The same for the 0-based lines of a list of one column.
  static HRESULT SelectListLines(ZEMDlgSelectorList* list, const std::vector<int>& lines, int activate = 0);
  // The tab of page in its tab container (ZEMDlgTabContainer): the page is
  // selected and the container sends its tab-select notification.
  static HRESULT SelectTabPage(ZEMDialog* page);
  // Types text into an editor (ZEMDlgEditor) in place of its text, with
  // its modify notification; E_INVALIDARG when a numeric editor refuses it.
  static HRESULT TypeText(ZEMDialog* editor, const ZEMUnicodeString& text);
  // Moves a spinner (ZEMDlgSpinner) to value, or types value into its
  // field: kept within its range, then its modify notification.
  static HRESULT SetSpinnerValue(ZEMDialog* spinner, float value);
  // A window's close button (a toolbar hides itself first).
  static HRESULT CloseWindow(ZEMDialog* window);
  // A dialog box's OK button (ZEMDlgDialog), or that of a message box shown
  // without blocking (ZEMDlgNotify; E_FAIL when it is not shown): its OK
  // notification.
  static HRESULT PressOK(ZEMDialog* dialog);
  // A dialog box's Cancel or Apply button (ZEMDlgDialog::HasButton; else
  // E_INVALIDARG): its Cancel or Apply notification.
  static HRESULT PressCancel(ZEMDialog* dialog);
  static HRESULT PressApply(ZEMDialog* dialog);
  // A folder chosen in a shown file box (ZEMDlgFile): its directory and its
  // OK notification; CancelFileBox its Cancel.
  static HRESULT ChooseFolder(ZEMDialog* box, const ZEMUnicodeString& folder);
  static HRESULT CancelFileBox(ZEMDialog* box);
  // Docks a toolbar elsewhere (ZEMDlgDock...), then its dock notification.
  static HRESULT DockToolBar(ZEMDlgToolBar* toolbar, unsigned long dockState);
  // Moves a floating toolbar's window to (x, y) on the screen; E_FAIL when
  // it is docked or locked.
  static HRESULT PlaceToolBar(ZEMDlgToolBar* toolbar, int x, int y);
  // Opens the menu on a widget (its parent when null): the menu is shown and
  // sends its visibility notification. on (or the parent) must be reachable.
  static HRESULT OpenContextualMenu(ZEMDlgContextualMenu* menu, ZEMDialog* on = nullptr);
  static HRESULT CloseContextualMenu(ZEMDlgContextualMenu* menu);
  // A right click on a line of a list (ZEMDlgSelectorList or
  // ZEMDlgMultiList; E_INVALIDARG for another widget): the list's contextual
  // line becomes line (kept as given, -1 or the line count for the space
  // below the lines), then the menu opens on the list as above.
  static HRESULT OpenContextualMenuOnLine(ZEMDlgContextualMenu* menu, ZEMDialog* list, int line);
  // A control picked while its window is in the pick-a-control help mode
  // (ZEMDlgWindow::QueryHelpOnContext): its long-help identifier becomes the
  // main application's current one and the mode ends. E_FAIL when no window
  // of the control is in that mode.
  static HRESULT PickForHelp(ZEMDialog* control);
  // The first reachable item or button under root (depth first, root
  // included) whose accelerator is that text (ASCII case ignored) is chosen
  // or pressed.
  static HRESULT PressKey(ZEMDialog* root, const ZEMUnicodeString& accelerator);

  // Drags source onto target and drops it at (x, y) with the key state
  // (ZEMDlgKeyControl). The source sends its drag notification; the drag
  // happens only when that made the application start a system drag
  // (ZEMInteractiveApplication::StartDrag), else S_FALSE. The target gets
  // drag enter and drag over, then the drop when it chose a drop effect
  // (SetDropEffect; masked by the allowed effects), else drag leave. The
  // source then gets end drop with that effect, or cancel drag. The effect
  // is written to *dropEffect when given (0 for no drop).
  static HRESULT DragAndDrop(ZEMDialog* source, ZEMDialog* target, int x, int y, int keyState = 0,
                             int* dropEffect = nullptr);
  // A text dragged from another process (copy allowed) onto target.
  static HRESULT DropExternalText(const ZEMString& format, const ZEMUnicodeString& text, ZEMDialog* target, int x,
                                  int y, int keyState = 0, int* dropEffect = nullptr);

  // The user acts on an MDI child (ZEMDlgMDIChild) with a
  // ZEMDlgMDIChild::Action: activates, restores, moves, sizes, minimises,
  // maximises, closes it or asks for the next one. E_INVALIDARG for another
  // widget or code.
  static HRESULT ActOnMDIChild(ZEMDialog* child, int action);
  // On a document window (ZEMDlgDocument): a file dropped on it, Escape,
  // a click on its logo, the session request, moving and sizing it.
  static HRESULT DropFile(ZEMDialog* document, const ZEMString& fileName);
  static HRESULT PressEscape(ZEMDialog* document);
  static HRESULT ClickLogo(ZEMDialog* document);
  static HRESULT RequestSession(ZEMDialog* document);
  static HRESULT MoveWindow(ZEMDialog* document);
  static HRESULT ResizeWindow(ZEMDialog* document);
  // Types text into a status bar's power-input field (ZEMDlgStatusBar);
  // E_FAIL when the field is not shown.
  static HRESULT TypePowerInput(ZEMDialog* statusBar, const ZEMUnicodeString& text);

  // The answer the next message box gets (ZEMDlgAnswer...).
  static void QueueMessageBoxAnswer(int answer);

  // The widget at path under root: names separated by "/", each searched
  // depth first below the previous one ("MenuBar/File/Open"); null when
  // one is missing. An empty path answers root.
  static ZEMDialog* Find(ZEMDialog* root, const char* path);

private:
  static HRESULT ActOnDocument(ZEMDialog* document, int action);
  static HRESULT PressDialogButton(ZEMDialog* dialog, int button);
};
