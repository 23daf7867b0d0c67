/*
 * Starts, follows and stops commands on behalf of menu items and toolbar buttons. Texts and icons
 * sit in an l_ZEMCommandHeader found by identifier, the command's class, library and argument in
 * an l_ZEMCmdHeader; clones share both, while availability, running commands and the
 * representation count belong to each header. Init ties these together and enters the header in
 * the current list. StartCommand opens a statistics record, has ExecuteCommand make the command
 * and subscribes to it; the callbacks then move _cmdState between 1 (active), 2 (suspended) and 0
 * (ended). Changes in the shared data come back as events to listeners.
 */
#include "ZEMCommandHeader.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "ZEMAfrCommandArgument.h"
#include "ZEMAfrCustomizeMarks.h"
#include "ZEMAfrEvents.h"
#include "ZEMAfrFrameServices.h"
#include "ZEMAfrToolbarStyleBit.h"
#include "ZEMAfrGetCatalogMsg.h"
#include "ZEMCmdAccess.h"
#include "ZEMCmdRep.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdStarterRep.h"
#include "ZEMCmdStarterRepMenu.h"
#include "ZEMCmdStarterRepTBar.h"
#include "ZEMDlgPushItem.h"
#include "ZEMDragCheckButton.h"
#include "ZEMFrmBalloons.h"
#include "ZEMFrmToolBar.h"
#include "ZEMPalette.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMCommandStopper.h"
#include "ZEMEnvironment.h"
#include "ZEMHandle.h"
#include "ZEMHashFrmString.h"
#include "ZEMHelpIdToURL.h"
#include "ZEMOmbAutoSaveManager.h"
#include "ZEMPathElement.h"
#include "ZEMIAfrCommandHeaderArgument.h"
#include "ZEMIHelp.h"
#include "ZEMIRepeatableCommand.h"
#include "ZEMMonitoringRecorder.h"
#include "ZEMNotification.h"
#include "ZEMNotifierTransactionRecorder.h"
#include "ZEMNotifyCancel.h"
#include "ZEMStarterCommand.h"
#include "ZEMStatisticsManager.h"
#include "ZEMTrace.h"
#include "ZEMHeaderAttributes.h"
#include "l_ZEMCmdHeader.h"
#include "l_ZEMCommandHeader.h"
#include "l_ZEMCommandHeaderTable.h"

ZEMImplementClass(ZEMCommandHeader, Component, ZEMEventSubscriber, "ApplicationFrame");

// The last three events, for title, accelerator and user alias, have no parent and are sent by
// name through SendByName; those declared under Generic travel as notification objects.
ZEMAfrImplementEvent(ZEMCommandHeader, "ZEMCommandHeader", Generic, nullptr)
ZEMAfrImplementEvent(ZEMCommandHeader, "ZEMCommandHeader", Activate, ZEMCommandHeader::Generic())
ZEMAfrImplementEvent(ZEMCommandHeader, "ZEMCommandHeader", BecomeAvailableEvent, ZEMCommandHeader::Generic())
ZEMAfrImplementEvent(ZEMCommandHeader, "ZEMCommandHeader", BecomeUnavailableEvent, ZEMCommandHeader::Generic())
ZEMAfrImplementEvent(ZEMCommandHeader, "ZEMCommandHeader", Cancel, ZEMCommandHeader::Generic())
ZEMAfrImplementEvent(ZEMCommandHeader, "ZEMCommandHeader", CommandFailed, ZEMCommandHeader::Generic())
ZEMAfrImplementEvent(ZEMCommandHeader, "ZEMCommandHeader", CommandStarted, ZEMCommandHeader::Generic())
ZEMAfrImplementEvent(ZEMCommandHeader, "ZEMCommandHeader", Deactivate, ZEMCommandHeader::Generic())
ZEMAfrImplementEvent(ZEMCommandHeader, "ZEMCommandHeader", Delete, ZEMCommandHeader::Generic())
ZEMAfrImplementEvent(ZEMCommandHeader, "ZEMCommandHeader", HeaderDeleted, ZEMCommandHeader::Generic())
ZEMAfrImplementEvent(ZEMCommandHeader, "ZEMCommandHeader", SetIconEvent, ZEMCommandHeader::Generic())
ZEMAfrImplementEvent(ZEMCommandHeader, "ZEMCommandHeader", SetTitleEvent, nullptr)
ZEMAfrImplementEvent(ZEMCommandHeader, "ZEMCommandHeader", SetAcceleratorEvent, nullptr)
ZEMAfrImplementEvent(ZEMCommandHeader, "ZEMCommandHeader", SetUserAliasEvent, nullptr)

ZEMString ZEMCommandHeader::LastCommandName("");
// While this holds NoRepeat, RecordLastCommand leaves both strings alone; NoRepeatScope puts it
// there.
ZEMString ZEMCommandHeader::LastCommandArgument("");

namespace {
// The four bits make 30. IsAvailable wants each of them from the header's mask or from the frame's
// status; bit 1 is tested apart, on the header alone.
constexpr unsigned int kNeeded = 2 | 4 | 8 | 16;
// Status of a statistics record closed because its command was not created.
constexpr int kRecordFailed = 1;

ZEMCommand* stopperCommand = nullptr;

ZEMUnicodeString& LastHeaderHelp() {
  static ZEMUnicodeString help;
  return help;
}

ZEMString& CurrentArgument() {
  static ZEMString argument("");
  return argument;
}

const ZEMString& EmptyString() {
  static const ZEMString empty("");
  return empty;
}

const ZEMUnicodeString& EmptyText() {
  static const ZEMUnicodeString empty;
  return empty;
}

// The identifier that TRACK_HEADER names, read once.
const std::optional<std::string>& TrackedIdentifier() {
  // No value means the variable is unset. An empty one is kept as such and would match a header
  // with an empty identifier.
  static const std::optional<std::string> tracked = []() -> std::optional<std::string> {
    const char* value = ZEMGetEnv("TRACK_HEADER");
    if (!value) return std::nullopt;
    return std::string(value);
  }();
  return tracked;
}

ZEMTrace& HeaderTrace() {
  static ZEMTrace trace("CmdHeader", "ZEMCommandHeader & co", ZEMTrace::Stderr);
  return trace;
}

ZEMTrace& HelpTrace() {
  static ZEMTrace trace("HelpCmd", "Current command help", ZEMTrace::Stderr);
  return trace;
}

// " %s[%s]\n" on a development trace channel.
void DevelopmentTrace(const char* channel, const char* what, const std::string& value) {
  if (!ZEMDevelopmentStage()) return;
  ZEMTrace trace(channel);
  trace.Trace(" %s[%s]\n", what, value.c_str());
}

bool Customizing() { return ZEMCustomizeMode == 1; }

// Breadth first over siblings and children; a node met twice (a damaged
// tree) is not walked again.
template <class Wanted>
void CollectStarterReps(ZEMCmdAccess* root, Wanted wanted, std::unordered_set<ZEMCmdAccess*>& seen,
                        std::vector<ZEMCmdStarterRep*>& found) {
  std::vector<ZEMCmdAccess*> queue;
  if (root) queue.push_back(root);
  // Walked by index, because push_back may move the queue's storage while the loop is running.
  // Nothing is taken out, so the positions stay valid.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    ZEMCmdAccess* node = queue[i];
    if (!seen.insert(node).second) continue;
    if (auto* rep = dynamic_cast<ZEMCmdStarterRep*>(node->GetRep()))
      if (wanted(rep->GetHeader())) found.push_back(rep);
    if (ZEMCmdAccess* next = node->GetNext()) queue.push_back(next);
    if (ZEMCmdAccess* child = node->GetChild()) queue.push_back(child);
  }
}

