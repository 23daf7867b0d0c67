/*
 * Follows a select command and lets a hold flag protect the running command from being stopped.
 * SetSelectCommand and HoldCommand each change the state first and then announce an event to
 * subscribers. QueryStopCommand stops the command only while no hold is set.
 */
#include "ZEMEditTranslateHeader.h"

#include "ZEMAfrEvents.h"
#include "ZEMAfrHeaderFamily.h"
#include "ZEMMetaClass.h"

ZEMAfrImplementHeaderClass(ZEMEditTranslateHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMEditTranslateHeader, ZEMCommandHeader, "ZEMEditTranslateHeader")
ZEMAfrImplementEvent(ZEMEditTranslateHeader, "ZEMEditTranslateHeader", SelectCommandChangedEvent, nullptr)
ZEMAfrImplementEvent(ZEMEditTranslateHeader, "ZEMEditTranslateHeader", HoldManipPanelEvent, nullptr)

ZEMEditTranslateHeader::ZEMEditTranslateHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {
  // A copy starts unavailable too, whatever the state of its source.
  BecomeUnavailable();
}

ZEMEditTranslateHeader::ZEMEditTranslateHeader(const ZEMString& identifier, const ZEMString& library,
                                               const ZEMString& className, void* argument, ZEMFrmState state)
    : ZEMCommandHeader(identifier, library, className, argument, state) {
  BecomeUnavailable();
}

void ZEMEditTranslateHeader::Announce(const char* eventName) {
  if (ZEMCallbackManager* manager = GetCallbackManager())
    manager->DispatchCallbacks(eventName, nullptr, static_cast<ZEMEventSubscriber*>(this));
}

void ZEMEditTranslateHeader::SetSelectCommand(ZEMCommand* command) {
  _selectCommand = command;
  // A new select command cancels an earlier hold. Passing null also clears it, but sends no event.
  _hold = 0;
  if (command) Announce(SelectCommandChangedEvent());
}

void ZEMEditTranslateHeader::HoldCommand() {
  _hold = 1;
  Announce(HoldManipPanelEvent());
}

void ZEMEditTranslateHeader::QueryStopCommand() {
  // The hold stays set after a refused stop, until SetSelectCommand clears it.
  if (!_hold) StopCommand();
}
