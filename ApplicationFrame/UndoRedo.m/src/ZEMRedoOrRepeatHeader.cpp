/*
 * One header that redoes while the engine has a redo request and otherwise repeats the last
 * command. Engine notifications, and availability events of the last command's header, lead to
 * UpdateAvailability, which picks the mode, and from there to UpdateTitleAndHelps. The look is
 * borrowed from two hidden ZEMLastCommandHeader copies, shared through weak references. The flags
 * that govern repeating are file-wide, so one header's notification affects what the others offer.
 * StartCommand hands the work to the "Redo" or "LastCommand" header.
 */
#include "ZEMRedoOrRepeatHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMAfrUndoHeaderSupport.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMFrmEditor.h"
#include "ZEMLastCommandHeader.h"
#include "ZEMRecord.h"

ZEMImplementClass(ZEMRedoOrRepeatHeader, Component, ZEMCommandHeader, "ApplicationFrame");
ZEMAfrImplementHeaderResourceFile(ZEMRedoOrRepeatHeader, ZEMCommandHeader, "ZEMFrameHeader")

namespace {
// The hidden copies belong to the list they were made in (the frame's) and
// go with it; the next repeat header made from an identifier makes them
// again. Never destroyed: read until the very end.
ZEMWeakRef<ZEMLastCommandHeader>& RedoCloneRef() {
  static auto* ref = new ZEMWeakRef<ZEMLastCommandHeader>();
  return *ref;
}
ZEMWeakRef<ZEMLastCommandHeader>& RepeatCloneRef() {
  static auto* ref = new ZEMWeakRef<ZEMLastCommandHeader>();
  return *ref;
}
// Repeating is offered once the redo stack was emptied a first time.
bool repeatAllowed = false;
// True only in the update caused by a request leaving the redo stack.
bool noRepeatAfterRedo = false;
// Holds -1 until InReplay first asks the main record, then 0 or 1; the answer is kept, so a later
// change in the record goes unnoticed until ResetForTests.
int replay = -1;

bool InReplay() {
  if (replay < 0) {
    ZEMRecord* main = ZEMRecord::GetMain();
    replay = main && main->IsReplay() ? 1 : 0;
  }
  return replay == 1;
}

ZEMCommandHeader* Named(const char* identifier) {
  return ZEMCommandHeader::GetHeaderFromList(ZEMString(identifier), 0);
}

// A hidden header of the class that repeats the last command.
ZEMLastCommandHeader* HiddenCopy(const char* identifier, ZEMCommandHeader* source, bool derivedIcons) {
  auto* copy = new ZEMLastCommandHeader(ZEMString(identifier), ZEMString("ZEMApplicationFrame"),
                                        ZEMString("ZEMLastCommand"), nullptr);
  copy->SetVisibility(0);
  copy->SetDialogLongHelp(source->GetDialogLongHelp());
  copy->SetHelp(source->GetHelp());
  copy->SetShortHelp(source->GetShortHelp());
  copy->SetTitle(source->GetTitle());
  copy->SetUserAlias(source->GetUserAlias());
  const ZEMString normal = source->GetIconName(0);
  copy->SetIconName(normal, 0);
  // Slot 0 holds the normal icon, 4 the focused and 2 the pressed one. With derivedIcons the
  // focused name is made from the normal one and the pressed name from the focused one, so the
  // order matters.
  const ZEMString focused = derivedIcons ? ZEMAfrFocusedIconName(normal) : source->GetIconName(4);
  copy->SetIconName(focused, 4);
  copy->SetIconName(derivedIcons ? ZEMAfrPressedIconName(focused) : source->GetIconName(2), 2);
  return copy;
}
}  // namespace

ZEMRedoOrRepeatHeader::ZEMRedoOrRepeatHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 0) {
  // The hidden copies come first, because the update at the end of Bind already takes its title
  // and icons from them.
  MakeClones(this);
  Bind();
}

// Makes no hidden copies itself; it uses those already there, and without them its title and icons
// are left alone.
ZEMRedoOrRepeatHeader::ZEMRedoOrRepeatHeader(ZEMRedoOrRepeatHeader* source) : ZEMCommandHeader(source) { Bind(); }

ZEMRedoOrRepeatHeader::~ZEMRedoOrRepeatHeader() = default;

// Returns null when memory runs out, so the caller has to test the result.
ZEMCommandHeader* ZEMRedoOrRepeatHeader::Clone() { return new (std::nothrow) ZEMRedoOrRepeatHeader(this); }

void ZEMRedoOrRepeatHeader::MakeClones(ZEMCommandHeader* self) {
  // A copy is made only when its reference is empty, so further headers share the existing one. If
  // the list has no "Redo" header, this header lends its own texts and icons; the repeat copy has
  // no such substitute and is left for a later header to make.
  if (!RedoCloneRef().Get()) {
    ZEMCommandHeader* redo = Named("Redo");
    RedoCloneRef() = HiddenCopy("toto2", redo ? redo : self, true);
  }
  if (!RepeatCloneRef().Get())
    if (ZEMCommandHeader* last = Named("LastCommand")) RepeatCloneRef() = HiddenCopy("toto1", last, false);
}

