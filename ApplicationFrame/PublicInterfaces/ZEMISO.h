#pragma once
#include <unordered_set>
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCallbackManager.h"
#include "ZEMIID.h"
#include "ZEMPathElement.h"
#include "ZEMSysWeakRef.h"

class ZEM2DViewer;
class ZEM3DViewer;
class ZEM4x4Matrix;
class ZEMFrmEditor;
class ZEMNotification;
class ZEMViewer;
class ZEMViewpoint;

// An interactive set of an editor: objects a command shows for a while in
// the editor's viewers (previews, markers, feedback), of display type 0
// main, 1 furtive or 2 background (drawn behind the document). The set is
// shown through a path holding only itself, attached to the viewers'
// viewpoints; its changes reach the display as model events. Viewers
// attached or detached are announced by ZEMISOAdd2DViewer,
// ZEMISOAdd3DViewer, ZEMISORemove2DViewer and ZEMISORemove3DViewer on the
// set, the set as sender.
class ExportedByZEMApplicationFrame ZEMISO : public ZEMCallbackManager {
  ZEMDeclareClass;

public:
  enum VisuType { Visu2D = 0, Visu3D = 1 };

  ZEMISO(ZEMFrmEditor* editor, int displayType);
  // A copy would share the references of the original without its own.
  ZEMISO(const ZEMISO&) = delete;
  ZEMISO& operator=(const ZEMISO&) = delete;
  ~ZEMISO() override;

  // Elements are kept through their implementation objects; null elements,
  // elements without implementation and graphic representations are
  // ignored.
  virtual void AddElement(ZEMBaseUnknown* element);
  virtual void RemoveElement(ZEMBaseUnknown* element, int asRemoveRep = 0);
  // With a matrix the element moved, without it changed.
  virtual void UpdateElement(ZEMBaseUnknown* element, ZEM4x4Matrix* matrix = nullptr);
  // 1-based position; 0 when absent.
  int IsMember(ZEMBaseUnknown* element);
  // Every element leaves the display and the set; the viewers stay.
  void Empty();
  // Detaches from every viewer and lets viewers and elements go, silently.
  void Clean();

  void AddViewer(ZEM2DViewer* viewer);
  void AddViewer(ZEM3DViewer* viewer);
  void AddViewer(ZEMViewer* viewer, int visuType);
  void AddViewpoint(ZEMViewpoint* viewpoint, const std::vector<IID>& identifiers);
  void RemoveViewer(ZEM2DViewer* viewer);
  void RemoveViewer(ZEM3DViewer* viewer);
  void RemoveViewer(ZEMViewer* viewer, int visuType);
  void RemoveViewpoint(ZEMViewpoint* viewpoint, const std::vector<IID>& identifiers);

  // Each Init puts its cursor back to the start; each GetNext answers null
  // once past the end (entries not referenced). The viewer lists answer
  // what they hold: a viewer of any kind attached on a side is in that
  // side's list.
  void InitElementList() { _elementCursor = 0; }
  ZEMBaseUnknown* GetNextElement();
  void Init2DViewerList() { _2DViewerCursor = 0; }
  ZEMViewer* GetNext2DViewer();
  void Init3DViewerList() { _3DViewerCursor = 0; }
  ZEMViewer* GetNext3DViewer();
  void InitViewerFor2DList() { _viewerFor2DCursor = 0; }
  ZEMViewer* GetNextViewerFor2D();
  void InitViewerFor3DList() { _viewerFor3DCursor = 0; }
  ZEMViewer* GetNextViewerFor3D();

  int GetDisplayType() const { return _displayType; }
  ZEMFrmEditor* GetEditor() const { return _editor.Get(); }
  // What is attached to the viewpoints.
  ZEMPathElement& GetPath() { return _path; }

private:
  void Dispatch(ZEMNotification* event);
  void Notify(ZEMNotification* notification);
  void CreateAll();
  void Attach(ZEMViewer* viewer, int visuType);
  void AttachTo(ZEMViewpoint* viewpoint, const std::vector<IID>& identifiers);
  void Detach(ZEMViewer* viewer, int visuType);
  // Null, without implementation or refused: null.
  ZEMBaseUnknown* Accepted(ZEMBaseUnknown* element);

  std::vector<ZEMBaseUnknown*> _liste;
  // The same elements, for the membership test of large sets.
  std::unordered_set<const ZEMBaseUnknown*> _members;
  std::vector<ZEMViewer*> _3DViewers;
  std::vector<ZEMViewer*> _2DViewers;
  std::vector<ZEMViewer*> _viewersFor3D;
  std::vector<ZEMViewer*> _viewersFor2D;
  int _elementCursor = 0;
  int _3DViewerCursor = 0;
  int _2DViewerCursor = 0;
  int _viewerFor3DCursor = 0;
  int _viewerFor2DCursor = 0;
  ZEMWeakRef<ZEMFrmEditor> _editor;
  int _displayType;
  ZEMPathElement _path;
};
