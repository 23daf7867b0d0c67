#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMHandle.h"
#include "ZEMIID.h"
#include "ZEMInPlaceSite.h"
#include "ZEMPathElement.h"
#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMActivationContext;
class ZEMActiveObjectVisuController;
class ZEMFrmEditor;
class ZEMNotification;
class ZEMStackableCommandSet;

// The activation state of one editor: its active path (the objects the user
// works in, from the document down) and its UI-active object (the path down
// to the object edited in place). It carries out every change of the active
// path: it leaves the UI-activated objects that are not on the new path
// (leaf first), asks the sites and vetoes of the new path, and UI-activates
// the objects of the new path (top first) in the sites that host them. When
// the UI-active object changes it switches the current workshop and the
// editor's default command.
//
// The editing context is the way in (ZEMFrmEditor::SetActivePath and
// SetUIActiveObject); it calls the ...FromContext operations.
//
// With the environment variable ENABLE_SAFE_UIACTIVATION set when the
// library loads, a process-wide registry records in which editor each
// UI-activated object is, and an object UI-active in another editor is
// refused (-3) after the activation notice.
class ExportedByZEMApplicationFrame ZEMActiveObject : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  explicit ZEMActiveObject(ZEMFrmEditor* editor);
  ~ZEMActiveObject() override;

  ZEMFrmEditor* GetEditor() const { return _editor.Get(); }

  // Through the editing context, for its current editor; nothing (E_FAIL)
  // without context.
  virtual void SetUIActiveObject(const ZEMPathElement& path);
  virtual void SetActivePath(const ZEMPathElement& path);
  virtual HRESULT SetActivePath(ZEMPathElement* path);
  virtual ZEMPathElement& GetUIActiveObject() { return _uiActiveObject; }
  virtual ZEMPathElement& GetActivePath() { return _activePath; }
  // The site of the deepest UI-activable object of the active path (null
  // when that object is no site); without one, the deepest site of the
  // active path, else the editor's document.
  virtual ZEMInPlaceSite_var GetActivationSite();
  // The first site above the UI-active object, else the editor's document;
  // null when the UI-active path does not end with a UI-activable object.
  virtual ZEMInPlaceSite_var GetDeactivationSite();
  // Records the UI-active object (the path down to its UI-activable object)
  // and, for the current editor, switches workshop and default command.
  virtual void SetUIActiveObjectFromContext(const ZEMPathElement& path);
  virtual void SetActivePathFromContext(const ZEMPathElement& path, unsigned char withUndo);
  // The UI activation proper. -1 null path; -2 a site refused or a veto
  // vetoed; -3 the object is UI-active in another editor; E_FAIL the
  // activation context refused; 0 otherwise (also for a path without
  // UI-activable object, and when an object stopped the walk). The refusals
  // do not stop it while the layout activates an editor. A failed call
  // changes nothing.
  virtual HRESULT SetActivePathFromContext(ZEMPathElement* path, unsigned char withUndo);

  // The permission check alone: 0, -2 or -3.
  HRESULT IsPathAuthorized(ZEMPathElement* path);

  // 1 after a change of the UI-active object not yet announced.
  unsigned char HasUIActiveObjectChanged() const { return _changed; }
  // Clears the mark; when it was set and there is a current editor, sends
  // ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED on that editor once.
  void NotifyNewUIActiveObject();

  // The stacked activation mode (ZEMActivationContext).
  unsigned char StackObject(ZEMPathElement* path, ZEMStackableCommandSet* commands, const ZEMString& workbench);
  unsigned char UnstackObject();
  unsigned char IsObjectStacked() const;
  void CancelStackedObject();
  // Puts context (held with a reference) in place of the one made with this
  // active object, as a module with a stacked mode of its own would.
  void InternalSetActivationContext(ZEMActivationContext* context);

  // Follows the current workbench: the identifier asked of sites for their
  // veto is the one the workbench maps ZEMIInPlaceSiteVeto's to.
  void OnWorkbenchChanged(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

private:
  // 0, or -3 with the other editor, or -2.
  HRESULT CanUIActivate(ZEMPathElement* path, ZEMFrmEditor*& otherEditor);
  // UIDeactivate of candidate, and it leaves the UI-activated list; false
  // when it refused and stays UI-active.
  bool Deactivate(ZEMBaseUnknown* candidate, unsigned char withUndo);
  void TraceState(const char* when);

  ZEMPathElement _activePath;
  ZEMPathElement _uiActiveObject;
  ZEMWeakRef<ZEMFrmEditor> _editor;
  unsigned char _changed = 0;
  ZEMHandle<ZEMActiveObjectVisuController> _visuController;
  ZEMHandle<ZEMActivationContext> _activationContext;
  IID _vetoIID;
  // The implementation objects this active object UI-activated.
  ZEMPathElement _uiActivated;
};

// The path that SetActivePathFromContext is activating; empty outside it.
ExportedByZEMApplicationFrame ZEMPathElement& ZEMAfrGetPathBeingActivated();

// The registry of UI-activated objects (only with ENABLE_SAFE_UIACTIVATION):
// every UI-activable object of path gets editor, or loses its record.
ExportedByZEMApplicationFrame void registerUI(const ZEMPathElement& path, ZEMFrmEditor* editor);
ExportedByZEMApplicationFrame void unregisterUI(const ZEMPathElement& path);
// 1 when object (by its implementation object) has a record; its editor in
// *editor when given.
ExportedByZEMApplicationFrame int isRegisteredUI(ZEMBaseUnknown* object, ZEMFrmEditor** editor);
// Every record of editor goes (when it closes).
ExportedByZEMApplicationFrame void unregisterEditorUI(ZEMFrmEditor* editor);