// The starter representations of every tree that may show a header: the
// menu bar, the global workshop's and the current workshop's trees.
template <class Wanted>
std::vector<ZEMCmdStarterRep*> FrameStarterReps(Wanted wanted) {
  // One set serves the whole search, so a node reachable from two trees yields its representation
  // once. The result is complete before the caller changes any header, which keeps the walk apart
  // from the changes.
  std::unordered_set<ZEMCmdAccess*> seen;
  std::vector<ZEMCmdStarterRep*> reps;
  ZEMAfrFrameServices& services = ZEMAfrFrameServices::Get();
  CollectStarterReps(services.GetGlobalMenu(), wanted, seen, reps);
  ZEMCmdContainer* global = services.GetGlobalWorkshop();
  if (global) CollectStarterReps(global->GetChild(), wanted, seen, reps);
  if (ZEMCmdContainer* current = services.GetCurrentWorkshop(); current && current != global) {
    CollectStarterReps(current->GetMenu(), wanted, seen, reps);
    CollectStarterReps(current->GetChild(), wanted, seen, reps);
  }
  return reps;
}
}  // namespace

// ---------------------------------------------------------------- making

ZEMCommandHeader::ZEMCommandHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                                   void* argument, ZEMFrmState state)
    : _argument(""), _ownState(state), _ptrArgument(argument), _commandKind(1) {
  // The pointer is passed on as given: unless it is one of this header's own texts, ExecuteCommand
  // hands it to the command without a copy, so what it points at must live long enough.
  Init(identifier, library, className);
  SetAvailability(1, state);
}

ZEMCommandHeader::ZEMCommandHeader(const ZEMString& identifier, const ZEMString& className, const ZEMString& argument,
                                   ZEMFrmState state)
    : _argument(argument.IsNull() ? ZEMString("") : argument),
      _ownState(state),
      _ptrArgument(&_argument),
      _commandKind(1) {
  // The one name goes in Init's library place and the class name stays empty. _ptrArgument already
  // points at this header's own text, by which Init marks the argument as the header's own.
  Init(identifier, className, ZEMString(""));
  SetAvailability(1, state);
}

ZEMCommandHeader::ZEMCommandHeader(const ZEMString& identifier, const ZEMString& className, ZEMFrmState state)
    : _argument(""), _ownState(state), _ptrArgument(&_argument), _commandKind(1) {
  Init(identifier, className, ZEMString(""));
  SetAvailability(1, state);
}

ZEMCommandHeader::ZEMCommandHeader(const ZEMString& identifier, ZEMFrmState state)
    : _argument(""), _ownState(state), _ptrArgument(&_argument), _commandKind(0) {
  Init(identifier, identifier, ZEMString(""));
  SetAvailability(1, state);
}

// Makes neither letter nor data: Initialize has to follow. Until then the text accessors answer
// with empty texts, and GetID with its placeholder.
ZEMCommandHeader::ZEMCommandHeader() : _argument(""), _ownState(1), _ptrArgument(&_argument) {}

ZEMCommandHeader::ZEMCommandHeader(ZEMCommandHeader* source)
    : _argument(source && source->_letter ? source->_letter->GetArgument() : EmptyString()),
      _ptrArgument(&_argument) {
  if (source) {
    _letter = source->_letter;
    _data = source->_data;
    _commandKind = source->_commandKind;
    _repEnabler = source->_repEnabler;
    _origin = source->_origin;
  }
  if (_letter) {
    // A pointer to the declaring header's own argument text would outlive
    // that header: a clone points at its own copy.
    _ptrArgument = _letter->IsOwnArgument() ? static_cast<void*>(&_argument) : _letter->GetPtrArgument();
    _ownState = _letter->GetInitialState();
  }
  // Letter and data are already those of the source, so the empty names are not used to look
  // anything up. A null source has neither, and Init finds or makes them for the empty identifier.
  Init(EmptyString(), EmptyString(), EmptyString());
  SetAvailability(1, _ownState);
  // Init has just cleared 4, 8 and 16, so they are copied afterwards. A source with 4 and 16 set
  // gives a clone with the same two. Bit 2 is not copied: a lock on the source does not hold for
  // its clone.
  const unsigned int sourceMask = source ? source->_availability : 0;
  for (unsigned int bit : {4u, 8u, 16u}) SetAvailability(bit, (sourceMask & bit) ? 1 : 0);
}

ZEMCommandHeader* ZEMCommandHeader::Clone() { return new ZEMCommandHeader(this); }

void ZEMCommandHeader::Initialize(const ZEMString& identifier, const ZEMString& library, const ZEMString& className) {
  if (!library.IsEmpty()) _commandKind = 1;
  Init(identifier, library, className);
}

void ZEMCommandHeader::Initialize(const ZEMString& identifier, const ZEMString& clsidName) {
  // Kind 2 names its command by clsid, and ExecuteCommand of this class creates nothing for that
  // kind.
  _commandKind = 2;
  Init(identifier, ZEMString(""), ZEMString(""));
  if (_letter) _letter->SetClsidName(clsidName);
}

void ZEMCommandHeader::Init(const ZEMString& identifier, const ZEMString& library, const ZEMString& className) {
  const ZEMString& id = identifier.IsNull() ? EmptyString() : identifier;

  const std::optional<std::string>& tracked = TrackedIdentifier();
  if (tracked && *tracked == id.str()) {
    std::printf("[%s] header construction\n", id.ConvertToChar());
    std::fflush(stdout);
  }

  // Leaves 0xFFFFFFE3: bits 1 and 2 are on, while 4, 8 and 16 must come from the frame's status or
  // be set later. The full value 0xFFFFFFFF would make IsAvailable answer 1 without asking the
  // frame.
  _availability = 0xFFFFFFFFu;
  for (unsigned int bit : {4u, 8u, 16u}) SetAvailability(bit, 0);

  // A clone brings its source's origin. Otherwise the origin is the access being built at this
  // moment, or "default" when there is none.
  if (_origin.IsEmpty()) {
    _origin = ZEMString("default");
    if (const ZEMString* access = ZEMAfrFrameServices::Get().GetAccessUnderConstruction()) _origin = *access;
  }

  ZEMAfrFrameServices::Get().TakeCurrentEditor(_editor);
  HeaderTrace();

  // A clone has its letter already. The flag tells whether the argument is this header's own text,
  // which decides where later clones point.
  if (!_letter)
    _letter = new l_ZEMCmdHeader(library, className, _argument, _ptrArgument, _ptrArgument == &_argument, _ownState);

  bool shared = false;
  if (!_data) {
    l_ZEMCommandHeaderTable* table = l_ZEMCommandHeaderTable::CreateTable();
    // The identifier is tried first, then the identifier it is an alias of, and new data is made
    // when neither is known. An alias whose target has no data leaves _data null, and the header
    // then answers with empty texts.
    _data = table->FindData(id, ZEMHashFrmString(id.ConvertToChar()));
    bool aliasWithoutData = false;
    if (!_data) {
      ZEMString target;
      if (SUCCEEDED(table->FindAliasTarget(id, target))) {
        _data = table->FindData(target, ZEMHashFrmString(target.ConvertToChar()));
        aliasWithoutData = !_data;
      }
    }
    if (_data) shared = true;
    else if (!aliasWithoutData) _data = new l_ZEMCommandHeader(id);
  }

  if (_data) {
    ZEMString alias;
    if (l_ZEMCommandHeaderTable* table = l_ZEMCommandHeaderTable::GetTable())
      if (SUCCEEDED(table->ReadAlias(_origin, id, alias))) _data->SetAlias(alias);
  }
  _hash = _data ? _data->GetHash() : 0;
  _key = GetID().view();

  _cmdState = 0;
  _startMode = 3;

  _repCount = 0;
  // The letter counts its headers: the destructor deletes it when RemoveHeader brings the count to
  // 0.
  _letter->AddHeader(this);
  if (_data) _data->AttachHeader(this);
  _list = ZEMCommandHeaderList::GetCurrentList();
  // Data that was found rather than made means the identifier was known before. An earlier header
  // in the list is replaced when its class or library differs; otherwise it is left alone. Clones
  // arrive with their data, so shared is false and they replace nothing.
  if (_list && shared) {
    ZEMCommandHeader* old = _list->GetHeaderFromKey(_data->GetID(), _data->GetHash());
    if (old && old != this && (old->GetClass() != GetClass() || old->GetName() != GetName())) ReplaceHeader(old);
  }

  // After the replacement, so the old header is out of the list before this one comes in.
  if (_list) _list->Subscribe(this);

  if (_data) _data->AddRelay(this);

  // Never destroyed: stoppers may still send from it at the end.
  if (!stopperCommand) stopperCommand = new ZEMCommand(ZEMString("ZEMCommandHeaderStopper"), ZEMCommandModeBackground);

  LogicalBirth();
}

