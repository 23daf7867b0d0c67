#pragma once
#include <string>
#include <string_view>

#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMFrmState.h"
#include "ZEMList.h"
#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMCmdRep;
class ZEMCmdStarter;
class ZEMCommand;
class ZEMCommandHeaderList;
class ZEMDialog;
class ZEMFrmEditor;
class ZEMNotification;
class l_ZEMCmdHeader;
class l_ZEMCommandHeader;

// The named handle on one command. A header shares its letter (library,
// class, argument, initial state) with its clones, and its per-identifier
// data (texts, icons, accelerator) with every header of its identifier and
// of its aliases. It registers in the current header list when it is made.
// Headers are reference counted: the list that deletes its headers owns the
// reference of their declaration.
//
// Starting. StartCommand refuses an unavailable variant (a plain
// ZEMCommandHeader is never refused), records the start (usage statistics
// "COMMAND", crash-context record, last command), has ExecuteCommand create
// the command through the factory its module registered (ZEMCreateExternalObject
// with the class and library; an empty class means the library text names
// the class), and then follows the command's events until it is cancelled
// or deleted. The header's own events tell the representations: command
// started (or command failed), activate, deactivate, cancel or delete.
class ExportedByZEMApplicationFrame ZEMCommandHeader : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  // Letter library = library, class = className, pointer argument given;
  // command kind 1.
  ZEMCommandHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                   void* argument, ZEMFrmState state);
  // Letter library = className (which names the command class), empty class,
  // the header's argument text = argument; command kind 1.
  ZEMCommandHeader(const ZEMString& identifier, const ZEMString& className, const ZEMString& argument,
                   ZEMFrmState state);
  // Letter library = className, empty class; command kind 1.
  ZEMCommandHeader(const ZEMString& identifier, const ZEMString& className, ZEMFrmState state);
  // Letter library = identifier: the command class bears the header's name;
  // command kind 0.
  ZEMCommandHeader(const ZEMString& identifier, ZEMFrmState state);
  // No letter until Initialize.
  ZEMCommandHeader();
  ~ZEMCommandHeader() override;

  // Event names (the notification form reaches the subscribers of Generic).
  static const char* Generic();
  static const char* Activate();
  static const char* BecomeAvailableEvent();
  static const char* BecomeUnavailableEvent();
  static const char* Cancel();
  static const char* CommandFailed();
  static const char* CommandStarted();
  static const char* Deactivate();
  static const char* Delete();
  static const char* HeaderDeleted();
  static const char* SetIconEvent();
  // Name form only: not members of the Generic family.
  static const char* SetTitleEvent();
  static const char* SetAcceleratorEvent();
  static const char* SetUserAliasEvent();

  // For headers made with the default constructor.
  void Initialize(const ZEMString& identifier, const ZEMString& library, const ZEMString& className);
  void Initialize(const ZEMString& identifier, const ZEMString& clsidName);

  virtual ZEMCommandHeader* Clone();

  // Identity.
  const ZEMString& GetID() const;      // "<null letter>" without data
  const ZEMString& GetAlias() const;   // null without data
  const ZEMString& GetOrigin() const { return _origin; }
  int HasCommand() const { return _commandKind; }
  virtual void SetName(const ZEMString& library);
  virtual const ZEMString& GetClass() const;
  virtual const ZEMString& GetClsidName() const;
  virtual const ZEMString& GetName() const;
  l_ZEMCmdHeader* GetCmdLetterObject() const { return _letter; }
  l_ZEMCommandHeader* GetLetterObject() const { return _data; }
  // The hash of the identifier, 0 without data.
  unsigned int GetStoredHash() const { return _hash; }
  int GetRepeatability() const;
  void SetRepeatability(int value);
  virtual int GetVisibility() const;
  void SetVisibility(int value);

  // Arguments.
  ZEMString GetArgument() const { return _argument; }
  void SetArgument(const ZEMString& argument) { _argument = argument; }
  void SetArgument(void* argument) { _ptrArgument = argument; }
  void* GetPtrArgument() const { return _ptrArgument; }
  ZEMString& GetCharArgument();
  void SetCharArgument(const ZEMString& argument);
  static const ZEMString& GetCurrentArgument();

  // Availability: bit 1 own state, bit 2 not locked, bits 4, 8 and 16 grants
  // that the current workshop may give too. Every SetAvailability announces
  // the availability it leaves, changed or not.
  int IsAvailable();
  void SetAvailability(unsigned int bit, ZEMFrmState state);
  ZEMFrmState GetAvailability(unsigned int bits) const;
  unsigned int GetAvailabilityMask() const { return _availability; }
  virtual void BecomeAvailable();
  virtual void BecomeUnavailable();
  // Unnamed lock: 1 locks (clears bit 2), 0 unlocks.
  void SetLockUnavailable(unsigned char lock);
  // Named locks: a name locks once and needs one unlock; each lock keeps the
  // availability the header had when it was taken, and the last unlock
  // brings that back.
  void SetLockUnavailable(const char* name, unsigned char lock);
  const ZEMListValZEMString& GetLockNames() const { return _lockNames; }

  // Texts, icons and accelerator of the per-identifier data, read from the
  // user's settings and the catalogues at the first query (see
  // l_ZEMCommandHeader). The resource files of a class: "ZEMCommandHeader"
  // for every index in this base (which searches no catalogue); a family
  // answers its own file first.
  virtual ZEMString GetResourceFile(int index);
  virtual const ZEMUnicodeString& GetTitle();
  virtual void SetTitle(const ZEMUnicodeString& title);
  virtual const ZEMUnicodeString& GetHelp();
  void SetHelp(const ZEMUnicodeString& help);
  virtual const ZEMUnicodeString& GetShortHelp();
  void SetShortHelp(const ZEMUnicodeString& help);
  // Kinds: 0 normal, 2 pressed, 4 focused, 1 and 3 the alternate names.
  virtual const ZEMString& GetIconName(int kind = 0);
  void SetIconName(const ZEMString& name, int kind = 0);
  // Empty when there is none or the user removed it.
  const ZEMUnicodeString& GetAccelerator();
  // A hidden header (GetVisibility 0) takes no accelerator but the empty one.
  void SetAccelerator(const ZEMUnicodeString& accelerator);
  // A hidden header's accelerator: the one its settings still hold.
  ZEMUnicodeString GetHiddenAccelerator();
  const ZEMUnicodeString& GetUserAlias();
  virtual void SetUserAlias(const ZEMUnicodeString& alias);
  const ZEMUnicodeString& GetCategory2();
  void SetCategory2(const ZEMUnicodeString& category);
  virtual const ZEMUnicodeString& GetDialogLongHelp();
  void SetDialogLongHelp(const ZEMUnicodeString& help);
  virtual const ZEMString& GetOptionPage();
  // The help identifier of the command's documentation page.
  virtual const ZEMUnicodeString& GetContextualHelp();
  virtual void SetContextualHelp(const ZEMUnicodeString& helpId);
  virtual void ShowLongHelp() {}
  // The values before the user's customisation; nothing is read.
  const ZEMUnicodeString& GetDefaultTitle() const;
  const ZEMUnicodeString& GetDefaultUserAlias() const;
  const ZEMUnicodeString& GetDefaultAccelerator() const;
  const ZEMString& GetDefaultIconName(int kind = 0) const;
  // A value of the resource (ZEMString) or message (ZEMUnicodeString)
  // catalogues of the resource files: 0 found, 1 not found (also without
  // per-identifier data); result is left as it was when not found.
  virtual int GetResourceValue(const ZEMString& key, ZEMString& result);
  virtual int GetResourceValue(const ZEMString& key, ZEMUnicodeString& result);

  // Representations: built and destroyed for a starter of an access tree.
  virtual ZEMCmdRep* CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent);
  virtual void DestroyMenuRep(ZEMCmdStarter* starter);
  virtual ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent);
  virtual void DestroyToolbarRep(ZEMCmdStarter* starter);
  virtual void SetDragDropModeForCommand(ZEMDialog* parent, ZEMCmdRep* rep);
  virtual void UnsetDragDropModeForCommand(ZEMCmdRep* rep);
  virtual ZEMCmdRep* CreateCtxMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent);
  virtual void DestroyCtxMenuRep(ZEMCmdStarter* starter);
  // Live representations; the first calls DoShow, the last one gone DoHide.
  // While an auto save runs, what DoShow shows is not registered with it.
  void AddRep();
  void ReleaseRep();
  // The starter representations of the frame's trees that show another
  // header of this identifier (another editor's copy) show this one from
  // now on.
  void TakeRepresentationsOfIdentifier();
  int NbRep() const { return _repCount; }
  // Whether the header belongs to the current header list: a lookup by
  // identifier finds no other, so the many headers of editors in the
  // background can tell at once that they are not the one.
  bool IsInCurrentList() const;
  void SetRepEnabler(int (*enabler)()) { _repEnabler = enabler; }
  int CanCreateRep() const { return _repEnabler ? _repEnabler() : 1; }

  // Starts the header's command: the command made, or null (refused or not
  // created, after the command-failed event). The command's first reference
  // belongs to the command tree; none is added for the caller.
  virtual ZEMCommand* StartCommand();
  // Creates the command (through the starter command in automation mode),
  // or shows "<title> is an unaccessible command" and answers null. When the
  // pointer argument is the header's own text argument, the command gets a
  // copy of it that lives as long as the command.
  virtual ZEMCommand* ExecuteCommand();
  // Starts the header of identifier in the current list, loading the
  // workbenches when needed; an identifier no header has gets a header of
  // its own (identifier, state 1). Null for an empty identifier.
  static ZEMCommand* StartCommand(const ZEMString& identifier);
  // Stops the last command started: at once when it is active (or of start
  // mode 3), else one notification cycle later (two when it is still not
  // active then), through the stopper commands.
  void StopCommand();
  static void StopCommand(const ZEMString& identifier);
  virtual void Repeat();
  // The commands started and not yet cancelled or deleted, oldest first.
  const ZEMListPtrT<ZEMCommand>* GetRunningCommands() const;
  // The usage-statistics record of the running command, -1 when none.
  int GetLastStatisticIdentifier() const { return _statisticRecord; }
  // The short help of the last header started.
  static const ZEMUnicodeString& GetLastHeaderHelp();
  // The command that sends the headers' cancel notifications, made by the
  // first header and kept for the process.
  static ZEMCommand* GetStopperCommand();

  // The command's life: 0 none, 1 active, 2 suspended.
  int GetCmdState() const { return _cmdState; }
  int GetStartMode() const { return _startMode; }
  virtual void DeleteCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  virtual void CancelCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  virtual void ActivateCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  virtual void DeactivateCB(const char* event, void* sender, ZEMNotification* notification, void* data,
                            int cookie);

  // Relays of the per-identifier data's events to this header's subscribers.
  void lSetIconCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void lSetTitleCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void lSetAcceleratorCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void lSetUserAliasCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

  virtual ZEMBaseUnknown* GetFW() { return nullptr; }
  virtual int LogicalBirth() { return 0; }
  virtual int LogicalDeath() { return 0; }
  ZEMFrmEditor* GetEditor() const { return _editor.Get(); }

  // Lookups in the current header list (ZEMCommandHeaderList).
  static ZEMCommandHeader* GetHeaderFromList(const ZEMString& identifier, unsigned char load);
  static ZEMCommandHeader* GetHeaderFromList(int n);
  // The header of identifier in the list of the editor's workshop: the
  // workshop of the first object on its UI-active path that names one. Null
  // when there is none; without an editor, as GetHeaderFromList.
  static ZEMCommandHeader* GetHeaderFromNoCurrentList(const ZEMString& identifier, ZEMFrmEditor* editor,
                                                      unsigned char load);
  // Headers are never representations of an OLE object, and never made by
  // the class factory.
  static int OleRepDisable() { return 1; }
  static ZEMCommandHeader* CreateItself() { return nullptr; }
  static int GetHeaderCount(unsigned char load);

  // The identifier and the argument of the last command started by a header
  // whose last-command flag is set; while LastCommandArgument holds the
  // marker NoRepeat, neither changes.
  static ZEMString LastCommandName;
  static ZEMString LastCommandArgument;
  static constexpr const char* NoRepeat = "#ZEMAfrNoRepeat#";
  // For its lifetime, starts leave the last command alone; both statics are
  // given back their values when it goes.
  class ExportedByZEMApplicationFrame NoRepeatScope {
  public:
    NoRepeatScope();
    ~NoRepeatScope();
    NoRepeatScope(const NoRepeatScope&) = delete;
    NoRepeatScope& operator=(const NoRepeatScope&) = delete;

  private:
    ZEMString _name;
    ZEMString _argument;
  };
  // For its lifetime, a start that finds no command class is only traced:
  // the frame's own start-up commands are no failure of the user's.
  class ExportedByZEMApplicationFrame QuietStartScope {
  public:
    QuietStartScope();
    ~QuietStartScope();
    QuietStartScope(const QuietStartScope&) = delete;
    QuietStartScope& operator=(const QuietStartScope&) = delete;

  private:
    int _before;
  };

