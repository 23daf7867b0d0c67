#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMHandle.h"
#include "ZEMInPlaceSite.h"
#include "ZEMList.h"
#include "ZEMMathAxis.h"
#include "ZEMMathAxis2D.h"
#include "ZEMMathTransformation.h"
#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMActiveObject;
class ZEMCmdContainer;
class ZEMCommandHeader;
class ZEMCommandHeaderList;
class ZEMCommandSelector;
class ZEMCSO;
class ZEMDiaNoEngine;
class ZEMDlgDecorator;
class ZEMDocument;
class ZEMEditingContext;
class ZEMFrmCompassCommand;
class ZEMFrmDropSource;
class ZEMFrmDropTarget;
class ZEMFrmLayout;
class ZEMFrmWindow;
class ZEMHSO;
class ZEMInPlace3DSite;
class ZEMISO;
class ZEMK3Editor;
class ZEMOleDocument;
class ZEMPathElement;
class ZEMPSO;
class ZEMSDO;
// An OLE storage; only its address is used here.
class IStorage;

// Binds one open document (or one container) to what the user works with on
// it: its command selector, under which the editor and the commands started
// on the document live; its selection sets; its undo engine; its active
// object; its contextual menu "EditorMenu"; the decorator that is the parent
// of its windows; its OLE face; its header lists per workshop name. It counts
// its windows and keeps its default and repeatable commands and its prompt.
// At most one editor is current (SetCurrentEditor, through the context).
//
// Life: built complete by its constructor; ends by Close, which requests
// its delayed destruction together with its selector (unless an OLE
// container still holds the document: then the last release of the OLE
// document finishes the close). The editor is a command of the tree: never
// delete it, and never delete a command it started.
//
// The constructor without argument makes a bare editor: no document,
// selector, sets, menu nor undo engine, only the header lists, the window
// counting and the current-editor bookkeeping (every step checks for null).
class ExportedByZEMApplicationFrame ZEMFrmEditor : public ZEMCommand {
  ZEMDeclareClass;

public:
  ZEMFrmEditor();
  explicit ZEMFrmEditor(ZEMDocument* document, ZEMFrmEditor* parent = nullptr);
  // An editor of a container (any component); the editor holds a reference.
  explicit ZEMFrmEditor(ZEMBaseUnknown* container, ZEMFrmEditor* parent = nullptr);
  ~ZEMFrmEditor() override;

  // --- current editor -----------------------------------------------------
  // The current editor, or null; no reference for the caller.
  static ZEMFrmEditor* GetCurrentEditor();
  // Asks the editing context to change the current editor.
  static void SetCurrentEditor(ZEMFrmEditor* editor);
  // The switch itself; only the editing context calls it (ZEMFrmContext::SetEditor).
  static void SetCurrentEditorFromContext(ZEMFrmEditor* editor);
  // After a change of the current editor: the new one, when there is one,
  // gets EDITOR_ACTIVATED, otherwise the old one EDITOR_DEACTIVATED (on the
  // current layout's callback manager, the editor as data).
  static void SendEditorChangeEvents(ZEMFrmEditor* previous, ZEMFrmEditor* current);
  // 1 just before an OLE document builds its editor: that editor makes no
  // OLE document of its own. Cleared by the next editor built.
  static void SetInitByOleDocument(int on);
  // The next editor is numbered 0 again, as in a new process: only once
  // every editor has gone.
  static void ResetForTests();

  // --- event names --------------------------------------------------------
  static const char* EDITOR_ACTIVATED();
  static const char* EDITOR_DEACTIVATED();
  static const char* EDITOR_CLOSE_ENDED();
  static const char* CURRENTLOCALAXISSYSTEM_CHANGED();
  static const char* CURRENTLOCALAXISSYSTEM2D_CHANGED();
  static const char* UIACTIVEOBJECT_TOBECHANGED();
  static const char* UIACTIVEOBJECT_CHANGED();
  static const char* UIACTIVEOBJECT_CHANGECOMPLETED();
  // Sent on the current layout's callback manager when the current command ends.
  static const char* ZEMFRM_CURRENT_COMMAND_END();
  static const char* SELECTIONSET_ACTIVATED();