void ZEMCommandHeader::ReplaceHeader(ZEMCommandHeader* old) {
  // First, while the old header is certain to exist: the Release at the end may destroy it.
  TakeCommands(old);
  if (old->NbRep() > 0) {
    // Every tree that may show the old header, not only the menu bar: a
    // representation left on the old header would lose it.
    for (ZEMCmdStarterRep* rep : FrameStarterReps([old](ZEMCommandHeader* shown) { return shown == old; })) {
      // Each representation is counted on this header as it moves, and the first one brings DoShow
      // through AddRep.
      rep->SetHeader(this);
      AddRep();
    }
  }
  // A list that deletes its headers holds the declaration's reference: that
  // one goes, and the header with it unless someone else still holds one.
  // Another list's headers belong to whoever made them.
  ZEMCommandHeaderList* list = old->_list;
  // Cleared first so that the old header's destructor, which may run in the Release below, does
  // not unsubscribe a second time.
  old->_list = nullptr;
  if (list) list->Unsubscribe(old);
  if (list && list->DeletesHeaders()) old->Release();
}

void ZEMCommandHeader::TakeRepresentationsOfIdentifier() {
  const ZEMString& identifier = GetID();
  const auto another = [this, &identifier](ZEMCommandHeader* shown) {
    return shown && shown != this && shown->GetID() == identifier;
  };
  for (ZEMCmdStarterRep* rep : FrameStarterReps(another)) {
    // SetHeader may let go of the last reference to the old header, which is still needed for
    // ReleaseRep.
    ZEMHandle<ZEMCommandHeader> old(rep->GetHeader());
    rep->SetHeader(this);
    old->ReleaseRep();
    AddRep();
  }
}

void ZEMCommandHeader::TakeCommands(ZEMCommandHeader* old) {
  // The commands the replaced header started go on: this one follows them,
  // so that pressing its buttons again stops them instead of starting more.
  if (!old->_runningCommands || old->_runningCommands->IsEmpty()) return;
  for (ZEMCommand* command : *old->_runningCommands) {
    // The old header stops listening before this one starts, so the end of the command is
    // announced by one header, not two.
    old->RemoveSubscriberCallbacks(command);
    FollowCommand(command);
  }
  old->_runningCommands->RemoveAll();
  _cmdState = old->_cmdState;
  _startMode = old->_startMode;
  // The open statistics record moves too, and -1 in the old header keeps its destructor from
  // closing it.
  _statisticRecord = old->_statisticRecord;
  old->_cmdState = 0;
  old->_startMode = 3;
  old->_statisticRecord = -1;
}

// Never null: a header that has started nothing answers with a shared empty list.
const ZEMListPtrT<ZEMCommand>* ZEMCommandHeader::GetRunningCommands() const {
  static const ZEMListPtrT<ZEMCommand> none;
  return _runningCommands ? _runningCommands : &none;
}

void ZEMCommandHeader::FollowCommand(ZEMCommand* command) {
  AddCallback(command, ZEMCommand::Delete(), ZEMSubscriberMethodCast(&ZEMCommandHeader::DeleteCB));
  AddCallback(command, ZEMCommand::Cancel(), ZEMSubscriberMethodCast(&ZEMCommandHeader::CancelCB));
  AddCallback(command, ZEMCommand::Activate(), ZEMSubscriberMethodCast(&ZEMCommandHeader::ActivateCB));
  AddCallback(command, ZEMCommand::Desactivate(), ZEMSubscriberMethodCast(&ZEMCommandHeader::DeactivateCB));
  // Made at the first command. Appending keeps the latest start in the last position, where
  // StopCommand and Repeat look for it.
  if (!_runningCommands) _runningCommands = new ZEMListPtrT<ZEMCommand>;
  _runningCommands->Append(command);
}

ZEMCommandHeader::~ZEMCommandHeader() {
  const std::optional<std::string>& tracked = TrackedIdentifier();
  if (tracked && *tracked == GetID().str()) {
    std::printf("%s header destruction\n", GetID().ConvertToChar());
    std::fflush(stdout);
  }
  // Sent first, while identifier, texts and list are still there for the listeners.
  Send(HeaderDeleted());
  if (_list) {
    _list->Unsubscribe(this);
    _list = nullptr;
  }
  if (_data) _data->RemoveRelays(this);
  if (_letter && _letter->RemoveHeader(this) == 0) delete _letter;
  _letter = nullptr;
  if (l_ZEMCommandHeader* data = _data) {
    // Emptied before the call, so code reached from DetachHeader finds no data instead of data on
    // its way out.
    _data = nullptr;
    data->DetachHeader(this);  // may release the whole table
  }
  if (_runningCommands) {
    // The commands may live on, and must not call back into a destroyed header.
    for (ZEMCommand* command : *_runningCommands) RemoveSubscriberCallbacks(command);
    delete _runningCommands;
    _runningCommands = nullptr;
  }
  CloseStatisticRecord(0);
  delete _charArgument;
}

// ---------------------------------------------------------------- identity

const ZEMString& ZEMCommandHeader::GetID() const {
  static const ZEMString nullLetter("<null letter>");
  return _data ? _data->GetID() : nullLetter;
}

const ZEMString& ZEMCommandHeader::GetAlias() const {
  static const ZEMString none;
  return _data ? _data->GetAlias() : none;
}

void ZEMCommandHeader::SetName(const ZEMString& library) {
  if (_letter) _letter->SetName(library);
}

const ZEMString& ZEMCommandHeader::GetClass() const { return _letter ? _letter->GetClass() : EmptyString(); }

const ZEMString& ZEMCommandHeader::GetClsidName() const { return _letter ? _letter->GetClsidName() : EmptyString(); }

const ZEMString& ZEMCommandHeader::GetName() const { return _letter ? _letter->GetName() : EmptyString(); }

int ZEMCommandHeader::GetRepeatability() const { return _letter ? _letter->GetRepeatability() : 0; }

void ZEMCommandHeader::SetRepeatability(int value) {
  if (_letter) _letter->SetRepeatability(value);
}

int ZEMCommandHeader::GetVisibility() const { return _letter ? _letter->GetVisibility() : 0; }

void ZEMCommandHeader::SetVisibility(int value) {
  // The letter is shared with the clones, so the change reaches them too.
  if (_letter) _letter->SetVisibility(value);
  // A hidden command keeps no shortcut, in memory only: nothing is written
  // over what the user stored, nor over the catalogue's accelerator.
  if (_data) _data->SetAcceleratorHidden(value == 0);
}

// ---------------------------------------------------------------- arguments

ZEMString& ZEMCommandHeader::GetCharArgument() {
  if (!_charArgument) _charArgument = new ZEMString("");
  return *_charArgument;
}

void ZEMCommandHeader::SetCharArgument(const ZEMString& argument) {
  // GetCharArgument makes the string at first use, so it must run before the pointer is taken.
  // ExecuteCommand copies the text at each start, and a later change through the reference counts
  // from the next start on.
  GetCharArgument() = argument;
  _ptrArgument = _charArgument;
}

const ZEMString& ZEMCommandHeader::GetCurrentArgument() { return CurrentArgument(); }

void ZEMCommandHeader::SetCurrentArgument(const ZEMString& argument) { CurrentArgument() = argument; }

// ---------------------------------------------------------------- availability