protected:
  // For Clone: shares the source's letter and data.
  explicit ZEMCommandHeader(ZEMCommandHeader* source);
  virtual void DoShow() {}
  virtual void DoHide() {}
  virtual void Init(const ZEMString& identifier, const ZEMString& library, const ZEMString& className);
  static void SetCurrentArgument(const ZEMString& argument);
  // 0: starting this header leaves the last command alone.
  void SetLastCommandFlag(unsigned char flag) { _lastCommandFlag = flag; }

private:
  friend class ZEMCommandHeaderList;
  friend class l_ZEMCommandHeader;
  void lGenericCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void Send(const char* eventName);
  void SendByName(const char* eventName);
  void ReplaceHeader(ZEMCommandHeader* old);
  // The running commands of a replaced header, with its command state.
  void TakeCommands(ZEMCommandHeader* old);
  // Follows the life of command, one of this header's running commands.
  void FollowCommand(ZEMCommand* command);
  void DropCommand(void* sender, bool removeCallbacks);
  // The help identifier, read from the catalogues when empty; no trace.
  const ZEMUnicodeString& HelpIdentifier();
  void OpenStatisticRecord();
  void CloseStatisticRecord(int status);
  void RecordLastCommand();
  // A status message "<title><text of key>" on the frame (type 4).
  void LifeMessage(const char* key, const char* fallback);
  // The header "StartCommand" of the current list shows title.
  static void ShowOnStartCommandHeader(const ZEMUnicodeString& title);
  // The end of a command, cancelled or deleted: eventName is the header's
  // event that tells it.
  void CommandEnded(void* sender, const char* eventName);

  // Together at the front, the identifier beside its hash: a lookup in a
  // list reads one line of the header, and the text only on a hash that
  // matches. The text is the data's, which outlives the header's use of it.
  unsigned int _hash = 0;
  std::string_view _key;
  ZEMString _argument;
  int _startMode = 3;
  // The commands started and not yet cancelled or deleted; made at the
  // first start, as most clones never start anything.
  ZEMListPtrT<ZEMCommand>* _runningCommands = nullptr;
  ZEMWeakRef<ZEMFrmEditor> _editor;
  int (*_repEnabler)() = nullptr;
  ZEMFrmState _ownState = 1;
  unsigned int _availability = 0;
  ZEMListValZEMString _lockNames;
  ZEMListValInt _lockAvailabilities;
  int _cmdState = 0;
  void* _ptrArgument;
  ZEMString* _charArgument = nullptr;
  l_ZEMCmdHeader* _letter = nullptr;
  l_ZEMCommandHeader* _data = nullptr;
  ZEMCommandHeaderList* _list = nullptr;
  int _repCount = 0;
  ZEMString _origin;
  int _commandKind = 0;
  int _statisticRecord = -1;
  unsigned char _lastCommandFlag = 1;
};
