/*
 * Keeps a file command unavailable until the current document's file can be queried or the
 * document reports that it is loaded. Both constructors call WaitForDocument, which either settles
 * the matter at once or subscribes DocumentLoadedCB. The callback makes the header available and
 * ends the subscription.
 */
#include "ZEMFileHeaderForZEMIA.h"

#include "ZEMAfrFrameServices.h"
#include "ZEMAfrHeaderFamily.h"
#include "ZEMDocument.h"
#include "ZEMFileInfo.h"

ZEMImplementClass(ZEMFileHeaderForZEMIA, Component, ZEMFileHeader, "ApplicationFrame");
ZEMAfrImplementHeaderResourceFile(ZEMFileHeaderForZEMIA, ZEMFileHeader, "ZEMFileHeaderForZEMIA")

ZEMFileHeaderForZEMIA::ZEMFileHeaderForZEMIA(ZEMCommandHeader* source) : ZEMFileHeader(source) { WaitForDocument(); }

ZEMFileHeaderForZEMIA::ZEMFileHeaderForZEMIA(const ZEMString& identifier, const ZEMString& library, const ZEMString& className)
    : ZEMFileHeader(identifier, library, className, nullptr, 1) {
  WaitForDocument();
}

ZEMFileHeaderForZEMIA::~ZEMFileHeaderForZEMIA() {
  // An unavailable header may still be subscribed, so the callback is removed before the object
  // goes.
  if (!GetAvailability(1)) StopWaiting();
  _docEvents = nullptr;
}

ZEMCommandHeader* ZEMFileHeaderForZEMIA::Clone() { return new (std::nothrow) ZEMFileHeaderForZEMIA(this); }

void ZEMFileHeaderForZEMIA::WaitForDocument() {
  BecomeUnavailable();
  ZEMDocument* document = ZEMAfrFrameServices::Get().GetCurrentDocument();
  if (!document) return;
  if (ZEMGetFileInfo(document->StorageName().ToUTF8()) == 0) {
    BecomeAvailable();
    return;
  }
  ZEMIDocEvents_var events(document);
  // Without a document, or without ZEMIDocEvents on it, nothing is subscribed and the header stays
  // unavailable.
  if (!events) return;
  _docEvents = events;
  AddCallback(document, events->GetLoadedEventName(), ZEMSubscriberMethodCast(&ZEMFileHeaderForZEMIA::DocumentLoadedCB));
}

void ZEMFileHeaderForZEMIA::StopWaiting() {
  if (auto* document = dynamic_cast<ZEMEventSubscriber*>(_docEvents.get())) RemoveSubscriberCallbacks(document);
}

void ZEMFileHeaderForZEMIA::DocumentLoadedCB(const char*, void*, ZEMNotification*, void*, int) {
  BecomeAvailable();
  // StopWaiting finds the document through _docEvents, so the reference is cleared only
  // afterwards.
  StopWaiting();
  _docEvents = nullptr;
}