int ZEMCommandHeader::IsAvailable() {
  if (_availability == 0xFFFFFFFFu) return 1;
  if (!(_availability & 1)) return 0;
  const unsigned int status = ZEMAfrFrameServices::Get().GetAvailabilityStatus();
  // Low bits of 3 with a status of 28 give 31, which holds 30 entirely: available. With a status
  // of 12 the two together give 15, bit 16 is missing and the answer is 0.
  return ((status | _availability) & kNeeded) == kNeeded ? 1 : 0;
}

void ZEMCommandHeader::SetAvailability(unsigned int bit, ZEMFrmState state) {
  // The event sent below follows IsAvailable, not the bit written here: with bit 1 off, setting
  // bit 2 still announces that the header is unavailable.
  if (state) _availability |= bit;
  else _availability &= ~bit;
  // Announced whether or not the mask changed, at every selection change for
  // the headers that follow it: the two notifications are found once.
  static ZEMNotification* const available =
      ZEMAfrEventNotification(ZEMMetaClass::Find(BecomeAvailableEvent()));
  static ZEMNotification* const unavailable =
      ZEMAfrEventNotification(ZEMMetaClass::Find(BecomeUnavailableEvent()));
  // A header nobody follows yet (every clone being made) asks nothing more.
  if (ZEMCallbackManager* manager = GetExistingCallbackManager())
    manager->DispatchCallbacks(nullptr, IsAvailable() ? available : unavailable,
                               static_cast<ZEMEventSubscriber*>(this));
}

// One bit is enough: a mask with 4 on and 8 off answers 1 for 12.
ZEMFrmState ZEMCommandHeader::GetAvailability(unsigned int bits) const { return (_availability & bits) ? 1 : 0; }

void ZEMCommandHeader::BecomeAvailable() { SetAvailability(1, 1); }

void ZEMCommandHeader::BecomeUnavailable() { SetAvailability(1, 0); }

void ZEMCommandHeader::SetLockUnavailable(unsigned char lock) { SetAvailability(2, lock ? 0 : 1); }

// Named locks share bit 2, which is given back when the last name goes. Each name keeps the
// availability found when it was taken. Say A locks an available header and B follows, with bit 2
// absent from the frame's status: the lists hold A with 1 and B with 0. If A goes first, its 1
// moves to B; if B goes first, its 0 keeps the lock on. Locking a name twice or unlocking an
// unknown one does nothing.
void ZEMCommandHeader::SetLockUnavailable(const char* name, unsigned char lock) {
  const ZEMString key(name ? name : "");
  const int position = _lockNames.Locate(key);
  if (!position) {
    if (!lock) return;
    // Asked before bit 2 is cleared, since the lock itself changes the answer.
    const int available = IsAvailable();
    _lockNames.Append(key);
    _lockAvailabilities.Append(available);
    SetAvailability(2, 0);
    return;
  }
  if (lock) return;
  // Positions count from 1, as 0 means not found. Once the entry is removed, the same position
  // holds the lock taken next, which inherits the saved value.
  const int saved = _lockAvailabilities[position];
  const bool last = position == _lockNames.Size();
  _lockNames.RemovePosition(position);
  _lockAvailabilities.RemovePosition(position);
  if (!last) {
    // The oldest saved availability stays with the lock taken first.
    _lockAvailabilities[position] = saved;
    return;
  }
  if (!_lockNames.IsEmpty()) {
    SetAvailability(2, saved ? 1 : 0);
    return;
  }
  SetAvailability(2, 1);
  // Through the overrides, so that variants come back to their own state.
  if (saved) BecomeAvailable();
  else BecomeUnavailable();
}

// ---------------------------------------------------------------- texts

ZEMString ZEMCommandHeader::GetResourceFile(int) { return ZEMString("ZEMCommandHeader"); }

const ZEMUnicodeString& ZEMCommandHeader::GetTitle() {
  if (!_data) return EmptyText();
  // With bit 1 of the customized mask set the title is answered as it stands, without reading the
  // resources; GetUserAlias does the same with bit 64.
  if (!(_data->GetCustomized() & 1)) _data->ReadResources();
  return _data->GetTitle();
}

namespace {
// The frame's record of a header the user made, which keeps what the user
// changes on it; null for every other header.
ZEMHeaderAttributes* UserHeaderRecord(ZEMCommandHeader* header) {
  if (!header->IsAKindOf("ZEMRuntimeHeader")) return nullptr;
  ZEMHeaderAttributes* records = ZEMAfrFrameServices::Get().GetUserHeaders();
  return records ? ZEMHeaderAttributes::Find(records, header->GetID()) : nullptr;
}
}  // namespace

void ZEMCommandHeader::SetTitle(const ZEMUnicodeString& title) {
  if (ZEMHeaderAttributes* record = UserHeaderRecord(this)) record->SetTitle(title);
  if (_data) _data->SetTitle(title);
}

const ZEMUnicodeString& ZEMCommandHeader::GetHelp() {
  if (!_data) return EmptyText();
  _data->ReadResources();
  return _data->GetHelp();
}

void ZEMCommandHeader::SetHelp(const ZEMUnicodeString& help) {
  if (_data) _data->SetHelp(help);
}

const ZEMUnicodeString& ZEMCommandHeader::GetShortHelp() {
  if (!_data) return EmptyText();
  _data->ReadResources();
  return _data->GetShortHelp();
}

void ZEMCommandHeader::SetShortHelp(const ZEMUnicodeString& help) {
  if (_data) _data->SetShortHelp(help);
}

const ZEMString& ZEMCommandHeader::GetIconName(int kind) {
  if (!_data) return EmptyString();
  _data->ReadResources();
  return _data->GetIconName(kind);
}

void ZEMCommandHeader::SetIconName(const ZEMString& name, int kind) {
  // Only kind 0 goes to the record; the other kinds are kept in the data alone.
  if (kind == 0)
    if (ZEMHeaderAttributes* record = UserHeaderRecord(this)) record->SetIconName(name);
  if (_data) _data->SetIconName(name, kind);
}

const ZEMUnicodeString& ZEMCommandHeader::GetAccelerator() {
  if (!_data) return EmptyText();
  _data->ReadResources();
  return _data->GetAccelerator();
}

ZEMUnicodeString ZEMCommandHeader::GetHiddenAccelerator() {
  if (!_data) return ZEMUnicodeString();
  return _data->GetStoredAccelerator();
}

void ZEMCommandHeader::SetAccelerator(const ZEMUnicodeString& accelerator) {
  if (ZEMHeaderAttributes* record = UserHeaderRecord(this)) record->SetAccelerator(accelerator);
  if (!_data) return;
  // An empty text and NullAccelerator both mean no shortcut. A hidden command takes such a removal
  // but refuses a new shortcut in its data, though the user's record above has already taken it.
  const bool empty = accelerator.IsEmpty() || accelerator == ZEMUStr(l_ZEMCommandHeader::NullAccelerator);
  if (GetVisibility() == 0 && !empty) return;
  _data->SetAccelerator(accelerator);
}

const ZEMUnicodeString& ZEMCommandHeader::GetUserAlias() {
  if (!_data) return EmptyText();
  if (!(_data->GetCustomized() & 64)) _data->ReadResources();
  return _data->GetUserAlias();
}

void ZEMCommandHeader::SetUserAlias(const ZEMUnicodeString& alias) {
  if (ZEMHeaderAttributes* record = UserHeaderRecord(this)) record->SetUserAlias(alias);
  if (_data) _data->SetUserAlias(alias);
}

const ZEMUnicodeString& ZEMCommandHeader::GetCategory2() {
  if (!_data) return EmptyText();
  _data->ReadResources();
  return _data->GetCategory();
}

void ZEMCommandHeader::SetCategory2(const ZEMUnicodeString& category) {
  if (_data) _data->SetCategory(category);
}

const ZEMUnicodeString& ZEMCommandHeader::GetDialogLongHelp() {
  if (!_data) return EmptyText();
  if (_data->GetLongHelp().IsEmpty()) _data->ReadResources();
  return _data->GetLongHelp();
}

void ZEMCommandHeader::SetDialogLongHelp(const ZEMUnicodeString& help) {
  if (_data) _data->SetLongHelp(help);
}

