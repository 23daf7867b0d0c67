#pragma once
#include <cstdint>
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdContainer.h"
#include "ZEMCommand.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdRep;
class ZEMDialog;
class ZEMDlgToolBar;
class ZEMNotification;
class ZEMVisToolbar;

// The toolbar window of one container: its column count, dock position and
// hidden state, the latter kept per container name in the settings
// ("FrameGeneral" / "ToolBarVisibility"). A command of the command tree,
// not owned by its container: it asks for its own destruction when the
// container goes, and its toolbar window (whose father it is) goes with it.
//
// Window states: none; built and shown (or hidden); built and put aside
// (DeleteButtons(0, 0) when every button accepts a change of context: the
// buttons stay, the window hides); emptied (a button refused: window kept
// and hidden, buttons gone); gone (DeleteButtons with destroyWindow).
class ExportedByZEMApplicationFrame ZEMPalette : public ZEMCommand {
  ZEMDeclareClass;

public:
  // 0 columns, shown, top.
  ZEMPalette();
  // numPerRow -1: starts hidden with 0 columns.
  ZEMPalette(int numPerRow, ZEMCmdContainer::ComponentPosition position);
  // Columns, hidden state and current position of other; no model, window
  // or subscription.
  ZEMPalette(ZEMPalette& other);
  ~ZEMPalette() override;

  // Names the palette after model, reads its stored hidden state and
  // follows the model's deletion.
  void SetModel(ZEMCmdContainer* model);
  ZEMCmdContainer* GetModel() const { return _model.Get(); }

  // Builds the toolbar window and its buttons; toolbar non-null adopts that
  // window. The model and the last argument are not used (the palette's own
  // model is).
  void CreateButtons(ZEMDialog* parent, ZEMCmdContainer* model, ZEMDlgToolBar* toolbar, int);
  void DeleteButtons(int destroyWindow, int repsOnly, int = 0);
  // Builds when there is no window yet, else shows the window (forced while
  // the toolbar list switches the toolbar on).
  void Show(ZEMDialog* parent, ZEMCmdContainer* model);
  // Hides the window; hidden becomes the hidden state.
  void Hide(int hidden);
  // The toolbar inside the 3D navigation viewer, while the model is
  // immersive: made (docked after the position) or shown again, with each
  // child's in-viewer representation. Deleting it only hides it while the
  // model stays immersive.
  void CreateVisButtons();
  void DeleteVisButtons();
  ZEMVisToolbar* GetVisToolbar() const { return _visToolbar.Get(); }
  // The window takes the frame's dock mode (SetDockMode(0)).
  virtual void SetPaletteVisualIdentity();
  // Makes the window forget its geometry (when built).
  void CleanDialogSettings();

  // Read back from the window's dock state first.
  ZEMCmdContainer::ComponentPosition GetPosition();
  void SetPosition(ZEMCmdContainer::ComponentPosition position);
  void RefreshPosition();
  int GetNumPerRow() const;
  void SetNumPerRow(int count);
  int GetNbColumns() const { return _columns; }
  void SetNbColumns(int columns) { _columns = columns; }
  // 1 when the palette started hidden.
  int GetInitialVisibility() const { return _initialVisibility; }
  // 1 hidden, 0 shown.
  int IsHidden() const { return _hidden; }
  // Whether the window is on screen (without window: not hidden).
  int IsReallyDisplayed() const;
  void SetAsTheBottomToolbar() { _styleFlags = 0x1000000; }
  // The style the window is made with.
  std::uint32_t GetToolbarStyle() const;
  int IsBuilt() const { return _built; }
  int IsWindowMade() const { return _windowMade; }
  ZEMDlgToolBar* GetToolbar() const { return _toolbar.Get(); }

  // Writes the hidden state under the model's name: -3 while the customise
  // dialog is open; otherwise only when it changed since the last read or
  // write, unless force.
  void SavePreferences(int force);
  // Saves "FrameGeneral", where the hidden states are kept.
  static HRESULT SaveHiddenStates();
  // Process-wide: set by the toolbar list around the Show it makes, so that
  // the window shows whatever hides it.
  static void SetShownFromToolbarList(int shown) { _shownFromList = shown; }
  static int IsShownFromToolbarList() { return _shownFromList; }

  // While customising, the palette handles the drops on the widget of rep:
  // the widget is made sensitive and its drag notifications come to the
  // callbacks below, with rep's access as data. Without rep: every child's
  // representation (an icon box's children's too).
  void SetDragDropMode(ZEMCmdRep* rep);
  void UnsetDragDropMode(ZEMCmdRep* rep);
  // The same for the representation of every child of the model, in order:
  // an icon box's own children first, then the child itself. Nothing without
  // a model.
  void SetDragDropMode();
  void UnsetDragDropMode();
  int IsInDragDropMode(ZEMCmdRep* rep) const;

  // 1 while a drop lands in the toolbar its drag started from.
  static int GetOneDndToolbar();
  static void SetOneDndToolbar(int one);
  // The drag in progress forgotten: a batch a drop opened ends, a waiting
  // icon-box clone goes. Each drag start does it first.
  static void ResetDrag();

  // On button widgets while customising; data is the access under the
  // pointer. Only drags of this process's own drag sources (buttons, icon
  // boxes, the customise dialog's widgets) carrying the header prefix (or
  // the new icon box marker) are taken.
  void DragEnterCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void DragOverCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void DragLeaveCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void DropCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  // The frame's drag-and-drop notifications of the buttons (starts, ends,
  // choices, clones), each answered 1; drags over a button of the main
  // document window go to its external texts.
  int AnalyseNotification(ZEMCommand* sender, ZEMNotification* notification) override;

  void DeleteCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void HideCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void PositionCB(ZEMCommand* sender, ZEMNotification* notification, void* data);

private:
  void ReadPreferences();
  // The drag's acceptance tests, the refusal of a workbench command on a
  // toolbar of global commands (1 refuses), the effect given to the
  // application, and the first free "CustoButton" name.
  bool Accepts(ZEMCommand* sender, ZEMNotification* notification, const char* className) const;
  int DropLocalCmdOnGlobalTb(ZEMNotification* notification) const;
  void SetEffect(ZEMNotification* notification) const;
  ZEMString FreeName() const;
  // Takes toolbar as the window: title, palette, father, close and dock.
  void Bind(ZEMDlgToolBar* toolbar);
  // The container's representation, bound to the window.
  void MakeContainerRep(ZEMDialog* parent, ZEMCmdContainer* model);
  // Every child's toolbar representation and the container's go; the
  // window stays.
  void RemoveReps(ZEMCmdContainer* model);

  int _deleteCookie = 0;
  int _columns = 0;
  int _lastSavedHidden = 0;
  int _initialVisibility = 0;
  int _hidden = 0;
  int _built = 0;
  int _windowMade = 0;
  std::uint64_t _styleFlags = 0;
  ZEMCmdContainer::ComponentPosition _position = ZEMCmdContainer::Top;
  ZEMWeakRef<ZEMCmdContainer> _model;
  ZEMWeakRef<ZEMDlgToolBar> _toolbar;
  std::vector<ZEMWeakRef<ZEMCmdRep>> _dragDropReps;
  // The container's representation made here: it has no window to own it
  // when the palette has no parent, so it goes with the container.
  ZEMWeakRef<ZEMCmdRep> _containerRep;
  // Owned: cleaned and deleted by DeleteVisButtons or the destructor.
  ZEMWeakRef<ZEMVisToolbar> _visToolbar;
  static int _shownFromList;
};