ZEMLastCommandHeader* ZEMRedoOrRepeatHeader::GetRedoClone() { return RedoCloneRef().Get(); }
ZEMLastCommandHeader* ZEMRedoOrRepeatHeader::GetRepeatClone() { return RepeatCloneRef().Get(); }

void ZEMRedoOrRepeatHeader::ResetForTests() {
  repeatAllowed = false;
  noRepeatAfterRedo = false;
  replay = -1;
}

void ZEMRedoOrRepeatHeader::Bind() {
  _binding = std::make_unique<ZEMAfrUndoBinding>();
  if (ZEMDiaNoEngine* engine = _binding->Engine()) {
    AddCallback(engine, "ZEMStackRedoNotif", ZEMSubscriberMethodCast(&ZEMRedoOrRepeatHeader::StackRedoCB));
    AddCallback(engine, "ZEMUnstackRedoNotif", ZEMSubscriberMethodCast(&ZEMRedoOrRepeatHeader::UnstackRedoCB));
    AddCallback(engine, "ZEMDeleteAllRedoNotif", ZEMSubscriberMethodCast(&ZEMRedoOrRepeatHeader::DeleteAllRedoCB));
    AddCallback(engine, "ZEMChangeDoAvailabilityNotif",
                ZEMSubscriberMethodCast(&ZEMRedoOrRepeatHeader::ChangeAvailabilityCB));
    FollowEditor();
  }
  // Called directly with empty arguments to set the first state; without an engine it changes
  // nothing.
  ChangeAvailabilityCB(nullptr, nullptr, nullptr, nullptr, 0);
}

void ZEMRedoOrRepeatHeader::FollowEditor() {
  ZEMAfrFollowEditorActivation(this, _binding->Editor(), [this] { UpdateAvailability(); });
}

ZEMDiaNoEngine* ZEMRedoOrRepeatHeader::GetNoEngine() const { return _binding ? _binding->Engine() : nullptr; }

void ZEMRedoOrRepeatHeader::StackRedoCB(const char*, void*, ZEMNotification*, void*, int) { UpdateAvailability(); }

void ZEMRedoOrRepeatHeader::UnstackRedoCB(const char*, void*, ZEMNotification*, void*, int) {
  // Raised only for this one update: when the last redo request leaves the stack, the header goes
  // off instead of turning at once into a repeat. A later update, with the flag down again, may
  // offer it.
  noRepeatAfterRedo = true;
  UpdateAvailability();
  noRepeatAfterRedo = false;
}

void ZEMRedoOrRepeatHeader::DeleteAllRedoCB(const char*, void*, ZEMNotification*, void*, int) {
  // Without an engine nothing: a closed editor's engine empties its stacks
  // as it ends, and that allows no repeat in the next document.
  if (!GetNoEngine()) return;
  repeatAllowed = true;
  UpdateAvailability();
}

void ZEMRedoOrRepeatHeader::ChangeAvailabilityCB(const char*, void*, ZEMNotification*, void*, int) {
  UpdateAvailability();
}

void ZEMRedoOrRepeatHeader::UpdateAvailability() {
  ZEMDiaNoEngine* engine = GetNoEngine();
  if (!engine) return;
  if (InReplay()) {
    // In replay, repeating is allowed from the start and also right after a redo.
    noRepeatAfterRedo = false;
    repeatAllowed = true;
  }
  const int available = engine->GetAvailability();
  const bool redo = engine->GetLastRedoRequest() != nullptr;
  // This is a reference to the name shared by all command headers, so the assignments below change
  // what the whole application sees as the last command.
  ZEMString& last = ZEMCommandHeader::LastCommandName;
  ZEMCommandHeader* header = last.IsEmpty() ? nullptr : ZEMCommandHeader::GetHeaderFromList(last, 0);
  if (header && header != this) {
    // Subscriptions move only when the last command has changed; without this test each update
    // would add the same callbacks once more.
    if (_watchedName.IsEmpty() || _watchedName != last) {
      // The old header is looked up again by name, as it may have left the list since it was
      // watched.
      if (ZEMCommandHeader* old = _watchedName.IsEmpty() ? nullptr : ZEMCommandHeader::GetHeaderFromList(_watchedName, 0)) {
        RemoveSubscriberCallbacks(old, ZEMCommandHeader::BecomeAvailableEvent());
        RemoveSubscriberCallbacks(old, ZEMCommandHeader::BecomeUnavailableEvent());
      }
      // Both events lead back to this method, which is how a command that is set aside below gets
      // noticed when it becomes available again.
      for (const char* event : {ZEMCommandHeader::BecomeAvailableEvent(), ZEMCommandHeader::BecomeUnavailableEvent()})
        AddCallback(header, event, ZEMSubscriberMethodCast(&ZEMRedoOrRepeatHeader::ChangeAvailabilityCB));
    }
    _watchedName = last;
    // An unavailable command cannot be repeated. Its name is parked in _setAsideName and the
    // shared name emptied, which turns the repeat off below: with "Pad" unavailable, last becomes
    // empty and _setAsideName "Pad".
    if (!header->IsAvailable()) {
      _setAsideName = last;
      last = ZEMString("");
    }
  } else if (last.IsEmpty() && !_setAsideName.IsEmpty()) {
    // The parked name returns only if no other command has taken its place in the meantime and its
    // header is available again.
    if (ZEMCommandHeader* aside = ZEMCommandHeader::GetHeaderFromList(_setAsideName, 0); aside && aside->IsAvailable()) {
      last = _setAsideName;
      _setAsideName = ZEMString("");
    }
  }
  // A pending redo request takes precedence, and then only the engine's availability counts.
  // Otherwise a repeat needs a last command, a redo stack emptied once before, and an update not
  // caused by an unstack: last "Pad", repeatAllowed true and noRepeatAfterRedo false turn the
  // header on.
  const bool on = redo ? available != 0 : !last.IsEmpty() && !noRepeatAfterRedo && repeatAllowed;
  if (on) BecomeAvailable();
  else BecomeUnavailable();
  UpdateTitleAndHelps();
}

