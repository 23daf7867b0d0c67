#pragma once
#include "ZEM4x4Matrix.h"
#include "ZEMApplicationFrameExport.h"
#include "ZEMGraphicAttributeSet.h"
#include "ZEMString.h"
#include "ZEMVisContainer.h"

class ZEM3DCustomRep;
class ZEM3DImagePixelGP;
class ZEMGraphicPrimitive;
class ZEMPixelImage;

// Where an immersive toolbar is: free (0 vertical, 1 horizontal) or docked
// at an edge of the viewer (2 left, 3 right, 4 bottom, 5 top).
enum ZEMVisToolbarDockState : int {
  ZEMVisFreeVertical = 0,
  ZEMVisFreeHorizontal = 1,
  ZEMVisDockedLeft = 2,
  ZEMVisDockedRight = 3,
  ZEMVisDockedBottom = 4,
  ZEMVisDockedTop = 5
};

// A toolbar drawn inside a 3D navigation viewer: a row of in-viewer
// buttons behind a handle image ("ImmersiveToolbarHandle.bmp"). The user
// drags it by the handle; dropped within 50 pixels of an edge it docks
// there, elsewhere it floats. A 3D picking device pointing at the row
// takes it over: a red circle marks the selected button, and turning the
// device a quarter turn runs from one end of the row to the other; moving
// the device more than 200 units away lets it go.
//
// The row runs at the orientation (degrees, 0 to the right, 90 downwards),
// which follows the dock state: 90 for 0, 2 and 3, 0 for the others.
class ExportedByZEMApplicationFrame ZEMVisToolbar : public ZEMVisContainer {
  ZEMDeclareClass;

public:
  ZEMVisToolbar(ZEMVisToolbarDockState dockState, const ZEMString& name, float scale);
  ~ZEMVisToolbar() override;

  ZEMVisToolbarDockState GetDockState() const { return _dockState; }
  void SetDockState(ZEMVisToolbarDockState dockState);
  int GetOrientation() const { return _orientation; }
  // Kept as degrees % 360 (the sign of degrees kept).
  void SetOrientation(int degrees);
  int IsPickingSubscribed() const { return _pickingSubscribed; }
  int IsGrabbing() const { return _grabbing; }
  int GetSelected() const { return _selected; }
  ZEM3DCustomRep* GetSelectionRep() const { return _selectionRep; }
  ZEMPixelImage* GetHandleImage(int vertical) const { return vertical ? _verticalHandle : _handle; }
  // The offset in pixels from one button to the next.
  void GetStep(float& dx, float& dy);

  void SetVisibility(ZEMVisVisibility visibility) override;
  void RequestPosition(int* x, int* y) override;
  void MoveReps() override;
  void DestroyRep() override;
  void Clean() override;
  virtual void BuildRep();
  virtual void MoveSelectionRep(int index);

  // 1 when the pixel lies in the band along the row of buttons (around a
  // single button, the circle of 15 x scale).
  int IsInZone(int x, int y);
  // The heading of a placement (radians), with its pitch and roll.
  static void GetHPR(const ZEM4x4Matrix& matrix, double& heading, double& pitch, double& roll);
  void ManipulateCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void IgnoreCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void On3DPicking(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

private:
  void SubscribePicking(int on);

  int _pickingSubscribed = 0;
  int _grabbing = 0;
  int _selected = 0;
  ZEMVisToolbarDockState _dockState;
  ZEM4x4Matrix _grab;
  int _orientation = 0;
  ZEMPixelImage* _handle = nullptr;
  ZEMPixelImage* _verticalHandle = nullptr;
  ZEM3DCustomRep* _selectionRep = nullptr;
  ZEMGraphicAttributeSet _selectionAttributes;
  ZEM3DImagePixelGP* _handleGP = nullptr;
  ZEMGraphicPrimitive* _selectionGP = nullptr;
};
