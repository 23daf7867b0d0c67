#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMIUIActivate.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdContainer;
class ZEMDiaNoEngine;
class ZEMIUndoTransaction;
class ZEMNotification;
class ZEMUndoRequest;

// Default UI-activable object, from which modules derive theirs: they fill
// in the workshop and the default command and override what they need.
// Activating it asks its host site, makes it the editor's UI-active object,
// runs the hooks registered for its class and sets the editor's model
// matrix; everything changed between its activation and its deactivation
// becomes one undo step of the editor's engine.
class ExportedByZEMApplicationFrame ZEMExtIUIActivate : public ZEMEventSubscriber, public ZEMIUIActivate {
  ZEMDeclareClass;

public:
  ZEMExtIUIActivate();
  // Runs the clean-up when still UI-active.
  ~ZEMExtIUIActivate() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;

  ZEMString& GetWorkshop() override { return _workshop; }
  ZEMString& GetDefaultCommand() override { return _defaultCommand; }
  ZEMCmdContainer* GetContextualMenu() override { return _contextualMenu; }
  void UIActivate(ZEMPathElement& path) override;
  void UIDeactivate() override;
  // 0.
  virtual int IsActive();
  // Null: a plain step. Derived classes give one of their own.
  ZEMCommandGlobalUndo* GetGlobalUndo() override;
  // The one set, else the current editor's.
  ZEMDocument* GetDocument() override;
  void SetDocument(ZEMDocument* document) override;
  void SetDropSource(ZEMFrmDropSource* source) override;
  ZEMFrmDropSource* GetDropSource() override { return _dropSource; }
  void SetDropTarget(ZEMFrmDropTarget* target) override;
  ZEMFrmDropTarget* GetDropTarget() override { return _dropTarget; }
  void ChangePathToActivate(ZEMPathElement* path) override;
  void ObjectEdition(unsigned char withUndo) override { _edition = withUndo; }

  // The menu every such object starts with (a new tree; the caller owns it).
  static ZEMCmdContainer* GetInitialContextualMenu();

  // The crash-context text of a step on path: the message of key in the
  // frame's crash-context catalogue, then each object's name and "/".
  static ZEMUnicodeString CrashContextText(const char* key, ZEMPathElement& path);

  // For tests: positive while UI-active with undo management, its opposite
  // after the deactivation.
  int GetFirstTransaction() const { return _firstTransaction; }
  unsigned char GetEdition() const { return _edition; }
  int GetStackedRequestCount() const;
  int HoldsDocumentParticipant() const { return _participant != nullptr; }

protected:
  void Clean();

  ZEMString _workshop;
  ZEMString _defaultCommand;

private:
  void StackUndoCB(const char*, void*, ZEMNotification*, void*, int);
  void UnstackUndoCB(const char*, void*, ZEMNotification*, void*, int);
  void DeleteAllUndoCB(const char*, void*, ZEMNotification*, void*, int);
  // Unregisters the participant (only when this object added it) and lets
  // the subscriptions and the stacked requests go.
  void EndUndoManagement();
  ZEMUnicodeString UndoText();

  ZEMCmdContainer* _contextualMenu = nullptr;
  unsigned char _edition = 1;
  int _firstTransaction = 0;
  ZEMDocument* _document = nullptr;
  ZEMIUndoTransaction* _participant = nullptr;
  // Whether the activation registered the participant itself.
  bool _participantAdded = false;
  ZEMFrmDropSource* _dropSource = nullptr;
  ZEMFrmDropTarget* _dropTarget = nullptr;
  // Exists only during an edition with undo management; entries may be null.
  std::vector<ZEMUndoRequest*>* _stackedRequests = nullptr;
  int _undoEmptied = 0;
  ZEMWeakRef<ZEMDiaNoEngine> _subscribedEngine;
};

// The ZEMIUIActivate of an object deriving from the default adapter.
ExportedByZEMApplicationFrame ZEMIUIActivate* CreateTIEZEMIUIActivateZEMExtIUIActivate(ZEMExtIUIActivate* object);

// 1 (once) when the last UIDeactivate of object (an implementation object)
// was refused by a hook of its class: the active object keeps it UI-active.
ExportedByZEMApplicationFrame int ZEMAfrTakeUIDeactivationRefusal(ZEMBaseUnknown* object);

// 1 when another open editor has, as UI-active object, the object that
// path's search for ZEMIUIActivate finds.
ExportedByZEMApplicationFrame unsigned char ZEMFrmIsAlreadyUIActive(ZEMPathElement& path);
