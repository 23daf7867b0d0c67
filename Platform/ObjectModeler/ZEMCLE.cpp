/*
 * Links the clipboard channel to its listeners: the event carries no data, so a listener calls
 * GetFormats, which reads the channel afresh each time.
 */
#include "ZEMCLE.h"

#include "ZEMClipboard.h"

ZEMImplementClass(ZEMCLE, Component, ZEMCallbackManager, ObjectModeler);

ZEMCLE::ZEMCLE() = default;
ZEMCLE::~ZEMCLE() = default;

const char* ZEMCLE::IsModifiedEvent() { return "ZEMCLEIsModified"; }

ZEMListPtrZEMFormat ZEMCLE::GetFormats() const { return ZEMGetClipboardFormats(); }

void ZEMCLE::Modified() { DispatchCallbacks(IsModifiedEvent(), nullptr); }

ZEMCLE* ZEMGetObjectClipboard() {
  // Never destroyed: headers may unsubscribe from it at exit.
  static ZEMCLE* clipboard = new ZEMCLE();
  return clipboard;
}