  // --- the editor's own operations ---------------------------------------
  // Ends the editor (see the class comment), once; answers 0.
  virtual int Close();
  // Hooks of derived editors, called when they become current or stop
  // being current; empty here.
  virtual void EditorActivate() {}
  virtual void EditorDeactivate() {}
  virtual ZEMFrmWindow* CreateDefaultWindow() { return nullptr; }
  virtual int CloseDocument() { return 0; }

  // Selection sets. A set replaces the stored one (released) and is held;
  // the getters add no reference.
  virtual ZEMCSO* GetCSO() { return _cso.get(); }
  virtual void SetCSO(ZEMCSO* set);
  virtual ZEMHSO* GetHSO() { return _hso.get(); }
  virtual void SetHSO(ZEMHSO* set);
  virtual ZEMPSO* GetPSO() { return _pso.get(); }
  virtual void SetPSO(ZEMPSO* set);
  virtual ZEMISO* GetISO() { return _iso.get(); }
  virtual void SetISO(ZEMISO* set);
  virtual ZEMISO* GetFurtiveISO() { return _furtiveIso.get(); }
  virtual void SetFurtiveISO(ZEMISO* set);
  virtual ZEMISO* GetBackgrdISO() { return _backgroundIso.get(); }
  virtual void SetBackgrdISO(ZEMISO* set);
  virtual ZEMSDO* GetSDO() { return _sdo.get(); }
  virtual void SetSDO(ZEMSDO* set);

  // Not owned by the caller: the selector lives in the command tree.
  virtual ZEMCommandSelector* GetCommandSelector() { return _selector.Get(); }
  // Follows the new selector's NoMoreActivatedZEMCommand (NoMoreCommandsCB).
  virtual void SetCommandSelector(ZEMCommandSelector* selector);

  virtual ZEMFrmEditor* GetParent() { return _parent.Get(); }
  virtual ZEMDocument* GetDocument() { return _document.Get(); }
  virtual ZEMBaseUnknown* GetContainer() { return _container.get(); }
  // The container "EditorMenu"; no reference for the caller.
  virtual ZEMCmdContainer* GetContextualMenu() { return _contextualMenu.get(); }

  // The active object's paths; an empty path without active object.
  virtual ZEMPathElement& GetUIActiveObject();
  virtual ZEMPathElement& GetActivePath();
  // Through the editing context (its active and UI-active path setters);
  // nothing (E_FAIL) without context.
  virtual void SetUIActiveObject(const ZEMPathElement& path);
  virtual void SetActivePath(const ZEMPathElement& path);
  virtual HRESULT SetActivePath(ZEMPathElement* path, unsigned char flag);
  // The active object's activation and deactivation sites; null without
  // active object.
  virtual ZEMInPlaceSite_var GetActivationSite();
  virtual ZEMInPlaceSite_var GetDeactivationSite();

  // Window counting. The document window calls AddWindow when it is built
  // and RemoveWindow from its DeleteWindow: RemoveWindow answers 1 when the
  // caller must keep the window (its last window, the editor not closing:
  // "FileClose" was started and deletes it, at once or later), else 0.
  virtual void AddWindow(ZEMFrmWindow* window);
  virtual int RemoveWindow(ZEMFrmWindow* window);
  virtual int GetWindowCount() { return _windowCount; }
  // Every window of this editor in the layout gets name as its base name.
  virtual void SetWindowName(const ZEMUnicodeString& name);
  // Makes the editor's most recently activated non-minimised window current.
  virtual void ActivateByWindow();
  // Without windows: CreateDefaultWindow, then a plain command
  // "EditorInitializer" that ends at once.
  void Show();

  // The compass: index 0 or 1; see ZEMFrmCompassCommand.
  virtual ZEMBaseUnknown* GetCompass(int index);
  virtual void SetCompass(ZEMBaseUnknown* compass, int index);
  ZEMFrmCompassCommand* GetCompassCommand() const { return _compass.Get(); }

  // The model matrix: the site, when given, writes its matrix into the
  // editor's (identity at first). GetModelMatrix answers the editor's own.
  virtual void SetModelMatrix(ZEMInPlace3DSite* site);
  virtual const ZEMMathTransformation& GetModelMatrix() const { return _modelMatrix; }

