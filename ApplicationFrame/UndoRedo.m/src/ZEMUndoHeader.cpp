/*
 * Keeps an undo header in line with the undo engine: its availability, its title with the name of
 * the next step, and its icon. Both constructors go through Bind, which finds the engine and
 * subscribes to its notifications. The callbacks read the state afresh from the engine instead of
 * counting steps, so a repeated notification does no harm. StartCommand performs one undo step
 * directly and therefore returns no command.
 */
#include "ZEMUndoHeader.h"

#include <cstdlib>

#include "ZEMAfrHeaderFamily.h"
#include "ZEMAfrUndoHeaderSupport.h"
#include "ZEMChangeStackStatusNotif.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMUndoRequest.h"

ZEMAfrImplementHeaderClass(ZEMUndoHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMUndoHeader, ZEMCommandHeader, "ZEMFrameHeader")

namespace {
// ZEMUndoDynamicIcons, read once per process at the first stack status.
int dynamicIcons = -1;
}  // namespace

void ZEMUndoHeader::ResetForTests() { dynamicIcons = -1; }

ZEMUndoHeader::ZEMUndoHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) { Bind(); }

ZEMUndoHeader::ZEMUndoHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 0) { Bind(); }

void ZEMUndoHeader::Bind() {
  // Must come first: the update methods reach the engine through the binding. Without an engine
  // nothing is subscribed and those methods return early.
  _binding = std::make_unique<ZEMAfrUndoBinding>();
  ZEMDiaNoEngine* engine = _binding->Engine();
  if (!engine) return;
  for (const char* event : {"ZEMStackUndoNotif", "ZEMUnstackUndoNotif", "ZEMDeleteAllUndoNotif"})
    AddCallback(engine, event, ZEMSubscriberMethodCast(&ZEMUndoHeader::StackCB));
  AddCallback(engine, "ZEMChangeDoTitleNotif", ZEMSubscriberMethodCast(&ZEMUndoHeader::ChangeTitleCB));
  AddCallback(engine, "ZEMChangeDoAvailabilityNotif", ZEMSubscriberMethodCast(&ZEMUndoHeader::ChangeAvailabilityCB));
  AddCallback(engine, "ZEMChangeStackStatusNotif", ZEMSubscriberMethodCast(&ZEMUndoHeader::ChangeStackStatusCB));
  UpdateAvailability();
  UpdateTitle();
  FollowEditor();
}

void ZEMUndoHeader::FollowEditor() {
  // A change of editor is not among the engine notifications subscribed to above, so the state is
  // recomputed here too.
  ZEMAfrFollowEditorActivation(this, _binding->Editor(), [this] {
    UpdateAvailability();
    UpdateTitle();
  });
}

ZEMDiaNoEngine* ZEMUndoHeader::GetNoEngine() const { return _binding ? _binding->Engine() : nullptr; }

void ZEMUndoHeader::UpdateAvailability() {
  ZEMDiaNoEngine* engine = GetNoEngine();
  if (!engine) return;
  ZEMUndoRequest* last = engine->GetLastUndoRequest();
  // A stack that is not empty may still leave nothing to undo: when its top step is the first
  // hidden one, the header becomes unavailable.
  if (engine->GetAvailability() && last && last != engine->GetFirstHiddenUndo()) BecomeAvailable();
  else BecomeUnavailable();
}

void ZEMUndoHeader::UpdateTitle() {
  ZEMDiaNoEngine* engine = GetNoEngine();
  if (!engine) return;
  // The old step name must be blanked when the stack empties. A header titled Undo with step Pad
  // shows "Undo Pad"; with no step, only its own title and a space remain.
  _requestTitle = engine->GetUndoNumber() != 0 ? engine->GetUndoTitle() : ZEMUnicodeString();
  _displayedTitle = GetTitle() + ZEMUStr(" ") + _requestTitle;
  ZEMAfrShowDisplayedTitle(this, _displayedTitle);
}

const ZEMUnicodeString& ZEMUndoHeader::GetShortHelp() {
  // Kept in a member because a reference is returned; the next call overwrites the text.
  _shortHelp = ZEMCommandHeader::GetShortHelp() + ZEMUStr(" ") + _requestTitle;
  return _shortHelp;
}

void ZEMUndoHeader::StackCB(const char*, void*, ZEMNotification*, void*, int) {
  UpdateAvailability();
  UpdateTitle();
}

void ZEMUndoHeader::ChangeTitleCB(const char*, void*, ZEMNotification*, void*, int) { UpdateTitle(); }

void ZEMUndoHeader::ChangeAvailabilityCB(const char*, void*, ZEMNotification*, void*, int) { UpdateAvailability(); }

void ZEMUndoHeader::ChangeStackStatusCB(const char*, void*, ZEMNotification* notification, void*, int) {
  if (!notification || !notification->IsAKindOf("ZEMChangeStackStatusNotif")) return;
  // Only the presence of the variable counts, so even a value of 0 turns the icons on. Later
  // changes to the environment go unnoticed until ResetForTests.
  if (dynamicIcons < 0) dynamicIcons = std::getenv("ZEMUndoDynamicIcons") ? 1 : 0;
  if (!dynamicIcons) return;
  const auto* status = static_cast<ZEMChangeStackStatusNotif*>(notification);
  // The name is put together from the status: 2 with a step removed gives
  // I_UndoBecomesFullTooLate, while 1 with nothing lost gives plain I_Undo.
  std::string name = "I_Undo";
  if (status->status >= 3) name += "Full";
  else if (status->status == 2) name += "BecomesFull";
  if (status->stepRemoved || status->stackFlushedWithoutSave) name += "TooLate";
  const ZEMString normal(name.c_str());
  const ZEMString focused = ZEMAfrFocusedIconName(normal);
  SetIconName(normal, 0);
  SetIconName(focused, 4);
  SetIconName(ZEMAfrPressedIconName(focused), 2);
}

ZEMCommand* ZEMUndoHeader::StartCommand() {
  if (!GetCallbackManager()) return nullptr;
  bool made = false;
  if (IsAvailable()) {
    const void* step = ZEMAfrBeginUndoStep(this, _displayedTitle);
    made = ZEMAfrPerformUndoStep(GetNoEngine(), _binding->Editor(), false);
    ZEMAfrEndUndoStep(step);
  }
  // Reached even when the header was unavailable; made then stays false, so the end of the start
  // is still reported.
  ZEMAfrEndHeaderStart(this, made);
  return nullptr;
}