const ZEMString& ZEMCommandHeader::GetOptionPage() {
  if (!_data) return EmptyString();
  if (_data->GetOptionPage().IsEmpty()) _data->ReadResources();
  return _data->GetOptionPage();
}

const ZEMUnicodeString& ZEMCommandHeader::HelpIdentifier() {
  if (!_data) return EmptyText();
  if (_data->GetHelpIdentifier().IsEmpty()) _data->ReadResources();
  return _data->GetHelpIdentifier();
}

const ZEMUnicodeString& ZEMCommandHeader::GetContextualHelp() {
  const ZEMUnicodeString& helpId = HelpIdentifier();
  const ZEMTrace& trace = HelpTrace();
  if (trace.IsActive()) {
    const bool none = helpId.IsEmpty() || helpId == ZEMUStr("%NONE%");
    trace.Trace("%s\n", std::string(61, '-').c_str());
    trace.Trace("Command help identifier : %s\n", none ? "NONE..." : helpId.ToUTF8().c_str());
    ZEMUnicodeString* page = nullptr;
    if (!none && ZEMHelpIdToURL::GetURL(page, helpId, "DocumentMap.Name") == 0 && page && !page->IsEmpty())
      trace.Trace("Command help URL : %s\n", page->ToUTF8().c_str());
    else
      trace.Trace("Command help URL : %s\n", "NONE...");
    delete page;  // the address is not kept
    trace.Trace("%s\n", std::string(59, '-').c_str());
  }
  return helpId;
}

void ZEMCommandHeader::SetContextualHelp(const ZEMUnicodeString& helpId) {
  if (_data) _data->SetHelpIdentifier(helpId);
}

const ZEMUnicodeString& ZEMCommandHeader::GetDefaultTitle() const { return _data ? _data->GetDefaultTitle() : EmptyText(); }

const ZEMUnicodeString& ZEMCommandHeader::GetDefaultUserAlias() const {
  return _data ? _data->GetDefaultUserAlias() : EmptyText();
}

const ZEMUnicodeString& ZEMCommandHeader::GetDefaultAccelerator() const {
  return _data ? _data->GetDefaultAccelerator() : EmptyText();
}

const ZEMString& ZEMCommandHeader::GetDefaultIconName(int kind) const {
  return _data ? _data->GetDefaultIconName(kind) : EmptyString();
}

int ZEMCommandHeader::GetResourceValue(const ZEMString& key, ZEMString& result) {
  // Without data nothing can be found: "not found", never success.
  return _data ? _data->GetRscValue(key.ConvertToChar(), result) : 1;
}

int ZEMCommandHeader::GetResourceValue(const ZEMString& key, ZEMUnicodeString& result) {
  return _data ? _data->GetNLSValue(key.ConvertToChar(), result) : 1;
}

// ---------------------------------------------------------------- representations

namespace {
const ZEMTrace& RepTrace() {
  static const ZEMTrace trace("MOREFRAME");
  return trace;
}

// The widget of the starter's representation, taken back from it and out of
// its father; null when there is none.
ZEMDialog* TakeWidget(ZEMCmdRep* rep) {
  ZEMDialog* widget = rep ? rep->GetDialog() : nullptr;
  if (rep) rep->ForgetDialog();
  if (widget) widget->Detach();
  return widget;
}
}  // namespace

ZEMCmdRep* ZEMCommandHeader::CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  if (!starter) return nullptr;
  RepTrace().Trace("ZEMCommandHeader::CreateMenuRep %s\n", GetID().ConvertToChar());
  auto* rep = new ZEMCmdStarterRepMenu(starter, parent, this);
  auto* item = new ZEMDlgPushItem(parent, starter->GetCustomerName(), 0x80000000UL);
  if (!GetIconName(0).str().empty()) item->SetIconName(GetIconName(0));
  if (!GetAccelerator().u16().empty()) item->SetAcceleratorString(GetAccelerator());
  rep->SetEventType(item->GetMenuIActivateNotification());
  rep->SetDialog(item);
  rep->MarkPlain();
  return rep;
}

ZEMCmdRep* ZEMCommandHeader::CreateCtxMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  // Qualified, so a derived class that overrides CreateMenuRep alone does not change its context
  // menus.
  return ZEMCommandHeader::CreateMenuRep(starter, parent);
}

void ZEMCommandHeader::DestroyMenuRep(ZEMCmdStarter* starter) {
  if (!starter) return;
  auto* rep = starter->GetRep();
  RepTrace().Trace("ZEMCommandHeader::DestroyMenuRep %s\n", GetID().ConvertToChar());
  if (ZEMDialog* item = TakeWidget(rep)) item->Deletion();
  if (rep) ZEMCommandDeletion(rep);
  starter->SetRep(nullptr);
}

void ZEMCommandHeader::DestroyCtxMenuRep(ZEMCmdStarter* starter) { ZEMCommandHeader::DestroyMenuRep(starter); }

ZEMCmdRep* ZEMCommandHeader::CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  if (!starter) return nullptr;
  RepTrace().Trace("ZEMCommandHeader::CreateToolbarRep %s\n", GetID().ConvertToChar());
  auto* rep = new ZEMCmdStarterRepTBar(starter, parent, this);
  auto* button = new ZEMDragCheckButton(parent, starter->GetCustomerName(), ZEMAfrToolbarStyleBit());
  rep->SetEventType(button->GetChkBModifyNotification());
  if (!GetIconName(0).str().empty()) button->SetIconName(GetIconName(0), GetIconName(2), GetIconName(4));
  if (ZEMFrmBalloons && GetID() != "NoCmd") button->SetShortHelp(GetShortHelp());
  rep->SetDialog(button);
  button->SetLongHelpId(ZEMString(GetContextualHelp().ToUTF8()));
  // Outside customize mode a shortcut is shown whenever there is one. In customize mode the
  // starter must also have a header and ZEMFrmHeaderList must be set.
  if (!GetAccelerator().u16().empty() && (!ZEMCustomizeMode || (starter->GetHeader(0) && ZEMFrmHeaderList)))
    button->SetAcceleratorString(GetAccelerator());
  SetDragDropModeForCommand(parent, rep);
  return rep;
}

void ZEMCommandHeader::DestroyToolbarRep(ZEMCmdStarter* starter) {
  if (!starter) return;
  auto* rep = starter->GetRep();
  RepTrace().Trace("ZEMCommandHeader::DestroyToolbarRep %s\n", GetID().ConvertToChar());
  // Undone before TakeWidget detaches the button, while the representation can still lead to its
  // toolbar.
  if (rep) UnsetDragDropModeForCommand(rep);
  // Read now, as TakeWidget takes the button out of its father and the choice below needs to know
  // who that was.
  ZEMDialog* parent = rep && rep->GetDialog() ? rep->GetDialog()->GetParent() : nullptr;
  if (ZEMDialog* button = TakeWidget(rep)) {
    // A button of another parent goes with that parent; one without parent
    // has no one else to destroy it.
    if (dynamic_cast<ZEMFrmToolBar*>(parent) || !parent) {
      if (ZEMCustomizeMode) button->RequestDelayedDestruction();
      else button->Deletion();
    }
  }
  if (rep) ZEMCommandDeletion(rep);
  starter->SetRep(nullptr);
}

void ZEMCommandHeader::SetDragDropModeForCommand(ZEMDialog* parent, ZEMCmdRep* rep) {
  auto* toolbar = dynamic_cast<ZEMFrmToolBar*>(parent);
  if (!ZEMCustomizeMode || !toolbar || !rep) return;
  if (ZEMPalette* palette = toolbar->GetPalette()) palette->SetDragDropMode(rep);
  ZEMAfrFrameServices::Get().CustomizeUpdateAccelerator(this, 8);
}

