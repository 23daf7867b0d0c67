#pragma once
// Fixtures of the access tree tests: isolated settings and catalogues, the
// header lists emptied and delayed destructions run at the end of each test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZEMCallbackManager.h"
#include "ZEMCmdAccess.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdSeparator.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMFrameLetterSupport.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMEventLoop.h"
#include "ZEMEventSubscriber.h"
#include "ZEMHandle.h"
#include "ZEMNotification.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTestSupport.h"
#include "ZEMTrace.h"
#include "l_ZEMApplicationFrame.h"

// Holds the reference of a new component and converts to its pointer.
template <class T>
class Owned {
public:
  explicit Owned(T* p = nullptr) : _h(ZEMHandle<T>::Take(p)) {}
  operator T*() const { return _h.get(); }
  T* operator->() const { return _h.get(); }
  T* get() const { return _h.get(); }
  void Reset() { _h.Reset(); }

private:
  ZEMHandle<T> _h;
};

inline void PrintTo(const ZEMString& text, std::ostream* out) {
  *out << (text.IsNull() ? std::string("<null>") : "\"" + text.str() + "\"");
}
inline void PrintTo(const ZEMUnicodeString& text, std::ostream* out) { *out << "u\"" << text.ToUTF8() << "\""; }

using Persistence = ZEMCmdAccess::Persistence;
constexpr Persistence User = ZEMCmdAccess::User;
constexpr Persistence Declared = ZEMCmdAccess::Declared;
constexpr Persistence Dynamic = ZEMCmdAccess::Dynamic;

inline ZEMCmdStarter* Starter(const char* name, Persistence p = Declared) { return new ZEMCmdStarter(ZEMString(name), p); }
inline ZEMCmdContainer* Container(const char* name, Persistence p = Declared) {
  return new ZEMCmdContainer(ZEMString(name), p);
}

// The names of a chain, "A B C".
inline std::string Names(const ZEMCmdAccess* first) {
  std::string names;
  for (const ZEMCmdAccess* node = first; node; node = node->GetNext())
    names += (names.empty() ? "" : " ") + node->GetName().str();
  return names;
}
inline std::string Children(const ZEMCmdContainer* container) { return Names(container->GetChild()); }

// A chain of starters from "A B C", linked with SetNext; the caller's reference is on the first.
inline ZEMCmdAccess* Chain(const std::string& names, Persistence p = Declared) {
  ZEMCmdAccess* first = nullptr;
  ZEMCmdAccess* last = nullptr;
  std::size_t start = 0;
  while (start < names.size()) {
    std::size_t end = names.find(' ', start);
    if (end == std::string::npos) end = names.size();
    ZEMCmdAccess* node = Starter(names.substr(start, end - start).c_str(), p);
    if (last) {
      EXPECT_EQ(last->SetNext(node), S_OK);
    } else {
      first = node;
    }
    last = node;
    start = end + 1;
  }
  return first;
}

// Every node below and after first has the owner its links say.
inline void ExpectOwnersConsistent(ZEMCmdAccess* root) {
  std::vector<ZEMCmdAccess*> stack{root};
  while (!stack.empty()) {
    ZEMCmdAccess* node = stack.back();
    stack.pop_back();
    if (ZEMCmdAccess* next = node->GetNext()) {
      EXPECT_EQ(next->GetOwner(), node) << next->GetName().str();
      stack.push_back(next);
    }
    if (auto* container = dynamic_cast<ZEMCmdContainer*>(node)) {
      for (ZEMCmdAccess* linked : {container->GetChild(), static_cast<ZEMCmdAccess*>(container->GetMenu())})
        if (linked) {
          EXPECT_EQ(linked->GetOwner(), node) << linked->GetName().str();
          stack.push_back(linked);
        }
    }
  }
}

// Records every node event it is told to follow: "event name@node name".
class NodeEvents : public ZEMEventSubscriber {
public:
  void Follow(ZEMCmdAccess* node, const char* event) {
    AddCallback(node, event, [this, node](const char* name, void* sender, ZEMNotification* notification, void*, int) {
      EXPECT_EQ(notification, nullptr) << name;
      EXPECT_EQ(sender, static_cast<void*>(node)) << name;
      events.push_back(std::string(name) + "@" + node->GetName().str());
    });
  }
  void FollowAll(ZEMCmdAccess* node) {
    for (const char* event : {ZEMCmdAccess::SetNextEvent(), ZEMCmdAccess::UnsetNextEvent(),
                              ZEMCmdAccess::UnsetChildEvent(), ZEMCmdAccess::SetTitleEvent(),
                              ZEMCmdAccess::SetIconEvent(), ZEMCmdAccess::SetMnemonicEvent(),
                              ZEMCmdAccess::DeleteEvent(), ZEMCmdContainer::SetChildEvent(),
                              ZEMCmdContainer::ShowEvent(), ZEMCmdContainer::HideEvent(),
                              ZEMCmdContainer::StartTransaction(), ZEMCmdContainer::StopTransaction(),
                              ZEMCmdStarter::SetCommandEvent(), ZEMCmdStarter::SetSelectEvent()})
      Follow(node, event);
  }
  // The events without their "ZEMCmdAccess"-like class prefix and "Evt" suffix, joined by blanks.
  std::string Short() const {
    std::string text;
    for (std::string e : events) {
      for (const char* prefix : {"ZEMCmdAccess", "ZEMCmdContainer", "ZEMCmdStarter"})
        if (e.rfind(prefix, 0) == 0) e.erase(0, std::string(prefix).size());
      if (auto at = e.find("Evt@"); at != std::string::npos) e.erase(at, 3);
      text += (text.empty() ? "" : " ") + e;
    }
    return text;
  }
  std::vector<std::string> events;
};

class AccessTest : public ZEMIsolatedTest {
protected:
  ~AccessTest() override {
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete ZEMFrmHeaderList;
    ZEMEventLoop::Get().RunTurn();
  }
  static ZEMCommandHeader* Find(const char* id, unsigned char load = 0) {
    return ZEMCommandHeader::GetHeaderFromList(ZEMString(id), load);
  }
  static ZEMCommandHeaderList* Global() { return ZEMCommandHeaderList::GetCurrentList(); }
};

// With the frame (the global workshop "Global").
class ModelAndRepsFrameAccessTest : public AccessTest {
protected:
  l_ZEMApplicationFrame* Frame() const { return _frame.get(); }

private:
  ZEMScopedFrameLetter _frame;
};

// Turns the "FRAME" and "MOREFRAME" channels on for its lifetime.
class TraceOn {
public:
  explicit TraceOn(const char* channels = "FRAME,MOREFRAME") : _env("ZEM_TRACE", channels) {
    ZEMTrace::ResetActivation();
  }
  ~TraceOn() { ZEMTrace::ResetActivation(); }

private:
  ZEMScopedEnv _env;
};