  // The local axis systems; each change is announced on the editor's
  // layout (CURRENTLOCALAXISSYSTEM_CHANGED, ..._2D_CHANGED, the editor as
  // data). A null name keeps the stored one.
  void SetCurrentLocalAxisSystem(const ZEMMathAxis& axis, const ZEMUnicodeString* name, int attribute);
  const ZEMMathAxis& GetCurrentLocalAxisSystem() const { return _localAxis; }
  void GetCurrentLocalAxisSystemInfo(ZEMUnicodeString& name, int& attribute) const;
  void SetCurrentLocalAxisSystem2D(const ZEMMathAxis2D& axis);
  const ZEMMathAxis2D& GetCurrentLocalAxisSystem2D() const { return _localAxis2D; }

  // --- accessors ----------------------------------------------------------
  ZEMDiaNoEngine* GetNoEngine() const { return _undoEngine.get(); }
  ZEMEditingContext* GetEditingContext() const { return _editingContext.get(); }
  ZEMDlgDecorator* GetDecorator() const { return _decorator.Get(); }
  ZEMActiveObject* InternalGetActiveObject() const { return _activeObject.get(); }
  ZEMOleDocument* GetOleDocument() const { return _oleDocument; }
  // The editor keeps a reference on its OLE document: the new one is held,
  // the old one released (null detaches).
  void SetOleDocument(ZEMOleDocument* document);
  // 1 when the OLE document exists and is embedded (state 2).
  int IsOleEmbedded() const;
  // Forwards to the OLE document; nothing without one.
  void ROTRegister(const char* name);
  void NotifyDataChange();
  void NotifySave();
  // The document drawn into a picture of the clipboard format and pixel
  // size, for a container; editors of document types draw, this one
  // answers null.
  virtual void* MemoryDraw(unsigned short format, int width, int height);
  // Called after an OLE document made this editor; empty here.
  virtual void InitFromOleDocument() {}
  // 1 while Close runs.
  int GetClosingStatus() const { return _closing; }
  ZEMFrmLayout* GetLayout() const { return _layout.Get(); }

  // The drag source and drop target of the editor's viewers, made with the
  // editor; a replacement is held (null keeps none). No reference for the
  // caller.
  ZEMFrmDropSource* GetDropSource() const { return _dropSource.get(); }
  ZEMFrmDropTarget* GetDropTarget() const { return _dropTarget.get(); }
  void SetDropSource(ZEMFrmDropSource* source);
  void SetDropTarget(ZEMFrmDropTarget* target);

  // --- default and repeatable commands ----------------------------------
  // Null when unset.
  void SetDefaultCommand(const ZEMString& identifier);
  void UnsetDefaultCommand();
  const ZEMString* GetDefaultCommand() const { return _defaultCommand.IsNull() ? nullptr : &_defaultCommand; }
  void SetRepeatedCommand(const ZEMString& identifier);
  void UnsetRepeatedCommand();
  const ZEMString* GetRepeatedCommand() const { return _repeatedCommand.IsNull() ? nullptr : &_repeatedCommand; }
  // 1: the default command starts when the editor next becomes current.
  void SetStartDefaultCmd(int on) { _startDefaultCommand = on; }
  int GetStartDefaultCmd() const { return _startDefaultCommand; }
  // Told by the default-command initializer what its start gave. A start
  // that made no command, or a command that ended without ever being
  // active, is not tried again by NoMoreCommandsCB until the command is
  // set again or a start succeeds (no restart without end).
  void DefaultCommandStarted(const ZEMString& identifier, ZEMCommand* command);
  // Starts that made no command since the last success (tests, traces).
  int GetFailedDefaultStarts() const { return _failedStarts; }

  // --- header lists per workshop ------------------------------------------
  // The list registered under workshopName, or null. SetHeaderList hands the
  // list to the editor: a name not yet registered is appended (even with a
  // null list); a registered one gets the new list (the old one, owned by
  // the editor, is destroyed), and a null list removes the name.
  ZEMCommandHeaderList* GetHeaderList(const ZEMString& workshopName) const;
  void SetHeaderList(const ZEMString& workshopName, ZEMCommandHeaderList* list);
  // An empty list (deleting its headers) made on first call, owned.
  ZEMCommandHeaderList* GetUnsubscribedHeaderList();
  // The editor's second command level, made on first request; it is closed
  // with the editor and goes with it.
  ZEMK3Editor* GetK3Editor();
  // The editing context's lookup; null without context.
  ZEMCommandHeader* GetHeaderFromList(const ZEMString& identifier, unsigned char load);

