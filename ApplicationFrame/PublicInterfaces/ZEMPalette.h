#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdContainer.h"
#include "ZEMCommand.h"
#include "ZEMSysWeakRef.h"

#include <vector>

class ZEMCmdRep;
class ZEMDialog;
class ZEMDlgToolBar;
class ZEMNotification;

// The toolbar window of one container: its column count, dock position and
// hidden state. A command of the command tree, not owned by its container:
// it asks for its own destruction when the container goes. The window and
// the buttons are the palettes' own work; here is what the access tree asks
// of a palette.
class ExportedByZEMApplicationFrame ZEMPalette : public ZEMCommand {
  ZEMDeclareClass;

public:
  // 0 columns, shown, top.
  ZEMPalette();
  // numPerRow -1: starts hidden with 0 columns.
  ZEMPalette(int numPerRow, ZEMCmdContainer::ComponentPosition position);
  // Columns, hidden state and position of other; no model.
  ZEMPalette(ZEMPalette& other);
  ~ZEMPalette() override;

  // Names the palette after model and follows the model's deletion.
  void SetModel(ZEMCmdContainer* model);
  ZEMCmdContainer* GetModel() const { return _model.Get(); }

  void CreateButtons(ZEMDialog* parent, ZEMCmdContainer* model, ZEMDlgToolBar* toolbar, int);
  void DeleteButtons(int destroyWindow, int repsOnly, int = 0);
  void Show(ZEMDialog* parent, ZEMCmdContainer* model);
  void Hide(int hidden);
  void CreateVisButtons();
  void DeleteVisButtons();
  // The window takes the frame's dock mode (SetDockMode(0)); nothing
  // before the palette has a window.
  virtual void SetPaletteVisualIdentity();

  ZEMCmdContainer::ComponentPosition GetPosition() const { return _position; }
  void SetPosition(ZEMCmdContainer::ComponentPosition position);
  int GetNbColumns() const { return _columns; }
  // 1 when the palette started hidden.
  int GetInitialVisibility() const { return _initialVisibility; }
  // 1 hidden, 0 shown.
  int IsHidden() const { return _hidden; }

  // While customising, the palette handles the drops on the widget of rep.
  void SetDragDropMode(ZEMCmdRep* rep);
  void UnsetDragDropMode(ZEMCmdRep* rep);
  int IsInDragDropMode(ZEMCmdRep* rep) const;

  void DeleteCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

private:
  int _deleteCookie = 0;
  int _columns = 0;
  int _lastSavedHidden = 0;
  int _initialVisibility = 0;
  int _hidden = 0;
  ZEMCmdContainer::ComponentPosition _position = ZEMCmdContainer::Top;
  ZEMWeakRef<ZEMCmdContainer> _model;
  std::vector<ZEMWeakRef<ZEMCmdRep>> _dragDropReps;
};
