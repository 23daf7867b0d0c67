#include "ZEMApplicationFrame.h"

#include "ZEMCommandHeader.h"
#include "ZEMFrmContext.h"
#include "ZEMInteractiveApplication.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMApplicationFrame, Component, ZEMEventSubscriber, "ApplicationFrame");

namespace {
ZEMApplicationFrame* theEnvelope = nullptr;
int busyCursorCount = 0;
constexpr std::size_t kKeptMessages = 256;

const ZEMString& EmptyText() {
  static const ZEMString empty("");
  return empty;
}
}  // namespace

ZEMApplicationFrame::ZEMApplicationFrame() {
  if (!theEnvelope) theEnvelope = this;
}

ZEMApplicationFrame::ZEMApplicationFrame(ZEMInteractiveApplication* application, const ZEMString& name)
    : _application(application) {
  if (!theEnvelope) theEnvelope = this;
  _ownLetter = new l_ZEMApplicationFrame(application, name);
  if (application && application->GetUIClass() >= 2) {
    // This start must not become the command that repeats.
    const ZEMString lastArgument = ZEMCommandHeader::LastCommandArgument;
    const ZEMString lastName = ZEMCommandHeader::LastCommandName;
    ZEMCommandHeader::LastCommandArgument = ZEMString("#ZEMAfrNoRepeat#");
    ZEMCommandHeader::LastCommandName = ZEMString("");
    ZEMCommandHeader::StartCommand(ZEMString("AnalyserCmd"));
    ZEMCommandHeader::LastCommandArgument = lastArgument;
    ZEMCommandHeader::LastCommandName = lastName;
  }
}

ZEMApplicationFrame::~ZEMApplicationFrame() {
  // In an ordinary shutdown the main window has released the letter already.
  if (l_ZEMApplicationFrame* letter = _ownLetter) {
    _ownLetter = nullptr;
    if (l_ZEMApplicationFrame::GetFrame()) letter->Release();
  }
  if (theEnvelope == this) theEnvelope = nullptr;
}

ZEMApplicationFrame* ZEMApplicationFrame::GetFrame() { return theEnvelope; }

l_ZEMApplicationFrame* ZEMApplicationFrame::GetLetter() const {
  if (ZEMAfrMainWindowClosing) return nullptr;
  return _ownLetter ? _ownLetter : l_ZEMApplicationFrame::GetFrame();
}

void ZEMApplicationFrame::Destroy() {
  if (l_ZEMApplicationFrame* letter = GetLetter()) letter->Destroy();
}

ZEMCallbackManager* ZEMApplicationFrame::GetDispatcher() const {
  l_ZEMApplicationFrame* letter = GetLetter();
  return letter ? letter->GetDispatcher() : nullptr;
}

int ZEMApplicationFrame::GetDisplayAlertsMode() const {
  l_ZEMApplicationFrame* letter = GetLetter();
  return letter ? letter->GetDisplayAlertsMode() : 0;
}

void ZEMApplicationFrame::SetDisplayAlertsMode(int mode) {
  if (l_ZEMApplicationFrame* letter = GetLetter()) letter->SetDisplayAlertsMode(mode);
}

ZEMString ZEMApplicationFrame::GetCurrentWorkshop() const {
  l_ZEMApplicationFrame* letter = GetLetter();
  return letter ? letter->GetCurrentWorkshopName() : ZEMString("");
}

void ZEMApplicationFrame::SetCurrentWorkshop(const ZEMString& name) {
  if (l_ZEMApplicationFrame* letter = GetLetter()) letter->SetCurrentWorkshop(name);
}

void ZEMApplicationFrame::UnsetCurrentWorkshop() {
  if (l_ZEMApplicationFrame* letter = GetLetter()) letter->SetCurrentWorkshop(nullptr, 0);
}

const ZEMString& ZEMApplicationFrame::GetAccessUnderConstruction() const {
  l_ZEMApplicationFrame* letter = GetLetter();
  return letter ? letter->GetAccessUnderConstruction() : EmptyText();
}

void ZEMApplicationFrame::SetAccessUnderConstruction(const ZEMString& name) {
  if (l_ZEMApplicationFrame* letter = GetLetter()) letter->SetAccessUnderConstruction(name);
}

void ZEMApplicationFrame::SetMessage(MessageType type, const ZEMUnicodeString& text) {
  l_ZEMApplicationFrame* letter = GetLetter();
  if (!letter) return;
  if (_messages.size() >= kKeptMessages) _messages.erase(_messages.begin());
  _messages.push_back(Message{type, text});
  letter->SetMessage(type, text);
}

const ZEMString& ZEMApplicationFrame::GetCurrentWorkbench() const {
  ZEMFrmContext* context = ZEMFrmContext::GetContext();
  return context ? context->GetWorkbenchName() : EmptyText();
}

HRESULT ZEMApplicationFrame::GetApplicationName(ZEMUnicodeString& name) {
  if (_applicationName.IsEmpty()) _applicationName = ZEMUnicodeString::FromUTF8("ZEMIA");
  name = _applicationName;
  return S_OK;
}

HRESULT ZEMApplicationFrame::SetApplicationName(const ZEMUnicodeString& name) {
  _applicationName = name;
  std::string text = name.ToUTF8();
  // Only the characters before the blank are kept.
  const std::size_t blank = text.find(' ');
  if (blank != std::string::npos && blank >= 2) text.resize(blank);
  _catalogName = ZEMString(text);
  return S_OK;
}

void ZEMApplicationFrame::SetBusyCursor() { ++busyCursorCount; }

int ZEMApplicationFrame::GetBusyCursorCount() { return busyCursorCount; }
