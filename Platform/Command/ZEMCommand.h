#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ZEMCommandExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMNotification;
class ZEMCommand;
class ZEMCommandSelector;
class ZEMCommandGlobalUndo;
class ZEMEventLoop;

// Start modes: how a command takes the focus in its selector.
//   0 exclusive:  any activation request cancels every command of the selector.
//   1 shared:     a request with message 0 suspends the active command, which
//                 resumes when this one ends; message 1 is exclusive.
//   2 undefined:  as shared (the default of a plain command).
//   3 background: activated at once on request, never takes the focus and
//                 leaves the other commands alone.
enum ZEMCommandMode : int {
  ZEMCommandModeExclusive = 0,
  ZEMCommandModeShared = 1,
  ZEMCommandModeUndefined = 2,
  ZEMCommandModeBackground = 3
};

// Messages of RequestStatusChange (carried by ZEMCommandStandardMsg).
//   0 asks for the focus in the command's start mode (shared unless mode 0),
//   1 asks for the focus exclusively (the other commands are cancelled),
//   2 reports that the sender has ended: it leaves the selector, the command
//     it had suspended resumes,
//   3 reports that the sender is suspended.
enum ZEMCommandMsg : int {
  ZEMCommandMsgRequestSharedMode = 0,
  ZEMCommandMsgRequestExclusiveMode = 1,
  ZEMCommandMsgEnded = 2,
  ZEMCommandMsgDesactivated = 3
};

// Answers of AnalyseNotification.
enum ZEMNotifPropagationMode : int { ZEMNotifTransmitToFather = 0, ZEMNotifDontTransmitToFather = 1 };

// Analysis callback: (sending command, notification, subscription data).
// A method of a subclass is passed as ZEMCommandMethodCast(&MyCommand::MyCB).
using ZEMCommandMethod = void (ZEMCommand::*)(ZEMCommand* from, ZEMNotification* notification, void* data);
using ZEMAnalyseFunction = std::function<void(ZEMCommand* from, ZEMNotification* notification, void* data)>;
#define ZEMCommandMethodCast(method) static_cast<ZEMCommandMethod>(method)

