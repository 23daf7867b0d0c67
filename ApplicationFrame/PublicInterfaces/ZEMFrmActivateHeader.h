#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeaderWithCSO.h"
#include "ZEMHandle.h"
#include "ZEMIID.h"
#include "ZEMRepParams.h"
#include "ZEMUnicodeString.h"

class ZEMBaseUnknown;
class ZEMCmdAccess;
class ZEMDocument;
class ZEMIContextualSubMenu;
class ZEMPathElement;

// The edit entry of the edit menu and of contextual menus ("FrmActivate"):
// library "ZEMApplicationFrame", command class "ZEMFrmActivateCommand",
// state 1. It follows the current selection: with one path selected it
// finds, from the leaf up, the first object that is UI-activable, edited by
// a command of its own, or that offers a sub-menu and a name; the entry is
// titled after that object, its action item edits it, and its sub-menu
// shows the object's own entries and, for a path into another document,
// "OpenInNewWnd". With several objects selected the sub-menus are merged.
// Its representations are rebuilt on every availability change; while a
// contextual menu made from it is shown, selection changes leave it alone.
class ExportedByZEMApplicationFrame ZEMFrmActivateHeader : public ZEMCommandHeaderWithCSO {
  ZEMDeclareClass;

public:
  explicit ZEMFrmActivateHeader(const ZEMString& identifier);
  ~ZEMFrmActivateHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

  ZEMCmdRep* CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyMenuRep(ZEMCmdStarter* starter) override;
  ZEMCmdRep* CreateCtxMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyCtxMenuRep(ZEMCmdStarter* starter) override;
  // Always null.
  ZEMCommand* StartCommand() override;
  void BecomeAvailable() override;
  void BecomeUnavailable() override;
  void DeleteCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie) override;
  void CheckCSO(ZEMCSO* selection) override;
  virtual ZEMCmdRep* DoCreateRep(ZEMRepParams* params);
  virtual void DoDestroyRep(ZEMRepParams* params);

  const ZEMUnicodeString& GetActionName() const { return _actionName; }
  // The path the action item activates (still the header's), or null.
  ZEMPathElement* GetCurrentPath() const { return _currentPath.get(); }
  unsigned char IsPathActivable() const { return _pathActivable; }
  unsigned char WithOpenInNewWindow() const { return _openInNewWindow; }
  unsigned char IsMultiSelection() const { return _multiSel; }
  // The sub-menu shown (the header's), or null.
  ZEMCmdAccess* GetSubMenuAccess() const { return _subMenuAccess; }
  const IID& GetSubMenuIID() const { return _subMenuIID; }
  int IsCtxMenuShown() const { return _ctxMenuShown; }
  int GetRepCount() const { return static_cast<int>(_repParamsList.size()); }
  ZEMUnicodeString& GetHeaderTitle(ZEMUnicodeString& title);
  // The document a path leads into, when it is not editorDocument: that of
  // its first linkable object, else the one its first reference names.
  static ZEMDocument* GetDocToOpenInNewWindow(ZEMPathElement& path, const ZEMDocument* editorDocument);
  void OnWorkbenchChanged(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  ZEMCmdRep* DoCreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMKindOfRep kind);
  void DoDestroyMenuRep(ZEMCmdStarter* starter, ZEMKindOfRep kind);

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMFrmActivateHeader(ZEMCommandHeader* source);
  void InitHeader(ZEMFrmActivateHeader* source);
  void LoadHeaderNLSStrings();
  // 1 when the entry is to be offered for path and object.
  int SetCurrentProperties(ZEMBaseUnknown* object, ZEMPathElement* path);
  void SetMultiSelProperties(ZEMCSO* selection);
  void UpdateReps();
  // The sub-menu interface of object (one reference), or null.
  ZEMHandle<ZEMIContextualSubMenu> QueryContextualMenu(ZEMBaseUnknown* object);

private:
  void UpdateClientAccess();
  void ReleaseSubMenuObjects();
  void SetCurrentPath(ZEMPathElement* path);

  ZEMUnicodeString _editTitle;
  ZEMUnicodeString _definitionTitle;
  ZEMUnicodeString _multiSelTitle;
  ZEMUnicodeString _subMenuMsg;
  ZEMUnicodeString _actionName;
  ZEMUnicodeString _objectName;
  ZEMCmdAccess* _subMenuAccess = nullptr;
  ZEMHandle<ZEMPathElement> _currentPath;
  unsigned char _pathActivable = 0;
  unsigned char _openInNewWindow = 0;
  unsigned char _multiSel = 0;
  std::vector<ZEMRepParams*> _repParamsList;
  IID _subMenuIID;
  std::vector<ZEMHandle<ZEMIContextualSubMenu>> _subMenuObjects;
  int _ctxMenuShown = 0;
};
