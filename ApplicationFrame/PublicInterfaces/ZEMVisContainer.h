#pragma once
#include <unordered_set>
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMSysWeakRef.h"
#include "ZEMVisDialog.h"

class ZEM3DViewpoint;
class ZEMNotification;
class ZEMViewer;

// The base of the top-level in-viewer elements (toolbars, the contextual
// menu). It owns a viewpoint of its own (origin (0, 0, 300), focus 300,
// sight (0, 0, -1), up (0, 1, 0): its elements live near the plane z = 0),
// which it adds to the 3D navigation viewer of the current document window
// while it is shown there; it answers the conversions of every element
// below it, holds its children in order (not owned: each belongs to its
// maker and is told ParentDestroyed) and follows the viewer's resize and
// destruction. Under any other viewer, or without one, it stays hidden
// and unattached.
class ExportedByZEMApplicationFrame ZEMVisContainer : public ZEMVisDialog {
  ZEMDeclareClass;

public:
  explicit ZEMVisContainer(float scale);
  ~ZEMVisContainer() override;

  // 0 (shown) once attached to a 3D navigation viewer; else the current
  // visibility, unchanged.
  ZEMVisVisibility AttachToViewer(ZEMViewer* viewer);
  void RefreshViewport();
  // The elements in it (not the command-tree children).
  int GetChildCount();
  ZEMVisDialog* GetVisChild(int position);
  ZEM3DViewpoint* GetViewpoint() const { return _viewpoint; }
  ZEMViewer* GetViewer() const { return _viewer.Get(); }
  int IsBuilt() const { return _built; }

  void ViewerDestroyedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void GraphicWindowResizeCB(const char* event, void* sender, ZEMNotification* notification, void* data,
                             int cookie);

  void Clean() override;
  void NewChild(ZEMVisDialog* child, int declare) override;
  void RemoveChild(ZEMVisDialog* child, int declare) override;
  void RequestPosition(int* x, int* y) override;
  void GetPixelFromOrigin(ZEMMathPoint& point, int& x, int& y) override;
  void GetOriginFromPixel(ZEMMathPoint& point, int x, int y, float depth) override;
  float GetPixelFromModelRatio(ZEMMathPoint& point) override;
  void SetPixelPosition(int x, int y) override;
  void Draw() override;
  unsigned int SetCursor(unsigned int cursor) override;
  void SetVisibility(ZEMVisVisibility visibility) override;
  ZEMVisVisibility RequestVisibilityFromChild(ZEMVisVisibility visibility, ZEMVisDialog* child,
                                              ZEM3DRep* rep) override;
  float GetScale(int mode) override;
  // A container has no size: the outputs are left as they are.
  void GetSize(int& width, int& height) override;
  virtual void DestroyRep();
  virtual void MoveReps();

protected:
  // The children, in order, without the ones gone.
  std::vector<ZEMVisDialog*> Children();
  void DropCallbacks(ZEMViewer* viewer);

  ZEM3DViewpoint* _viewpoint;
  ZEMWeakRef<ZEMViewer> _viewer;
  // The two support values, then the graphic width and height.
  float _viewport[4] = {0, 0, 0, 0};
  std::vector<ZEMWeakRef<ZEMVisDialog>> _children;
  // Who was added and not removed (some may be gone): a new child is
  // appended without a walk of the row.
  std::unordered_set<const ZEMVisDialog*> _added;
  float _scale;
  int _built = 0;
};
