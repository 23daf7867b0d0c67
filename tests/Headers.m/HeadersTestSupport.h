#pragma once
// Fixtures of the header tests: isolated settings and catalogues, and every
// header, list and per-identifier table gone at the end of each test.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ZEMCallbackManager.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMFrameLetterSupport.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMEventSubscriber.h"
#include "ZEMFrmContext.h"
#include "ZEMNotification.h"
#include "ZEMTestSupport.h"
#include "l_ZEMApplicationFrame.h"
#include "l_ZEMCommandHeaderTable.h"

inline void PrintTo(const ZEMString& text, std::ostream* out) {
  *out << (text.IsNull() ? std::string("<null>") : "\"" + text.str() + "\"");
}
inline void PrintTo(const ZEMUnicodeString& text, std::ostream* out) { *out << "u\"" << text.ToUTF8() << "\""; }

class HeadersTest : public ZEMIsolatedTest {
protected:
  ~HeadersTest() override {
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete ZEMFrmHeaderList;
    // Every header of the test went with the list: so did the table.
    EXPECT_EQ(l_ZEMCommandHeaderTable::GetTable(), nullptr);
  }

  // The frame's own list (made on first use), holding every declared header.
  static ZEMCommandHeaderList* Global() { return ZEMCommandHeaderList::GetCurrentList(); }
  static ZEMCommandHeader* Find(const char* id, unsigned char load = 0) {
    return ZEMCommandHeader::GetHeaderFromList(ZEMString(id), load);
  }
};

// With a frame: the global workshop "Global", its editing context, and the
// headers' origin "Global".
class FrameTest : public HeadersTest {
protected:
  l_ZEMApplicationFrame* Frame() const { return _frame.get(); }

private:
  ZEMScopedFrameLetter _frame;
};

// Records what reaches it: the notification's class, else the event name.
class EventRecorder : public ZEMEventSubscriber {
public:
  void Listen(ZEMEventSubscriber* publisher, const char* eventName) {
    AddCallback(publisher, eventName, [this](const char* name, void* sender, ZEMNotification* notification, void*, int) {
      events.push_back(notification ? notification->IsA() : (name ? name : ""));
      senders.push_back(sender);
    });
  }
  int Count(const std::string& event) const {
    int n = 0;
    for (const std::string& e : events) n += e == event;
    return n;
  }
  std::vector<std::string> events;
  std::vector<void*> senders;
};

inline void* AsSender(ZEMCommandHeader* header) { return static_cast<ZEMEventSubscriber*>(header); }
