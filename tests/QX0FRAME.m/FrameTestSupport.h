#pragma once
// The frame as start-up makes it: an envelope that makes its letter (the
// global workshop "Global", the editing context, the message dispatcher),
// and the layout whose callback manager carries the editor events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZEMApplicationFrame.h"
#include "ZEMCallbackManager.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMEventLoop.h"
#include "ZEMEventSubscriber.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMNotification.h"
#include "ZEMTestSupport.h"
#include "l_ZEMApplicationFrame.h"

// From the workshop test module.
extern "C" int ZEMFrmTestWorkshopsDeclareCount();
extern "C" const char* ZEMFrmTestWorkshopsAccessWhileDeclaring();

// Records, in one sequence for every publisher it listens to, the
// notification's class or else the event name.
class EventLog : public ZEMEventSubscriber {
public:
  void Listen(ZEMCallbackManager* manager, const char* eventName) {
    AddCallback(manager, eventName, [this](const char* name, void* sender, ZEMNotification* n, void*, int) {
      events.push_back(n ? std::string(n->IsA()) : std::string(name ? name : ""));
      senders.push_back(sender);
      notifications.push_back(n);
    });
  }
  int Count(const std::string& event) const {
    int n = 0;
    for (const std::string& e : events) n += e == event;
    return n;
  }
  void Clear() {
    events.clear();
    senders.clear();
    notifications.clear();
  }
  std::vector<std::string> events;
  std::vector<void*> senders;
  std::vector<ZEMNotification*> notifications;  // only valid inside the dispatch
};

class FrameTest : public ZEMIsolatedTest {
protected:
  FrameTest() : _layout(new ZEMFrmLayout()), _envelope(new ZEMApplicationFrame(nullptr, ZEMString("Test"))) {}
  ~FrameTest() override {
    if (ZEMFrmContext* context = Context()) context->SetEditor(nullptr);
    for (ZEMFrmEditor* editor : _editors) ZEMCommandDeletion(editor);
    ZEMEventLoop::Get().RunUntilIdle();
    _envelope->Release();
    _layout->Release();
    ZEMAfrMainWindowClosing = 0;
  }

  ZEMApplicationFrame* Envelope() const { return _envelope; }
  static l_ZEMApplicationFrame* Letter() { return l_ZEMApplicationFrame::GetFrame(); }
  static ZEMFrmContext* Context() { return ZEMFrmContext::GetContext(); }
  ZEMCallbackManager* LayoutManager() const { return _layout->GetCallbackManager(); }
  ZEMFrmEditor* NewEditor() {
    auto* editor = new ZEMFrmEditor();
    _editors.push_back(editor);
    return editor;
  }

private:
  ZEMFrmLayout* _layout;
  ZEMApplicationFrame* _envelope;
  std::vector<ZEMFrmEditor*> _editors;
};
