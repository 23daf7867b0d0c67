/*
 * Follows message texts from the envelope's SetMessage through the dispatcher to its subscribers,
 * and checks which event each text goes out under and which repeats are dropped. A subscriber
 * writes each dispatch down as "event:text", and the tests compare these entries in order. The
 * fixture subscribes to information, prompt and short prompt from the start, but to the log only
 * on request, because information is repeated as a log line only while someone listens for it.
 */
#include "FrameTestSupport.h"
#include "ZEMFrameMessageDispatcher.h"
#include "ZEMFrameMessageNotification.h"

namespace {
// Keeps, per dispatch, the event name and the text carried.
class TextLog : public ZEMEventSubscriber {
public:
  void Listen(ZEMCallbackManager* manager, const char* eventName) {
    AddCallback(manager, eventName, [this](const char* name, void*, ZEMNotification* n, void*, int) {
      auto* message = dynamic_cast<ZEMFrameMessageNotification*>(n);
      entries.push_back(std::string(name) + ":" + (message ? message->GetMessage().ToUTF8() : "<none>"));
    });
  }
  std::vector<std::string> entries;
};

ZEMUnicodeString U(const char* text) { return ZEMUnicodeString::FromUTF8(text); }
}  // namespace

class FrameMessagesTest : public FrameTest {
protected:
  // The log event is left out on purpose. Subscribing to it here would change what SetInformation
  // sends in every test; those that want it call ListenToLog.
  FrameMessagesTest() {
    for (const char* event : {ZEMFrameMessageDispatcher::InformationChanged(), ZEMFrameMessageDispatcher::PromptChanged(),
                              ZEMFrameMessageDispatcher::ShortPromptChanged()})
      _log.Listen(Dispatcher(), event);
  }
  static ZEMFrameMessageDispatcher* Dispatcher() { return ZEMFrameMessageDispatcher::GetDispatcher(); }
  void ListenToLog() { _log.Listen(Dispatcher(), ZEMFrameMessageDispatcher::LogChanged()); }
  const std::vector<std::string>& Entries() const { return _log.entries; }

private:
  TextLog _log;
};

TEST_F(FrameMessagesTest, TheLetterMadeTheDispatcherAndRoutesByType) {
  ASSERT_NE(Dispatcher(), nullptr);
  ListenToLog();
  const struct {
    int type;
    const char* text;
    const char* expected;
  } cases[] = {
      {0, "info", "Information Changed:info"}, {1, "prompt", "Prompt Changed:prompt"},
      {3, "short", "Short Prompt Changed:short"}, {4, "log", "Log Changed:log"},
      {2, "two", "Log Changed:two"},           {7, "seven", "Log Changed:seven"},
  };
  for (const auto& c : cases) {
    // One message can add two entries: with a log listener, information goes out first under its
    // own event and then as a log line. The check therefore looks at the first entry added, not at
    // the last. Types 2, 4 and 7 all end up as log lines.
    const std::size_t before = Entries().size();
    Envelope()->SetMessage(c.type, U(c.text));
    ASSERT_GT(Entries().size(), before) << c.type;
    EXPECT_EQ(Entries()[before], c.expected) << c.type;
  }
}

TEST_F(FrameMessagesTest, InformationIsLoggedOnlyWhenSomeoneListens) {
  Dispatcher()->SetInformation(U("a"));
  // Nobody listens to the log yet, so "b" leaves no entry, and "a" was not repeated as a log line
  // either.
  Dispatcher()->SetLog(U("b"));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Information Changed:a"}));
  ListenToLog();
  Dispatcher()->SetInformation(U("c"));
  EXPECT_EQ(Entries().back(), "Log Changed:c");
}

// A text equal to the last one is dropped, even when that came from the other of the two setters:
// after information "same", prompt "same" is silent, and after prompt "next", information "next"
// is neither sent nor logged. The short prompt has no such check and goes out twice.
TEST_F(FrameMessagesTest, InformationAndPromptShareTheLastText) {
  ListenToLog();
  Dispatcher()->SetInformation(U("same"));
  Dispatcher()->SetInformation(U("same"));
  Dispatcher()->SetPrompt(U("same"));
  Dispatcher()->SetPrompt(U("next"));
  Dispatcher()->SetInformation(U("next"));
  Dispatcher()->SetShortPrompt(U("short"));
  Dispatcher()->SetShortPrompt(U("short"));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Information Changed:same", "Log Changed:same", "Prompt Changed:next",
                                                 "Short Prompt Changed:short", "Short Prompt Changed:short"}));
}

TEST_F(FrameMessagesTest, ANewDispatcherReplacesTheOldOne) {
  // A weak reference lets the test see that the old dispatcher was released without touching the
  // dead object.
  ZEMSysWeakRef old(Dispatcher());
  auto* replacement = new ZEMFrameMessageDispatcher();
  EXPECT_FALSE(old.IsAlive());
  EXPECT_EQ(Dispatcher(), replacement);
}

TEST_F(FrameMessagesTest, NothingGoesOutOnceTheMainWindowIsClosing) {
  // While this global is set, the envelope answers as if it had no letter: null, 0 or an empty
  // text. The letter itself is kept, so the former answers return once the flag is back at 0.
  ZEMAfrMainWindowClosing = 1;
  Envelope()->SetMessage(0, U("late"));
  EXPECT_TRUE(Entries().empty());
  EXPECT_EQ(Envelope()->GetLetter(), nullptr);
  EXPECT_EQ(Envelope()->GetDispatcher(), nullptr);
  EXPECT_EQ(Envelope()->GetDisplayAlertsMode(), 0);
  EXPECT_EQ(Envelope()->GetCurrentWorkshop(), "");
  EXPECT_EQ(Envelope()->GetAccessUnderConstruction(), "");
  ZEMAfrMainWindowClosing = 0;
  EXPECT_EQ(Envelope()->GetDisplayAlertsMode(), 1);
  EXPECT_EQ(Envelope()->GetAccessUnderConstruction(), "undef");
}