  // --- prompt -------------------------------------------------------------
  // Stored unless it is the stored text or the editor is showing its own
  // prompt (DisplayPrompt) at that moment.
  void SetPrompt(const ZEMUnicodeString& prompt);
  const ZEMUnicodeString& GetPrompt() const { return _prompt; }
  // Shows the prompt as the frame's prompt message (level 1).
  void DisplayPrompt();

  // Saves the document under "ISTO:<storage address>.<document class>".
  // Answers the document services' result (a failure is not hidden).
  HRESULT SaveToStorage(IStorage* storage, int sameAsLoad);
  // The pseudo name SaveToStorage uses.
  ZEMString GetStoragePseudoName(IStorage* storage);

  // --- callbacks ----------------------------------------------------------
  void KillKillerCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void NoMoreCommandsCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void PSOChanged(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  // The OLE document closed with this editor held by a container went:
  // the close completes now.
  void OleDocumentReleased(ZEMOleDocument* document);

  int LogicalDeath() override;

private:
  void InitEditor(ZEMFrmEditor* parent);
  void BuildContextualMenu();
  // Step 17 of Close: the editor and its selector go.
  void FinishClose();
  void OpenCBPSO();
  void CloseCBPSO();
  // Settles the command running in selector when the current editor
  // changes from old (null: none).
  static void SettleRunningCommand(ZEMFrmEditor* old, ZEMCommandSelector* selector);

  ZEMHandle<ZEMDiaNoEngine> _undoEngine;
  int _psoCallback = 0;
  ZEMWeakRef<ZEMFrmLayout> _layout;
  int _windowCount = 0;
  ZEMWeakRef<ZEMCommandSelector> _selector;
  ZEMHandle<ZEMCSO> _cso;
  ZEMHandle<ZEMHSO> _hso;
  ZEMHandle<ZEMPSO> _pso;
  ZEMHandle<ZEMISO> _iso;
  ZEMHandle<ZEMISO> _furtiveIso;
  ZEMHandle<ZEMISO> _backgroundIso;
  ZEMHandle<ZEMSDO> _sdo;
  ZEMWeakRef<ZEMDocument> _document;
  ZEMHandle<ZEMBaseUnknown> _container;
  ZEMString _defaultCommand;
  ZEMString _repeatedCommand;
  int _startDefaultCommand = 0;
  int _selectorCallback = 0;
  int _closing = 0;
  ZEMHandle<ZEMCmdContainer> _contextualMenu;
  ZEMHandle<ZEMFrmDropSource> _dropSource;
  ZEMHandle<ZEMFrmDropTarget> _dropTarget;
  ZEMWeakRef<ZEMFrmEditor> _parent;
  ZEMHandle<ZEMActiveObject> _activeObject;
  ZEMWeakRef<ZEMFrmCompassCommand> _compass;
  ZEMK3Editor* _k3Editor = nullptr;
  ZEMOleDocument* _oleDocument = nullptr;  // the editor's reference
  ZEMListValZEMString _workshopNames;
  ZEMListPtrT<ZEMCommandHeaderList> _headerLists;
  ZEMCommandHeaderList* _unsubscribedHeaders = nullptr;
  ZEMUnicodeString _prompt;
  ZEMWeakRef<ZEMDlgDecorator> _decorator;
  ZEMHandle<ZEMEditingContext> _editingContext;
  ZEMMathTransformation _modelMatrix;
  ZEMMathAxis _localAxis;
  ZEMMathAxis2D _localAxis2D;
  ZEMUnicodeString _localAxisName;
  int _localAxisAttribute = 0;
  // The close waits for the OLE document's last release.
  int _closeKeptAlive = 0;
  int _closed = 0;
  ZEMWeakRef<ZEMCommand> _lastStarted;
  ZEMString _lastStartedId;
  int _lastStartedActive = 0;
  ZEMString _failedCommand;
  int _failedStarts = 0;
};
