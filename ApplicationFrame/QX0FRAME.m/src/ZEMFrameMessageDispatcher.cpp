/*
 * Passes information, log and prompt texts to subscribers as named events, each carried by a
 * notification made in Send. One dispatcher is current at a time: constructing a new one releases
 * the one before. Information and full prompts share one last text, which filters repeats of
 * either; log texts and short prompts are neither compared nor remembered.
 */
#include "ZEMFrameMessageDispatcher.h"

#include "ZEMEnvironment.h"
#include "ZEMFrameMessageNotification.h"
#include "ZEMTrace.h"

namespace {
ZEMFrameMessageDispatcher* theDispatcher = nullptr;

ZEMUnicodeString& LastText() {
  static ZEMUnicodeString text;
  return text;
}

void Trace(const char* what, const ZEMUnicodeString& text) {
  if (!ZEMDevelopmentStage()) return;
  ZEMTrace trace("AfrMessages");
  if (trace.IsActive()) trace.Trace(" %s[%s]\n", what, text.ToUTF8().c_str());
}
}  // namespace

ZEMFrameMessageDispatcher::ZEMFrameMessageDispatcher() {
  if (ZEMFrameMessageDispatcher* old = theDispatcher) {
    // Cleared before the release, so that nothing reached from the old dispatcher's end finds it
    // as the current one.
    theDispatcher = nullptr;
    old->Release();
  }
  theDispatcher = this;
}

ZEMFrameMessageDispatcher::~ZEMFrameMessageDispatcher() {
  if (theDispatcher == this) theDispatcher = nullptr;
}

ZEMFrameMessageDispatcher* ZEMFrameMessageDispatcher::GetDispatcher() { return theDispatcher; }

const char* ZEMFrameMessageDispatcher::InformationChanged() { return "Information Changed"; }
const char* ZEMFrameMessageDispatcher::LogChanged() { return "Log Changed"; }
const char* ZEMFrameMessageDispatcher::PromptChanged() { return "Prompt Changed"; }
const char* ZEMFrameMessageDispatcher::ShortPromptChanged() { return "Short Prompt Changed"; }

const ZEMUnicodeString& ZEMFrameMessageDispatcher::GetLastText() { return LastText(); }

void ZEMFrameMessageDispatcher::Send(const char* event, const ZEMUnicodeString& text) {
  auto* notification = new ZEMFrameMessageNotification();
  notification->SetMessage(text);
  DispatchCallbacks(event, notification, this);
  // Gives up the creating reference; a subscriber that needs the notification after its callback
  // must hold its own.
  notification->Release();
}

void ZEMFrameMessageDispatcher::SetInformation(const ZEMUnicodeString& text) {
  Trace(" Information", text);
  // The last text may have come from a prompt: information equal to the prompt just shown is
  // dropped, and its log event with it.
  if (text == LastText()) return;
  LastText() = text;
  Send(InformationChanged(), text);
  Trace(" Log message", text);
  // Without a log subscriber no notification is built.
  if (GetCallbackCount(LogChanged()) > 0) Send(LogChanged(), text);
}

void ZEMFrameMessageDispatcher::SetLog(const ZEMUnicodeString& text) {
  Trace(" Log message", text);
  if (GetCallbackCount(LogChanged()) > 0) Send(LogChanged(), text);
}

void ZEMFrameMessageDispatcher::SetPrompt(const ZEMUnicodeString& text) {
  Trace(" Prompt", text);
  if (text == LastText()) return;
  LastText() = text;
  Send(PromptChanged(), text);
}

void ZEMFrameMessageDispatcher::SetShortPrompt(const ZEMUnicodeString& text) {
  Trace(" Short prompt", text);
  Send(ShortPromptChanged(), text);
}
