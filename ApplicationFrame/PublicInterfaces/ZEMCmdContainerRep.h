#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdRep.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdAccess;
class ZEMCmdContainer;
class ZEMDialog;
class ZEMDlgToolBar;
class ZEMNotification;

// The representation of a container (menu bar, submenu, icon box, toolbar):
// it follows the container's and the children's model events so that the
// children's widgets stay in model order. In a menu bar or a frame submenu
// the children get menu representations, anywhere else toolbar ones.
// Between the start and the stop of a transaction it ignores the model; at
// the stop the representations it had are destroyed and every child gets a
// new one, menus included.
class ExportedByZEMApplicationFrame ZEMCmdContainerRep : public ZEMCmdRep {
  ZEMDeclareClass;

public:
  // While a hold lives (the outermost of nested ones), the representations
  // of containers whose children change still destroy the representations
  // of what left or moved, but make the new ones only once, at the end of
  // the hold: a window's entries added or removed one by one just before a
  // workshop switch remakes every menu would be made for nothing.
  class ExportedByZEMApplicationFrame Hold {
  public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
  };

  // Subscribes the container and its children and makes each child's
  // parent the container. The widget comes with SetDialog.
  ZEMCmdContainerRep(ZEMCmdContainer* container, ZEMDialog* parent);
  ~ZEMCmdContainerRep() override;

  // No drag handling; a frame icon box gets this rep as its father.
  void SetDialog(ZEMDialog* widget) override;
  // Drops every subscription on the container and its children.
  void RemCBs();
  // 1 outside a transaction, 0 inside.
  int IsSettled() const { return _settled; }
  // Representations set aside by the running transaction.
  int GetDetachedCount() const { return static_cast<int>(_detached.size()); }

  // Representations made again from access along the next links, so that
  // their widgets follow the ones before in model order.
  void MakeFrom(ZEMCmdAccess* access);

  // A toolbar's window follows the toolbar lock events on the current
  // layout's callback manager (once per layout).
  void FollowToolbarLock();

  int ContextCanChange() override;
  int ForgetContext() override;
  int UpdateContext() override;

  // Drag notifications of the icon box's buttons go up as icon-box ones.
  int AnalyseNotification(ZEMCommand* sender, ZEMNotification* notification) override;
  void DoEndDrop(ZEMCommand* sender, ZEMNotification* notification) override;

  void SetChildCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void SetNextCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void UnsetNextCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void UnsetChildCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void SetCommandCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void BeginTransactionCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void EndTransactionCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

private:
  // The toolbar window follows the lock and unlock events of the options
  // page, sent on the current layout's callback manager.
  void SubscribeToolbarLock(ZEMDlgToolBar* toolbar);
  // The manager subscribed to (compared only).
  const void* _lockManager = nullptr;

  struct Detached {
    ZEMWeakRef<ZEMCmdAccess> access;
    ZEMWeakRef<ZEMCmdRep> rep;
    ZEMWeakRef<ZEMDialog> widget;
  };

  ZEMCmdContainer* GetContainer();
  // The widget kind rule, on the widget held now.
  bool MenuKind();
  void SubscribeChild(ZEMCmdAccess* child);
  void UnsubscribeChild(ZEMCmdAccess* child);
  // A representation made again: the one it had goes first, so that the
  // new widget takes its place at the end.
  void Rebuild(ZEMCmdAccess* access);
  void Destroy(ZEMCmdAccess* access);
  void UnmakeFrom(ZEMCmdAccess* access);
  // MakeFrom now, or at the end of the running hold.
  void RemakeFrom(ZEMCmdAccess* access);
  // At the end of a hold: the children left without representation after
  // the last one that has one get theirs, in model order.
  void CatchUp();
  static void EndHold();
  // A representation no access holds any more, with its widget.
  static void DestroyLoose(ZEMCmdRep* rep, ZEMDialog* widget);
  void DestroyDetached();

  int _settled = 1;
  std::vector<Detached> _detached;
  std::vector<ZEMWeakRef<ZEMCmdAccess>> _watched;
  int _subscribed = 0;
};