void ZEMCommandHeader::UnsetDragDropModeForCommand(ZEMCmdRep* rep) {
  // The mode is not tested here, so a representation prepared in customize mode is undone even if
  // that mode has ended since.
  auto* toolbar = rep ? dynamic_cast<ZEMFrmToolBar*>(rep->GetParent()) : nullptr;
  if (ZEMPalette* palette = toolbar ? toolbar->GetPalette() : nullptr) palette->UnsetDragDropMode(rep);
}

void ZEMCommandHeader::AddRep() {
  // Only the first representation leads to DoShow; the second and later ones just raise the count.
  // During a running auto-save the registration is turned off around DoShow, and turned on again
  // only if it was on before.
  if (++_repCount != 1) return;
  const bool saving = ZEMOmbAutoSaveManager::IsAutoSaveRunning() != 0;
  const int registration = ZEMOmbAutoSaveManager::IsRegistrationOn();
  if (saving) ZEMOmbAutoSaveManager::SetRegistration(0);
  DoShow();
  if (saving && registration) ZEMOmbAutoSaveManager::SetRegistration(1);
}

void ZEMCommandHeader::ReleaseRep() {
  // DoHide comes when the count falls from 1 to 0; extra calls at 0 change nothing, so the count
  // does not become negative.
  if (_repCount > 0 && --_repCount == 0) DoHide();
}

// ---------------------------------------------------------------- starting

ZEMCommand* ZEMCommandHeader::StartCommand() {
  // A plain header is never refused.
  if (std::strcmp(IsA(), "ZEMCommandHeader") != 0 && (!IsAvailable() || _cmdState == 2)) {
    // Reached by derived classes alone, when the header is unavailable or its command is suspended
    // (state 2). The listeners hear of the refusal, since the caller gets just null.
    Send(CommandFailed());
    return nullptr;
  }
  // The command's creation may drop the declaration's reference (a header of
  // the same identifier declared meanwhile replaces this one).
  ZEMHandle<ZEMCommandHeader> hold(this);

  ZEMAfrFrameServices::Get().SetBusyCursor();
  // Set before the command is made and read again by RecordLastCommand once it exists.
  SetCurrentArgument(_argument);
  OpenStatisticRecord();
  LastHeaderHelp() = GetShortHelp();
  DevelopmentTrace("AfrUndo", " ZEMCommandHeader ShortHelp", LastHeaderHelp().ToUTF8());
  // Closed by the call with 0 at the end of this method. There is no return between the two, and a
  // new one would have to make that call as well.
  ZEMNotifierTransactionMode(-1, 0);

  void* argumentInterface = nullptr;
  // A header that implements this interface passes the interface itself to its command in place of
  // a text. The pointer differs from the header's own strings, so ExecuteCommand does not copy it.
  if (SUCCEEDED(QueryInterface(IID_ZEMIAfrCommandHeaderArgument, &argumentInterface)) && argumentInterface) {
    // The header lives longer than its commands' starts: no reference held.
    _ptrArgument = argumentInterface;
    static_cast<ZEMIAfrCommandHeaderArgument*>(argumentInterface)->Release();
  }

  ZEMCommand* command = ExecuteCommand();
  // Keeps the command in memory while the listeners of CommandStarted run, so that IsDestroyed can
  // still be asked afterwards.
  ZEMHandle<ZEMCommand> holdCommand(command);
  if (command) {
    ZEMMakeStartPoint(command, GetClass().ConvertToChar(), 1);
    // Recorded only once a command exists: a start that made nothing is no
    // start, neither for the crash context nor for the last command.
    ZEMAfrFrameServices::Get().NoteCommand(GetTitle(), GetID(), GetClass(), GetName());
    Send(CommandStarted());
    // Destroyed by a subscriber of the start: its end was announced already.
    if (command->IsDestroyed()) command = nullptr;
  }

  if (command) {
    // The mode must be known before the callbacks come: ActivateCB and CommandEnded act on it.
    _startMode = command->GetStartMode();
    if (_startMode == ZEMCommandModeExclusive) ZEMAfrFrameServices::Get().DispatchCurrentCommandEnd();
    FollowCommand(command);
    ZEMAfrFrameServices::Get().NoteCurrentCommand(command);
    void* help = nullptr;
    if (SUCCEEDED(command->QueryInterface(IID_ZEMIHelp, &help)) && help) {
      const ZEMUnicodeString helpId = GetContextualHelp();
      static_cast<ZEMIHelp*>(help)->SetContextualHelp(helpId.IsEmpty() ? ZEMUStr("%NONE%") : helpId);
      static_cast<ZEMIHelp*>(help)->Release();
    }

    RecordLastCommand();

    // Not tested for null: a record other than -1 was opened through this same category.
    ZEMStatisticsCategory* category = ZEMGetStatisticsManager()->GetCategory("COMMAND");
    if (_startMode != ZEMCommandModeBackground) {
      if (_statisticRecord != -1) category->AddText(_statisticRecord, "mode", "ForegroundCmd");
    } else {
      const ZEMUnicodeString helpId = HelpIdentifier();
      if (!helpId.IsEmpty()) ZEMHelpIdToURL::RegisterHelpId(helpId);
      // A background command has its activation announced here and its record marked as suspended
      // at once, without waiting for ActivateCB.
      if (IsAvailable()) Send(Activate());
      if (_statisticRecord != -1) {
        category->AddText(_statisticRecord, "mode", "BackgroundCmd");
        category->MarkSuspension(_statisticRecord, 2);
      }
    }
  } else {
    // Also reached when a listener destroyed the command during CommandStarted.
    CloseStatisticRecord(kRecordFailed);
  }

  ZEMNotifierTransactionMode(0, 0);
  return command;
}

namespace {
// A count rather than a flag, so that quiet scopes may nest.
int& QuietStarts() {
  static int quiet = 0;
  return quiet;
}
}  // namespace

ZEMCommand* ZEMCommandHeader::ExecuteCommand() {
  const ZEMString className = GetClass();
  const ZEMString library = GetName();
  HeaderTrace().Trace("Header %s : execute command %s in %s\n", GetID().ConvertToChar(), className.ConvertToChar(),
                      library.ConvertToChar());
  if (_commandKind != 2) {
    // The header's own text argument goes to the command as a copy that
    // lives as long as the command: the header may change it, or go, while
    // the command still reads it.
    ZEMAfrCommandArgument* copy = nullptr;
    void* argument = _ptrArgument;
    // Only the two texts this header owns are copied. Another pointer, given at construction or by
    // the argument interface, goes through unchanged, and its owner must keep it valid.
    if (argument && (argument == &_argument || argument == _charArgument)) {
      copy = new ZEMAfrCommandArgument(*static_cast<ZEMString*>(argument));
      argument = copy->GetText();
    }
    ZEMCommand* command = nullptr;
    if (ZEMStarterCommand::GetAutomationMode()) {
      auto* starter = new ZEMStarterCommand();
      command = starter->StartCommand(className, library, argument);
      starter->RequestDelayedDestruction();
    } else {
      command = ZEMStarterCommand::CreateCommand(className, library, argument);
    }
    if (copy) copy->KeepFor(command);
    if (command) {
      HeaderTrace().Trace("  --> Command %s started\n", command->GetName().ConvertToChar());
      return command;
    }
  }
  HeaderTrace().Trace("  --> ** Command not started **\n");
  // Under a QuietStartScope the failure is still sent to the listeners, but the user sees no
  // message.
  if (QuietStarts() > 0) {
    Send(CommandFailed());
    return nullptr;
  }
  ZEMUnicodeString text = ZEMAfrGetCatalogMsg("ZEMCommandHeader", "unaccessible");
  if (text.IsEmpty()) text = ZEMUStr(" is an unaccessible command");
  const ZEMUnicodeString message = GetTitle() + text;
  Send(CommandFailed());
  ZEMAfrFrameServices::Get().SetMessage(0, message);
  return nullptr;
}