// A node of the command tree.
//
// Lifetime. A command is a reference-counted component born with one
// reference, which belongs to the command tree: it is given up when the
// command is destroyed, by RequestDelayedDestruction (end of the current turn
// of the event loop), ZEMCommandDeletion (at once) or the destruction of its
// father (children die with their father). Destruction sends the Delete
// event, calls LogicalDeath, destroys the children, detaches the command from
// its father and its selector, then releases that reference; anyone else's
// AddRef keeps the memory (never the command's place in the tree) alive.
// Commands are allocated with new and never deleted directly; whoever makes
// one (a factory included) hands that first reference to the tree and must
// not release it.
//
// Notifications. SendNotification(target, n) runs the target's analysis: the
// analysis callbacks registered on the target for n's class family and that
// sender (when one matches, the notification is handled), else
// AnalyseNotification; an answer of 0 passes n, with the same sender, to the
// target's father, and so on up the tree. Timing, one rule: a notification a
// command sends to itself while any notification is being analysed is
// queued, and delivered by the next turn of the event loop in order; every
// other SendNotification is delivered before it returns. The ownership of n:
// SendNotification takes over the caller's reference when n's destroy mode
// is DeleteAfterDispatch (released once delivered or dropped), and leaves it
// to the caller otherwise (n is held while queued).
//
// Life notifications. ZEMNotifyActivate, ZEMNotifyDesactivate and
// ZEMNotifyCancel stop at their target, which first reacts itself: Activate,
// Desactivate or Cancel (the virtual operation, then the event of that name
// on the command's callback manager, sender = the command as ZEMCommand*);
// a cancelled command leaves its selector, and the default Cancel requests
// the command's delayed destruction. Then the target's analysis sees them.
//
// Activation. RequestStatusChange(message) sends a ZEMCommandStandardMsg from
// the command to its father (or to target when given), up to the first
// command selector; a chain without one ends at the default selector. It
// counts as a notification the command sends to itself: made outside any
// analysis it is served before the call returns (so Activate may run inside
// the constructor that asks), made during an analysis it is served by the
// next turn. See ZEMCommandSelector for the arbitration. Widget callbacks
// run inside an analysis; ZEMEventLoop::RunAsAnalysis lets a driver or a
// test act in that same context.
class ExportedByZEMCommand ZEMCommand : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  explicit ZEMCommand(const ZEMString& name = ZEMString(), int startMode = ZEMCommandModeUndefined);
  ZEMCommand(ZEMCommand* father, const ZEMString& name = ZEMString(),
             int startMode = ZEMCommandModeUndefined);
  ~ZEMCommand() override;
  ZEMCommand(const ZEMCommand&) = delete;
  ZEMCommand& operator=(const ZEMCommand&) = delete;

  // Tree. SetFather refuses this command, a dead command and any of its own
  // descendants (no cycles). Children are listed in order of attachment.
  void SetFather(ZEMCommand* father);
  ZEMCommand* GetFather() const { return _father; }
  int GetChildCount() const { return static_cast<int>(_children.size()); }
  // 1-based; null outside 1..GetChildCount().
  ZEMCommand* GetChild(int position) const;

  void SetName(const ZEMString& name) { _name = name; }
  const ZEMString& GetName() const { return _name; }
  int GetStartMode() const { return _startMode; }

  // Answers ZEMNotifDontTransmitToFather (1) when handled, else
  // ZEMNotifTransmitToFather (0). This base answers 0.
  virtual int AnalyseNotification(ZEMCommand* sender, ZEMNotification* notification);

  // Callback on this command for notifications of className's family sent by
  // from (any sender when from is null). Answers a non-zero cookie, 0 for a
  // missing class name or method.
  int AddAnalyseNotificationCB(ZEMCommand* from, const char* className, ZEMCommandMethod method,
                               void* data = nullptr);
  int AddAnalyseNotificationCB(ZEMCommand* from, const char* className, ZEMAnalyseFunction function,
                               void* data = nullptr);
  // The callbacks of from (and of className when given); answers how many went.
  int RemoveAnalyseNotificationCB(ZEMCommand* from, const char* className = nullptr);
  HRESULT RemoveAnalyseNotificationCB(int cookie);

  // S_OK delivered, S_FALSE queued for the next turn, E_POINTER for a null
  // notification or target, E_FAIL when the target is already destroyed.
  HRESULT SendNotification(ZEMCommand* target, ZEMNotification* notification);

  // Event names, dispatched on the command's callback manager with the
  // command (ZEMCommand*) as sender and no notification.
  static const char* Activate();
  static const char* Desactivate();
  static const char* Cancel();
  static const char* Delete();

  // Reactions to the selector's decisions; the answer is not used (0).
  // The default Activate and Desactivate do nothing; the default Cancel
  // requests the command's delayed destruction.
  virtual int Activate(ZEMCommand* from, ZEMNotification* notification);
  virtual int Desactivate(ZEMCommand* from, ZEMNotification* notification);
  virtual int Cancel(ZEMCommand* from, ZEMNotification* notification);

  // The command's undo record, a new reference for the caller; null (this
  // base) when the command keeps none.
  virtual ZEMCommandGlobalUndo* GetGlobalUndo();

  // message: a ZEMCommandMsg. S_OK served, S_FALSE queued, E_FAIL when the
  // command is destroyed or has nowhere to send the request.
  HRESULT RequestStatusChange(int message, ZEMCommand* target = nullptr);

  // Destroyed at the end of the current turn of the event loop (after that
  // turn's queued notifications); several requests count once.
  void RequestDelayedDestruction();
  // Called by the destruction, before the destructor; overrides end by
  // calling this base, which destroys the children and detaches the command
  // from its selector, its father and the loop's idle work and timers.
  virtual int LogicalDeath();
  // True from the start of the destruction on.
  bool IsDestroyed() const { return _dying; }

  // State of the main capture/replay record (ZEMRecord::GetMain).
  int IsReplay() const;
  int IsCapture() const;

private:
  friend class ZEMCommandSelector;
  friend class ZEMEventLoop;
  friend ExportedByZEMCommand void ZEMCommandDeletion(ZEMCommand* command);

  struct AnalyseEntry {
    ZEMCommand* from;
    ZEMSysWeakRef fromRef;
    std::string className;
    ZEMCommandMethod method;
    ZEMAnalyseFunction function;
    void* data;
  };

  // The whole analysis of one notification, target first then fathers.
  static void Deliver(ZEMCommand* sender, ZEMCommand* target, ZEMNotification* notification);
  // Callbacks then AnalyseNotification of this one command.
  int RunAnalysis(ZEMCommand* sender, ZEMNotification* notification);
  // Reaction to a life notification; false when n is none.
  bool React(ZEMCommand* sender, ZEMNotification* notification);
  void CancelSelf(ZEMCommand* sender, ZEMNotification* notification);
  void SendLifeEvent(const char* eventName, bool fromDestructor = false);
  void DestroyNow();
  void Bury();
  void DetachFromFather();

  ZEMString _name;
  int _startMode;
  ZEMCommand* _father = nullptr;
  std::vector<ZEMCommand*> _children;
  // The selector whose commands this one is among (cleared by it).
  ZEMCommandSelector* _selector = nullptr;
  std::map<int, AnalyseEntry> _analyse;  // cookie order is subscription order
  bool _dying = false;
  bool _deleteSent = false;
  bool _birthReleased = false;
  // Set by a selector: its entries are cleared at its death (asked once
  // per command otherwise, by a cast that fails for nearly all).
  bool _isSelector = false;
  bool _canceled = false;
};

// Destroys command at once (see ZEMCommand, "Lifetime"); null is ignored.
ExportedByZEMCommand void ZEMCommandDeletion(ZEMCommand* command);
