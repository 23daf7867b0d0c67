#pragma once
// The frame as start-up makes it: an envelope that makes its letter (the
// global workshop "Global", the editing context, the message dispatcher),
// and the layout whose callback manager carries the editor events.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZEMApplicationFrame.h"
#include "ZEMCallbackManager.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMEventLoop.h"
#include "ZEMEventSubscriber.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMNotification.h"
#include "ZEMTestSupport.h"
#include "l_ZEMApplicationFrame.h"

// The workshop test module, loaded by name as the host loads a feature
// module (its factory tokens register then); the suite does not link it and
// reads its counters through the symbols it exports.
namespace TestWorkshops {
inline constexpr const char* kModule = "ZEMFrmTestWorkshops";
inline bool Load() { return ZEMLoadModule(kModule) == 1; }
// The module's symbol, null while the module is not loaded.
inline void* Symbol(const char* name) {
  void* handle = dlopen("libZEMFrmTestWorkshops.so", RTLD_NOW | RTLD_NOLOAD);
  if (!handle) return nullptr;
  void* symbol = dlsym(handle, name);
  dlclose(handle);
  return symbol;
}
// How often the workshop declared its headers; -1 without the module.
inline int DeclareCount() {
  auto* count = reinterpret_cast<int (*)()>(Symbol("ZEMFrmTestWorkshopsDeclareCount"));
  return count ? count() : -1;
}
// The frame's access under construction at the last declaration.
inline std::string AccessWhileDeclaring() {
  auto* access = reinterpret_cast<const char* (*)()>(Symbol("ZEMFrmTestWorkshopsAccessWhileDeclaring"));
  return access ? std::string(access()) : std::string("<no module>");
}
// How often the add-in of the workbench "TstCfgWb" made its headers.
inline int WorkbenchAddinDeclarations() {
  auto* count = reinterpret_cast<int (*)()>(Symbol("ZEMFrmTestWorkshopsWorkbenchAddinDeclarations"));
  return count ? count() : -1;
}
// The command environment while "TstCfgWs" declared its headers.
inline std::string EnvironmentWhileDeclaring() {
  auto* text = reinterpret_cast<const char* (*)()>(Symbol("ZEMFrmTestWorkshopsEnvironmentWhileDeclaring"));
  return text ? std::string(text()) : std::string("<no module>");
}
// The counts above back to 0.
inline void ResetCounts() {
  if (auto* reset = reinterpret_cast<void (*)()>(Symbol("ZEMFrmTestWorkshopsResetCounts"))) reset();
}
}  // namespace TestWorkshops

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
  FrameTest()
      : _moduleLoaded(TestWorkshops::Load()),
        _layout(new ZEMFrmLayout()),
        _envelope(new ZEMApplicationFrame(nullptr, ZEMString("Test"))) {}
  void SetUp() override {
    ASSERT_TRUE(_moduleLoaded) << "module " << TestWorkshops::kModule << " not found";
    TestWorkshops::ResetCounts();
  }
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
  bool _moduleLoaded;
  ZEMFrmLayout* _layout;
  ZEMApplicationFrame* _envelope;
  std::vector<ZEMFrmEditor*> _editors;
};