ZEMCommand* ZEMCommandHeader::StartCommand(const ZEMString& identifier) {
  if (identifier.IsEmpty()) return nullptr;
  // A missing header is made on the spot, of kind 0, instead of failing; the start itself may
  // still give null.
  ZEMCommandHeader* header = GetHeaderFromList(identifier, 1);
  // Kept by the current list, like every header declared. Its command class
  // is the identifier, created only if a loaded module registered it.
  if (!header) header = new ZEMCommandHeader(identifier, 1);
  HeaderTrace().Trace("Header::StartCommand %s\n", identifier.ConvertToChar());
  return header->StartCommand();
}

void ZEMCommandHeader::OpenStatisticRecord() {
  ZEMStatisticsCategory* category = ZEMGetStatisticsManager()->GetCategory("COMMAND");
  if (!category) return;
  // A restart closes the record of the previous command and opens its own:
  // every start is counted.
  CloseStatisticRecord(0);
  category->Prepare(0x310000, 0);
  _statisticRecord = category->OpenRecord("Command", GetID().ConvertToChar());
  if (_statisticRecord == -1) return;
  category->AddText(_statisticRecord, "NLS", GetTitle().ToUTF8().c_str());
  ZEMAfrFrameServices& services = ZEMAfrFrameServices::Get();
  // The workbench is named when there is one, otherwise the workshop, never both; without a
  // workshop neither text is added.
  if (ZEMCmdContainer* workshop = services.GetCurrentWorkshop()) {
    if (ZEMCmdContainer* workbench = services.GetCurrentWorkbench(workshop)) {
      category->AddText(_statisticRecord, "CurrentWorkbench", workbench->GetAliasName().ConvertToChar());
      category->AddText(_statisticRecord, "NLS_CurrentWorkbench", workbench->GetTitle().ToUTF8().c_str());
    } else {
      category->AddText(_statisticRecord, "CurrentWorkshop", workshop->GetAliasName().ConvertToChar());
      category->AddText(_statisticRecord, "NLS_CurrentWorkshop", workshop->GetTitle().ToUTF8().c_str());
    }
  }
  category->AddText(_statisticRecord, "Origin_Header", _origin.ConvertToChar());
}

void ZEMCommandHeader::CloseStatisticRecord(int status) {
  // Does nothing when no record is open, so the destructor can call it even after CommandEnded has
  // closed the record.
  if (_statisticRecord == -1) return;
  if (ZEMStatisticsCategory* category = ZEMGetStatisticsManager()->GetCategory("COMMAND"))
    category->CloseRecord(_statisticRecord, status);
  _statisticRecord = -1;
}

void ZEMCommandHeader::RecordLastCommand() {
  // A start inside a NoRepeatScope is not remembered. Otherwise argument and identifier are stored
  // before the RedoOrRepeat header is updated, since the update may read them.
  if (_lastCommandFlag != 1 || LastCommandArgument == NoRepeat) return;
  LastCommandArgument = GetCurrentArgument();
  LastCommandName = GetID();
  DevelopmentTrace("AfrUndoHeader", " ZEMCommandHeader::LastCommandName", LastCommandName.str());
  if (ZEMCommandHeader* redo = GetHeaderFromList(ZEMString("RedoOrRepeat"), 0))
    ZEMAfrFrameServices::Get().UpdateRedoOrRepeat(redo);
}

const ZEMUnicodeString& ZEMCommandHeader::GetLastHeaderHelp() { return LastHeaderHelp(); }

ZEMCommand* ZEMCommandHeader::GetStopperCommand() { return stopperCommand; }

// Each scope saves the count it found and puts that back: two nested ones go 0, 1, 2, then 1 and
// 0.
ZEMCommandHeader::QuietStartScope::QuietStartScope() : _before(QuietStarts()) { ++QuietStarts(); }

ZEMCommandHeader::QuietStartScope::~QuietStartScope() { QuietStarts() = _before; }

ZEMCommandHeader::NoRepeatScope::NoRepeatScope()
    : _name(ZEMCommandHeader::LastCommandName), _argument(ZEMCommandHeader::LastCommandArgument) {
  // The saved name and argument come back when the scope ends, so the commands started meanwhile
  // leave no trace in what will be repeated.
  ZEMCommandHeader::LastCommandArgument = ZEMString(NoRepeat);
}

ZEMCommandHeader::NoRepeatScope::~NoRepeatScope() {
  ZEMCommandHeader::LastCommandName = _name;
  ZEMCommandHeader::LastCommandArgument = _argument;
}

// ---------------------------------------------------------------- command life

void ZEMCommandHeader::DropCommand(void* sender, bool removeCallbacks) {
  // A sender that is not in the list is ignored, so a second end of the same command does nothing
  // here. The callbacks must go before the command is forgotten when it is only cancelled, since
  // it may live on.
  if (!_runningCommands || !sender) return;
  auto* command = static_cast<ZEMCommand*>(sender);
  if (!_runningCommands->Locate(command)) return;
  if (removeCallbacks) RemoveSubscriberCallbacks(command);
  _runningCommands->RemoveValue(command);
}

void ZEMCommandHeader::LifeMessage(const char* key, const char* fallback) {
  // The text is glued to the title, which is why the fallbacks start with a space: a title of Line
  // gives "Line started".
  ZEMUnicodeString text = ZEMAfrGetCatalogMsg("ZEMCommandHeader", key);
  if (text.IsEmpty()) text = ZEMUStr(fallback);
  ZEMAfrFrameServices::Get().SetMessage(4, GetTitle() + text);
}

void ZEMCommandHeader::ShowOnStartCommandHeader(const ZEMUnicodeString& title) {
  if (Customizing()) return;
  if (ZEMCommandHeader* header = GetHeaderFromList(ZEMString("StartCommand"), 0)) header->SetTitle(title);
}

void ZEMCommandHeader::ActivateCB(const char*, void* sender, ZEMNotification*, void*, int) {
  ZEMAfrFrameServices& services = ZEMAfrFrameServices::Get();
  services.NoteCommandState(static_cast<ZEMCommand*>(sender), ZEMAfrFrameServices::CommandOn);
  if (_startMode == ZEMCommandModeExclusive) {
    // Another command may be set to repeat in this editor. An exclusive command taking over ends
    // that, unless it is the repeated one itself.
    if (ZEMFrmEditor* editor = GetEditor())
      if (const ZEMString* repeated = services.GetRepeatedCommand(editor); repeated && *repeated != GetID())
        services.UnsetRepeatedCommand(editor);
    ShowOnStartCommandHeader(GetTitle());
  }
  // State first, events after, so listeners of Activate find the header already active;
  // DeactivateCB keeps the same order.
  _cmdState = 1;
  LifeMessage("started", " started");
  Send(Activate());
  if (_statisticRecord != -1)
    ZEMGetStatisticsManager()->GetCategory("COMMAND")->MarkActivation(_statisticRecord, 2);
}

void ZEMCommandHeader::DeactivateCB(const char*, void* sender, ZEMNotification*, void*, int) {
  ZEMAfrFrameServices::Get().NoteCommandState(static_cast<ZEMCommand*>(sender),
                                              ZEMAfrFrameServices::CommandDeactivated);
  // In this state StartCommand refuses a new start on headers of derived classes.
  _cmdState = 2;
  LifeMessage("suspended", " suspended");
  Send(Deactivate());
  if (_statisticRecord != -1)
    ZEMGetStatisticsManager()->GetCategory("COMMAND")->MarkSuspension(_statisticRecord, 2);
}

void ZEMCommandHeader::CancelCB(const char*, void* sender, ZEMNotification*, void*, int) {
  _cmdState = 0;
  // With the callbacks removed, the later deletion of a cancelled command does not come back to
  // DeleteCB and end it twice.
  DropCommand(sender, true);
  CommandEnded(sender, Cancel());
}

void ZEMCommandHeader::DeleteCB(const char*, void* sender, ZEMNotification*, void*, int) {
  ZEMMakeStopPoint(static_cast<ZEMCommand*>(sender), GetClass().ConvertToChar(), 1);
  _cmdState = 0;
  // The command is going away: its callbacks go with it.
  DropCommand(sender, false);
  CommandEnded(sender, Delete());
}

