#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"
#include "ZEMVisDialog.h"

class ZEM3DImagePixelGP;
class ZEMNotification;
class ZEMPixelImage;

// A group of commands of an immersive toolbar, shown as one place of the
// toolbar: only its first button shows, marked by the box image
// ("IconBox.bmp"). A drag on the box lays the other buttons out across the
// toolbar (to the right of a vertical toolbar, below a horizontal one or
// outside a toolbar) and focuses the button under the pointer; released
// over a button, that button becomes the first and its command starts.
// The box itself never moves. It has no viewpoint: conversions,
// visibility, cursor and redraw are its toolbar's; its buttons belong to
// their starters.
class ExportedByZEMApplicationFrame ZEMVisIconBox : public ZEMVisDialog {
  ZEMDeclareClass;

public:
  ZEMVisIconBox(ZEMVisDialog* dialog, const ZEMString& name);
  ~ZEMVisIconBox() override;

  int GetButtonCount();
  // From 1, in the box's order; null out of range.
  ZEMVisDialog* GetButton(int position);
  // The button focused during a drag (from 1); 0 for none.
  int GetHovered() const { return _hovered; }
  ZEMPixelImage* GetBoxImage() const { return _boxImage; }
  int IsBuilt() const { return _built; }
  // The offset in pixels from one button to the next.
  void GetStep(int& dx, int& dy);

  void Clean() override;
  void NewChild(ZEMVisDialog* child, int declare) override;
  void RemoveChild(ZEMVisDialog* child, int declare) override;
  void RequestPosition(int* x, int* y) override;
  void SetPixelPosition(int x, int y) override;
  void SetVisibility(ZEMVisVisibility visibility) override;
  ZEMVisVisibility RequestVisibilityFromChild(ZEMVisVisibility visibility, ZEMVisDialog* child,
                                              ZEM3DRep* rep) override;
  float GetScale(int mode) override;
  // The first button's size; 22 x 22 without buttons.
  void GetSize(int& width, int& height) override;

  void BeginManipulateCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void ManipulateCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void EndManipulateCB(ZEMCommand* from, ZEMNotification* notification, void* data);

private:
  std::vector<ZEMVisDialog*> Buttons();
  void BuildRep();
  void DestroyRep();
  void MoveReps();
  void ResetManipulator();

  std::vector<ZEMWeakRef<ZEMVisDialog>> _children;
  unsigned int _savedCursor = 1;
  int _hovered = 0;
  ZEMPixelImage* _boxImage = nullptr;
  ZEM3DImagePixelGP* _boxGP = nullptr;
  int _built = 0;
};
