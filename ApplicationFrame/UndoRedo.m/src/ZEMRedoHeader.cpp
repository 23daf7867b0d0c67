/*
 * Command header that redoes the last request on the engine's redo stack and shows that request's
 * title after its own. Bind subscribes it to the engine's stack, title and availability
 * notifications, and each of them recomputes the state from the engine, so no count is kept here.
 * Without an engine nothing is subscribed and the updates do nothing.
 */
#include "ZEMRedoHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMAfrUndoHeaderSupport.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMUndoRequest.h"

ZEMAfrImplementHeaderClass(ZEMRedoHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMRedoHeader, ZEMCommandHeader, "ZEMFrameHeader")

ZEMRedoHeader::ZEMRedoHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) { Bind(); }

ZEMRedoHeader::ZEMRedoHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 0) { Bind(); }

void ZEMRedoHeader::Bind() {
  _binding = std::make_unique<ZEMAfrUndoBinding>();
  ZEMDiaNoEngine* engine = _binding->Engine();
  if (!engine) return;
  for (const char* event : {"ZEMStackRedoNotif", "ZEMUnstackRedoNotif", "ZEMDeleteAllRedoNotif"})
    AddCallback(engine, event, ZEMSubscriberMethodCast(&ZEMRedoHeader::StackCB));
  AddCallback(engine, "ZEMChangeDoTitleNotif", ZEMSubscriberMethodCast(&ZEMRedoHeader::ChangeTitleCB));
  AddCallback(engine, "ZEMChangeDoAvailabilityNotif", ZEMSubscriberMethodCast(&ZEMRedoHeader::ChangeAvailabilityCB));
  // The engine may already hold redo requests when the header is made, so the first state is read
  // directly instead of waiting for a notification.
  UpdateAvailability();
  UpdateTitle();
  FollowEditor();
}

void ZEMRedoHeader::FollowEditor() {
  ZEMAfrFollowEditorActivation(this, _binding->Editor(), [this] {
    UpdateAvailability();
    UpdateTitle();
  });
}

ZEMDiaNoEngine* ZEMRedoHeader::GetNoEngine() const { return _binding ? _binding->Engine() : nullptr; }

void ZEMRedoHeader::UpdateAvailability() {
  ZEMDiaNoEngine* engine = GetNoEngine();
  if (!engine) return;
  if (engine->GetAvailability() && engine->GetLastRedoRequest()) BecomeAvailable();
  else BecomeUnavailable();
}

void ZEMRedoHeader::UpdateTitle() {
  ZEMDiaNoEngine* engine = GetNoEngine();
  if (!engine) return;
  // An empty redo stack clears the text, so the short help does not go on naming a request that
  // has gone.
  _requestTitle = engine->GetLastRedoRequest() ? engine->GetRedoTitle() : ZEMUnicodeString();
  // An own title "Redo" and a request "Pad" give "Redo Pad"; with no request only the blank
  // follows the title.
  _displayedTitle = GetTitle() + ZEMUStr(" ") + _requestTitle;
  ZEMAfrShowDisplayedTitle(this, _displayedTitle);
}

const ZEMUnicodeString& ZEMRedoHeader::GetShortHelp() {
  // Kept in a member because the method returns a reference, which must outlive the call.
  _shortHelp = ZEMCommandHeader::GetShortHelp() + ZEMUStr(" ") + _requestTitle;
  return _shortHelp;
}

void ZEMRedoHeader::StackCB(const char*, void*, ZEMNotification*, void*, int) {
  UpdateAvailability();
  UpdateTitle();
}

void ZEMRedoHeader::ChangeTitleCB(const char*, void*, ZEMNotification*, void*, int) { UpdateTitle(); }

void ZEMRedoHeader::ChangeAvailabilityCB(const char*, void*, ZEMNotification*, void*, int) { UpdateAvailability(); }

ZEMCommand* ZEMRedoHeader::StartCommand() {
  if (!GetCallbackManager()) return nullptr;
  bool made = false;
  if (IsAvailable()) {
    const void* step = ZEMAfrBeginUndoStep(this, _displayedTitle);
    made = ZEMAfrPerformUndoStep(GetNoEngine(), _binding->Editor(), true);
    ZEMAfrEndUndoStep(step);
  }
  // Reached whether or not the header was available; made is false when no step was performed.
  ZEMAfrEndHeaderStart(this, made);
  // The redo has already been carried out, so there is no command object to hand back.
  return nullptr;
}