void ZEMRedoOrRepeatHeader::UpdateTitleAndHelps() {
  ZEMDiaNoEngine* engine = GetNoEngine();
  if (!engine || !GetCallbackManager()) return;
  ZEMLastCommandHeader* redoClone = GetRedoClone();
  ZEMLastCommandHeader* repeatClone = GetRepeatClone();
  if (engine->GetLastRedoRequest()) {
    // Without the hidden copy there is nothing to borrow from, so the present title, helps and
    // icons stay.
    if (!redoClone) return;
    ZEMAfrCopyHelpsAndIcons(this, redoClone);
    _requestTitle = engine->GetRedoTitle();
    ZEMCommandHeader* redo = Named("Redo");
    // The title of the listed "Redo" header is preferred, because the hidden copy was given its
    // title when it was made.
    _displayedTitle = (redo ? redo->GetTitle() : redoClone->GetTitle()) + ZEMUStr(" ") + _requestTitle;
  } else {
    if (!repeatClone) return;
    _requestTitle = ZEMUnicodeString();
    _displayedTitle = repeatClone->GetTitle();
    ZEMAfrCopyHelpsAndIcons(this, repeatClone);
  }
  ZEMAfrShowDisplayedTitle(this, _displayedTitle);
}

void ZEMRedoOrRepeatHeader::ShowOwnHelpsAndIcons() {
  // With an engine the look is decided by UpdateTitleAndHelps, so the header's own resources are
  // used only when there is none.
  if (GetNoEngine()) return;
  ZEMUnicodeString text;
  // A result of 0 means the resource was found; otherwise the present help stays.
  if (GetResourceValue(ZEMString("Help"), text) == 0) SetHelp(text);
  if (GetResourceValue(ZEMString("ShortHelp"), text) == 0) SetShortHelp(text);
  ZEMString normal;
  // Stops if there is no normal icon or it is already the one in use, so the focused and pressed
  // icons are left alone too.
  if (GetResourceValue(ZEMString("Icon.Normal"), normal) != 0 || normal == GetIconName(0)) return;
  ZEMString focused, pressed;
  SetIconName(normal, 0);
  // The focused icon must be set before the pressed one, whose substitute name is derived from
  // what GetIconName(4) returns by then.
  SetIconName(GetResourceValue(ZEMString("Icon.Focused"), focused) == 0 ? focused : ZEMAfrFocusedIconName(normal), 4);
  SetIconName(GetResourceValue(ZEMString("Icon.Pressed"), pressed) == 0 ? pressed
                                                                         : ZEMAfrPressedIconName(GetIconName(4)),
              2);
}

ZEMCommand* ZEMRedoOrRepeatHeader::StartCommand() {
  if (!GetCallbackManager()) return nullptr;
  if (!IsAvailable()) {
    // The start is closed even though nothing ran, with false to say so.
    ZEMAfrEndHeaderStart(this, false);
    return nullptr;
  }
  // The "Redo" header does the whole job and its result is returned before any step is begun here.
  // If it is absent or unavailable, the last command is repeated instead.
  if (ZEMCommandHeader* redo = Named("Redo"); redo && redo->IsAvailable()) return redo->StartCommand();
  const void* step = ZEMAfrBeginUndoStep(this, _displayedTitle);
  // Done before "LastCommand" starts, so a repeated command still set in the editor is gone by
  // then.
  if (ZEMFrmEditor* editor = _binding->Editor(); editor && editor->GetRepeatedCommand()) editor->UnsetRepeatedCommand();
  if (ZEMCommandHeader* last = Named("LastCommand")) last->StartCommand();
  // Reached even if there is no "LastCommand" header, so the step begun above is always ended.
  ZEMAfrEndUndoStep(step);
  return nullptr;
}
