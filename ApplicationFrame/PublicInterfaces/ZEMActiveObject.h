#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMPathElement.h"
#include "ZEMResult.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmEditor;

// The activation state of an editor: the active path, the path of the
// UI-active object, and whether an object is stacked on the activation.
// Only the editing context sets the paths.
class ExportedByZEMApplicationFrame ZEMActiveObject : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  explicit ZEMActiveObject(ZEMFrmEditor* editor);
  ~ZEMActiveObject() override;

  ZEMFrmEditor* GetEditor() const { return _editor.Get(); }
  ZEMPathElement& GetActivePath() { return _activePath; }
  ZEMPathElement& GetUIActiveObject() { return _uiActivePath; }

  // E_FAIL for a null path.
  HRESULT SetActivePathFromContext(ZEMPathElement* path, unsigned char flag);
  void SetActivePathFromContext(const ZEMPathElement& path, unsigned char flag);
  // Marks the UI-active object as changed until NotifyNewUIActiveObject.
  void SetUIActiveObjectFromContext(const ZEMPathElement& path);

  // 1 after a change of the UI-active object not yet announced.
  unsigned char HasUIActiveObjectChanged() const { return _uiChanged; }
  // Clears the mark; when it was set and there is a current editor, sends
  // ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED on that editor once.
  void NotifyNewUIActiveObject();

  bool IsObjectStacked() const { return _stacked; }
  void SetObjectStacked(bool stacked) { _stacked = stacked; }
  void CancelStackedObject() { _stacked = false; }

private:
  ZEMWeakRef<ZEMFrmEditor> _editor;
  ZEMPathElement _activePath;
  ZEMPathElement _uiActivePath;
  unsigned char _uiChanged = 0;
  bool _stacked = false;
};
