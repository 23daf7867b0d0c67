#include "ZEMApplicationFrame.h"

#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMApplicationFrame, Component, ZEMEventSubscriber, "ApplicationFrame");

namespace {
ZEMApplicationFrame* theEnvelope = nullptr;
int busyCursorCount = 0;
constexpr std::size_t kKeptMessages = 256;
}  // namespace

ZEMApplicationFrame::ZEMApplicationFrame() {
  if (!theEnvelope) theEnvelope = this;
}

ZEMApplicationFrame::~ZEMApplicationFrame() {
  if (theEnvelope == this) theEnvelope = nullptr;
}

ZEMApplicationFrame* ZEMApplicationFrame::GetFrame() { return theEnvelope; }

l_ZEMApplicationFrame* ZEMApplicationFrame::GetLetter() const { return l_ZEMApplicationFrame::GetFrame(); }

void ZEMApplicationFrame::SetMessage(int type, const ZEMUnicodeString& text) {
  if (!GetLetter()) return;
  if (_messages.size() >= kKeptMessages) _messages.erase(_messages.begin());
  _messages.push_back(Message{type, text});
}

void ZEMApplicationFrame::SetBusyCursor() { ++busyCursorCount; }

int ZEMApplicationFrame::GetBusyCursorCount() { return busyCursorCount; }