// Called by CancelCB and DeleteCB once _cmdState is 0 and the command is out of the list, so
// listeners see the state after the end. The sender may be on its way out and is used just to note
// its state.
void ZEMCommandHeader::CommandEnded(void* sender, const char* eventName) {
  ZEMAfrFrameServices::Get().NoteCommandState(static_cast<ZEMCommand*>(sender), ZEMAfrFrameServices::CommandOff);
  LifeMessage("canceled", " canceled");
  // Read before the reset below: the twenty spaces blank the title that ActivateCB showed for an
  // exclusive command.
  if (_startMode == ZEMCommandModeExclusive) ShowOnStartCommandHeader(ZEMUStr(std::string(20, ' ')));
  _startMode = 3;
  const ZEMUnicodeString helpId = HelpIdentifier();
  if (!helpId.IsEmpty()) ZEMHelpIdToURL::UnregisterHelpId(helpId);
  Send(eventName);
  CloseStatisticRecord(0);
}

// ---------------------------------------------------------------- stopping

void ZEMCommandHeader::StopCommand() {
  ZEMAfrFrameServices& services = ZEMAfrFrameServices::Get();
  // A pending repetition is taken back even when no command is running.
  if (ZEMFrmEditor* editor = GetEditor())
    if (const ZEMString* repeated = services.GetRepeatedCommand(editor); repeated && *repeated == GetID())
      services.UnsetRepeatedCommand(editor);
  if (!_runningCommands || _runningCommands->IsEmpty()) return;
  HeaderTrace().Trace("Header %s : stop command %s\n", GetID().ConvertToChar(), GetName().ConvertToChar());
  // The list counts from 1, so its size is the position of the latest start: with three commands
  // running, the third is stopped and the others go on.
  ZEMCommand* command = (*_runningCommands)[_runningCommands->Size()];
  if (command->GetStartMode() == ZEMCommandModeBackground || _cmdState != 0) {
    // The list is not touched here: the command leaves it when its end reaches CancelCB or
    // DeleteCB.
    if (stopperCommand) stopperCommand->SendNotification(command, new ZEMNotifyCancel());
    return;
  }
  // Not activated yet: its activation may still be on its way.
  new ZEMCommandStopper("CommandStopper", this, stopperCommand, command);
}

void ZEMCommandHeader::StopCommand(const ZEMString& identifier) {
  // Unlike StartCommand by identifier, this makes no header when none is found.
  if (identifier.IsEmpty() || !ZEMCommandHeaderList::GetCurrentList()) return;
  ZEMCommandHeader* header = GetHeaderFromList(identifier, 1);
  if (!header) return;
  HeaderTrace().Trace("Header::StopCommand %s\n", identifier.ConvertToChar());
  header->StopCommand();
}

void ZEMCommandHeader::Repeat() {
  // Three ways to repeat: the latest running command repeats itself if it can; otherwise a command
  // that is not exclusive is started again, and an exclusive one is noted with its editor for
  // later. Without repeatability, or without an editor for an exclusive one, nothing happens.
  if (GetRepeatability() == 0) return;
  if (_runningCommands && !_runningCommands->IsEmpty()) {
    ZEMCommand* last = (*_runningCommands)[_runningCommands->Size()];
    void* repeatable = nullptr;
    if (SUCCEEDED(last->QueryInterface(IID_ZEMIRepeatableCommand, &repeatable)) && repeatable) {
      static_cast<ZEMIRepeatableCommand*>(repeatable)->Repeat();
      static_cast<ZEMIRepeatableCommand*>(repeatable)->Release();
      return;
    }
  }
  if (_startMode != ZEMCommandModeExclusive) {
    StartCommand();
  } else if (ZEMFrmEditor* editor = GetEditor()) {
    ZEMAfrFrameServices::Get().SetRepeatedCommand(editor, GetID());
  }
}

// ---------------------------------------------------------------- events

void ZEMCommandHeader::Send(const char* eventName) {
  ZEMCallbackManager* manager = GetExistingCallbackManager();
  // Most clones, those of editors in the background, have no listener.
  if (!manager || !manager->HasCallbacks()) return;
  manager->DispatchCallbacks(nullptr, ZEMAfrEventNotification(ZEMMetaClass::Find(eventName)),
                             static_cast<ZEMEventSubscriber*>(this));
}

void ZEMCommandHeader::SendByName(const char* eventName) {
  if (ZEMCallbackManager* manager = GetExistingCallbackManager(); manager && manager->HasCallbacks())
    manager->DispatchCallbacks(eventName, nullptr, static_cast<ZEMEventSubscriber*>(this));
}

void ZEMCommandHeader::lGenericCB(const char* event, void* sender, ZEMNotification* notification, void* data,
                                  int cookie) {
  // The shared data reports a change to the headers attached as relays, and each turns it into the
  // event of its own class. Kinds of notification not listed here are dropped.
  if (!notification) return;
  // Each branch only relays to this header's own listeners.
  if (ZEMCallbackManager* manager = GetExistingCallbackManager(); !manager || !manager->HasCallbacks()) return;
  if (notification->IsAKindOf(l_ZEMCommandHeader::SetIconEvent()))
    lSetIconCB(event, sender, notification, data, cookie);
  else if (notification->IsAKindOf(l_ZEMCommandHeader::SetTitleEvent()))
    lSetTitleCB(event, sender, notification, data, cookie);
  else if (notification->IsAKindOf(l_ZEMCommandHeader::SetAcceleratorEvent()))
    lSetAcceleratorCB(event, sender, notification, data, cookie);
  else if (notification->IsAKindOf(l_ZEMCommandHeader::SetUserAliasEvent()))
    lSetUserAliasCB(event, sender, notification, data, cookie);
}

// None of the arguments is read, so ZEMCmdHdrExamineFly can call it with nulls to announce a new
// icon.
void ZEMCommandHeader::lSetIconCB(const char*, void*, ZEMNotification*, void*, int) { Send(SetIconEvent()); }

void ZEMCommandHeader::lSetTitleCB(const char*, void*, ZEMNotification*, void*, int) { SendByName(SetTitleEvent()); }

void ZEMCommandHeader::lSetAcceleratorCB(const char*, void*, ZEMNotification*, void*, int) {
  SendByName(SetAcceleratorEvent());
}

void ZEMCommandHeader::lSetUserAliasCB(const char*, void*, ZEMNotification*, void*, int) {
  SendByName(SetUserAliasEvent());
}

// ---------------------------------------------------------------- lookups

bool ZEMCommandHeader::IsInCurrentList() const { return _list && _list == ZEMCommandHeaderList::GetCurrentList(); }

ZEMCommandHeader* ZEMCommandHeader::GetHeaderFromList(const ZEMString& identifier, unsigned char load) {
  // An empty identifier or the absence of a current list gives null; load is passed on to the
  // list.
  if (identifier.IsEmpty()) return nullptr;
  ZEMCommandHeaderList* list = ZEMCommandHeaderList::GetCurrentList();
  return list ? list->GetHeader(identifier, load) : nullptr;
}

ZEMCommandHeader* ZEMCommandHeader::GetHeaderFromNoCurrentList(const ZEMString& identifier, ZEMFrmEditor* editor,
                                                                unsigned char load) {
  // Without an editor the current list is used. An editor that has no list gives null rather than
  // falling back on it.
  if (!editor) return GetHeaderFromList(identifier, load);
  ZEMCommandHeaderList* list = ZEMAfrFrameServices::Get().GetUIActiveHeaderList(editor);
  return list && !identifier.IsEmpty() ? list->GetHeader(identifier, load) : nullptr;
}

ZEMCommandHeader* ZEMCommandHeader::GetHeaderFromList(int n) {
  ZEMCommandHeaderList* list = ZEMCommandHeaderList::GetCurrentList();
  return list ? list->GetHeader(n) : nullptr;
}

int ZEMCommandHeader::GetHeaderCount(unsigned char load) {
  ZEMCommandHeaderList* list = ZEMCommandHeaderList::GetCurrentList();
  return list ? list->GetCount(load) : 0;
}
