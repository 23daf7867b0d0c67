#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMGraphicAttributeSet.h"
#include "ZEMMathPoint.h"
#include "ZEMSysWeakRef.h"

class ZEM3DImagePixelGP;
class ZEM3DManipulator;
class ZEM3DRep;
class ZEMPixelImage;

// 0 shown, 1 hidden.
enum ZEMVisVisibility : int { ZEMVisShown = 0, ZEMVisHidden = 1 };
// 0 available, 1 unavailable.
enum ZEMVisAvailability : int { ZEMVisAvailable = 0, ZEMVisUnavailable = 1 };
// The events of a button's state table (ZEMVisCmd::Action).
enum ZEMVisCmdAction : int {
  ZEMVisSTART = 0,
  ZEMVisSTOP = 1,
  ZEMVisFOCUS = 2,
  ZEMVisENDFOCUS = 3,
  ZEMVisAVAILABLE = 4,
  ZEMVisUNAVAILABLE = 5,
  ZEMVisACTIVATE = 6,
  ZEMVisDEACTIVATE = 7
};

// An element drawn inside a 3D navigation viewer (button, icon box,
// toolbar, contextual menu): its representation, its parent element, its
// visibility, its place in viewer pixels (x to the right, y downwards from
// the top edge) and in the model space of its container's viewpoint.
// Whatever needs the viewer (conversions, cursor, redraw) it asks of its
// parent; without one it answers neutral values. A command of the global
// command selector, so that manipulators and events can call it back.
//
// An element ends in two steps: Clean (once), then ZEMCommandDeletion by
// its maker. Neither the destructor nor this base's Clean releases the
// representation or the manipulator: that is the subclasses' clean-up.
class ExportedByZEMApplicationFrame ZEMVisDialog : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMVisDialog(ZEMVisDialog* parent);
  ~ZEMVisDialog() override;

  ZEMVisDialog* GetParentElement() const { return _parent.Get(); }
  int IsCleaned() const { return _cleaned; }
  ZEM3DRep* GetRep() const { return _rep; }
  ZEM3DManipulator* GetManipulator() const;

  // Cleaned; parent, representation and manipulator forgotten.
  virtual void Clean();
  virtual void NewChild(ZEMVisDialog* child, int declare);
  virtual void RemoveChild(ZEMVisDialog* child, int declare);
  virtual void ParentDestroyed();
  // Asked by a new child for its pixel position; this base leaves it.
  virtual void RequestPosition(int* x, int* y);
  virtual void GetPixelFromOrigin(ZEMMathPoint& point, int& x, int& y);
  virtual void GetOriginFromPixel(ZEMMathPoint& point, int x, int y, float depth);
  // The model length of one pixel at point.
  virtual float GetPixelFromModelRatio(ZEMMathPoint& point);
  virtual void SetPixelPosition(int x, int y);
  virtual void GetOrigin(ZEMMathPoint& point);
  virtual void GetPixelPosition(int& x, int& y);
  virtual void Draw();
  // Answers the cursor the viewer had.
  virtual unsigned int SetCursor(unsigned int cursor);
  virtual void SetVisibility(ZEMVisVisibility visibility) = 0;
  virtual ZEMVisVisibility GetVisibility();
  // The visibility a child may take; rep is the child's representation.
  virtual ZEMVisVisibility RequestVisibilityFromChild(ZEMVisVisibility visibility, ZEMVisDialog* child, ZEM3DRep* rep);
  // A button reports the start or stop of its command.
  virtual void DeclareAction(ZEMVisDialog* child, ZEMVisCmdAction action);
  // mode 0 the layout scale, else the nominal scale.
  virtual float GetScale(int mode) = 0;
  virtual void GetSize(int& width, int& height) = 0;

protected:
  // The image file of that bare name zoomed by the layout scale, ready to
  // draw (four bytes a pixel, opaque); null when it cannot be read.
  ZEMPixelImage* ReadZoomedImage(const char* fileName);
  // The manipulator that drags the representation in its plane, its three
  // notifications (begin, each step, end) given to these methods.
  ZEM3DManipulator* MakeDragManipulator(ZEMCommandMethod begin, ZEMCommandMethod step, ZEMCommandMethod end);
  // image drawn at the origin moved by (ox, oy) pixels, in the representation
  // (a custom one), which is picked by the sphere around it.
  ZEM3DImagePixelGP* AddImageAtOrigin(ZEMPixelImage* image, int ox, int oy);

  ZEM3DRep* _rep = nullptr;
  ZEMGraphicAttributeSet _attributes;
  ZEMWeakRef<ZEM3DManipulator> _manipulator;
  ZEMWeakRef<ZEMVisDialog> _parent;
  ZEMVisVisibility _visibility = ZEMVisHidden;
  int _pixelX = 0;
  int _pixelY = 0;
  ZEMMathPoint _origin;
  int _cleaned = 0;
};
