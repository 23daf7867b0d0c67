#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMHandle.h"
#include "ZEMPathElement.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmEditor;
class ZEMNotificationDispatcher;
class ZEMViewer;

// Makes the UI-active object of an editor stand out in its 3D views: when
// a change of UI-active object completes, the new object's graphic
// priority rises by one and the previous one's falls by one; in the
// editor's windows that show in lowlight, the product holding the
// UI-active object carries the lowlight exception, and the viewers'
// lowlight follows the kind of objects on the UI-active path. While the
// UI-active object is a product or an object of its spec tree, its
// modifications apply the lowlight again.
class ExportedByZEMApplicationFrame ZEMActiveObjectVisuController : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  explicit ZEMActiveObjectVisuController(ZEMFrmEditor* editor);
  ~ZEMActiveObjectVisuController() override;

  ZEMFrmEditor* GetEditor() const { return _editor.Get(); }
  // The dispatcher followed while lowlight windows exist, or null.
  ZEMNotificationDispatcher* GetModelDispatcher() const { return _dispatcher.get(); }

private:
  void ChangeCompletedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void ModelEventCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void CollectViewers(ZEMFrmEditor* editor);
  void Unfollow();
  void SwapPriority(ZEMFrmEditor* editor);
  void ApplyLowlight(ZEMFrmEditor* editor);
  void SetViewersLowlight(int on);

  ZEMPathElement _previousPath;
  ZEMPathElement _lowlightPath;
  ZEMWeakRef<ZEMFrmEditor> _editor;
  std::vector<ZEMViewer*> _viewers;
  ZEMHandle<ZEMNotificationDispatcher> _dispatcher;
  int _dispatcherCookie = 0;
};
