/*
 * A command header that, when started, sends a ZEMCenterGraphNotification to the subscribers of
 * the current editor and then starts the command as the base class does. Which set is meant is
 * held in _setKind, taken from the argument text or from the header copied.
 */
#include "ZEMCenterGraphHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMCenterGraphNotification.h"
#include "ZEMFrmEditor.h"

ZEMAfrImplementHeaderClass(ZEMCenterGraphHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMCenterGraphHeader, ZEMCommandHeader, "ZEMCenterGraphHeader")

ZEMCenterGraphHeader::ZEMCenterGraphHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {
  // A source of another class leaves _setKind at its initial value.
  if (auto* center = dynamic_cast<ZEMCenterGraphHeader*>(source)) _setKind = center->_setKind;
  BecomeAvailable();
}

ZEMCenterGraphHeader::ZEMCenterGraphHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument)
    : ZEMCommandHeader(identifier, library, className, argument, 1) {
  // The set the command centres on, from the argument text.
  if (auto* text = static_cast<const ZEMString*>(argument); text && *text == "OnPSO") _setKind = 1;
  BecomeAvailable();
}

ZEMCommand* ZEMCenterGraphHeader::StartCommand() {
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  // Without an editor or a callback manager only the notification is left out; the command still
  // starts.
  if (ZEMCallbackManager* manager = editor ? editor->GetCallbackManager() : nullptr) {
    auto* notification = new ZEMCenterGraphNotification(ZEMString(_setKind == 1 ? "OnPSO" : "OnHSO"));
    manager->DispatchCallbacks(nullptr, notification,
                               static_cast<ZEMEventSubscriber*>(editor));
    // Drops the reference held since creation.
    notification->Release();
  }
  return ZEMCommandHeader::StartCommand();
}
