#pragma once
#include <span>
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgDialog.h"
#include "ZEMICamera.h"
#include "ZEMHandle.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMBaseUnknown;
class ZEMCallbackManager;
class ZEMDlgContextualMenu;
class ZEMDlgEditor;
class ZEMDlgFrame;
class ZEMDlgPushButton;
class ZEMDlgPushItem;
class ZEMDlgSelectorList;
class ZEMFrmCameraProperties;
class ZEMFrmLayout;
class ZEMFrmWindow;
class ZEMIAViewer;
class ZEMNotification;
class ZEMViewer;

// The named views panel "ViewManagerPanel": the standard views of the
// current viewer, then the document's saved and temporary views of the
// viewer's kind, sorted. The user applies one (OK, Apply, a double click),
// adds the current view under a generated name, overwrites, renames,
// deletes, reverses the view and opens the camera properties panel.
//
// The layout makes one, hidden; SetVisibility(2) shows it for the current
// window, 4 hides it. While shown it follows the window, the viewer and
// the UI-active object, and sends and receives the camera events of
// ZEMFrmCameraEvents on the layout's callback manager.
class ExportedByZEMApplicationFrame ZEMFrmViewManager : public ZEMDlgDialog {
  ZEMDeclareClass;

public:
  explicit ZEMFrmViewManager(ZEMDialog* parent);
  ~ZEMFrmViewManager() override;

  // 2 shows the panel for the layout's current window (nothing without a
  // window or a viewer; hidden when the document has no camera list); any
  // other state goes to the dialog.
  void SetVisibility(unsigned long state) override;
  ZEMString GetResourceFilename(int index) const override;

  // The camera selected in the list; no reference added.
  ZEMICamera* GetCurrentCamera() const { return _currentCamera.get(); }
  ZEMViewer* GetCurrentViewer() const { return _currentViewer.Get(); }
  // 1 for a standard view: a name beginning with "*" or equal to the title
  // of one of the standard view headers.
  int IsStdCamera(ZEMICamera* camera) const;

  // The cameras listed, in the order shown.
  const std::vector<ZEMICamera_var>& GetShownList() const { return _shownList; }
  const ZEMUnicodeString& GetPrefix() const { return _prefix; }
  // 0 all, 1 2D (a 3D viewer showing a 2D viewpoint), 2 2D (a 2D viewer),
  // 3 3D.
  int GetKindFilter() const { return _kindFilter; }
  ZEMFrmCameraProperties* GetPropertiesPanel() const { return _properties.Get(); }

  // Dialog notifications.
  void OkCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void ApplyViewCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void CloseCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void ModifyViewCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void AddViewCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void DeleteViewCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void ReverseCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void PropertiesCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void SelectViewCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void ActivateViewCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void EditViewCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void EditPrefixCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  // Events of the layout's callback manager.
  void WindowCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void CameraCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

  // The camera waiting for the end of a viewpoint animation (null when
  // none); no reference added.
  static ZEMICamera* GetWaitingCamera();

private:
  void AddCB();
  void RemoveCB();
  ZEMViewer* GetActiveViewer() const;
  // Window, viewer, kind filter and document for the current window; 0
  // without a window or a viewer.
  int FollowWindow(ZEMFrmWindow* window);
  std::vector<ZEMICamera_var>& GetCameraList(int sorted);
  ZEMUnicodeString GetDefaultName() const;
  int IsUnicName(const ZEMUnicodeString& name) const;
  void UpdateViewList();
  void UpdatePanel();
  ZEMICamera* FindShown(const ZEMUnicodeString& name) const;
  void SetCurrentCamera(ZEMICamera* camera);
  void SelectName(const ZEMUnicodeString& name, int notify);
  void Send(const char* event, ZEMICamera* camera);
  void Apply();
  int IsShown() const;
  ZEMBaseUnknown* Document() const;
  // The camera a camera event carries (null for the layout as sender).
  ZEMICamera* EventCamera(void* sender) const;
  void ReleaseWaitingCamera();
  void TakeText(const ZEMUnicodeString& text);
  // Names a captured camera and puts it into the document's saved list,
  // else its temporary list; the camera listed (no reference), or null.
  ZEMICamera* CreateInDocument(ZEMICamera* captured);
  // While journalling: the current viewer's automation interface.
  ZEMHandle<ZEMIAViewer> AutomationViewer();
  int JournalledApply(ZEMICamera* camera);
  void JournalledModify(ZEMICamera* target, ZEMICamera* captured);
  // An automation array of the values.
  static std::vector<double> BuildSafeArrayVariant(std::span<const double> values);

  ZEMWeakRef<ZEMFrmLayout> _layout;
  ZEMWeakRef<ZEMFrmWindow> _currentWindow;
  ZEMWeakRef<ZEMViewer> _currentViewer;
  ZEMWeakRef<ZEMBaseUnknown> _document;
  ZEMICamera_var _currentCamera;
  ZEMDialog* _parent = nullptr;
  ZEMWeakRef<ZEMDlgFrame> _mainFrame;
  ZEMWeakRef<ZEMDlgFrame> _cmdFrame;
  ZEMWeakRef<ZEMDlgFrame> _listFrame;
  ZEMWeakRef<ZEMDlgPushButton> _modifyBtn;
  ZEMWeakRef<ZEMDlgPushButton> _addBtn;
  ZEMWeakRef<ZEMDlgPushButton> _deleteBtn;
  ZEMWeakRef<ZEMDlgPushButton> _propertiesBtn;
  ZEMWeakRef<ZEMDlgPushButton> _reverseBtn;
  ZEMWeakRef<ZEMDlgSelectorList> _viewList;
  ZEMWeakRef<ZEMDlgEditor> _viewEdit;
  ZEMWeakRef<ZEMDlgContextualMenu> _ctxMenu;
  ZEMWeakRef<ZEMDlgPushItem> _prefixItem;
  ZEMUnicodeString _prefix;
  int _prefixEditing = 0;
  int _globalCamera = 0;
  int _kindFilter = 0;
  int _count = 0;
  int _selected = 0;
  ZEMUnicodeString _selectedName;
  ZEMWeakRef<ZEMFrmCameraProperties> _properties;
  std::vector<ZEMICamera_var> _shownList;
  std::vector<ZEMICamera_var> _standardList;
  std::vector<ZEMICamera_var> _resultList;
  ZEMCallbackManager* _callbackManager = nullptr;
  // Set while the panel writes a name into its own editor or list.
  int _updating = 0;
};
