#pragma once
// The frame with its main window and layout as the host builds them,
// editors of documents, and path objects that are UI-activable, sites or
// vetoes as a test asks, each writing what it is asked into one log.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMDocument.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMHandle.h"
#include "ZEMIInPlaceSiteVeto.h"
#include "ZEMIUIActivate.h"
#include "ZEMInPlaceSite.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMPathElement.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTestMainFrame.h"
#include "ZEMTestSupport.h"
#include "ZEMUIActivateTestSupport.h"
#include "l_ZEMApplicationFrame.h"

using CallLog = std::vector<std::string>;

// A named object of a path. As UI-activable it logs ObjectEdition, UIActivate
// (with its path) and UIDeactivate, and accepts unless told to refuse; as a
// site it logs CanInPlaceActivate and answers siteAnswer; with a veto it logs
// it and answers vetoAnswer, under vetoIID.
class TstNode : public ZEMTstUIActivable, public ZEMInPlaceSite, public ZEMIInPlaceSiteVeto {
public:
  struct Kind {
    bool activable = false;
    bool site = false;
    int siteAnswer = 1;
    std::optional<HRESULT> vetoAnswer;
  };
  TstNode(std::string name, Kind kind, CallLog* log) : name(std::move(name)), kind(kind), log(log) {}

  HRESULT QueryInterface(const IID& iid, void** out) override;
  void UIActivate(ZEMPathElement& path) override;
  void UIDeactivate() override;
  void ObjectEdition(unsigned char withUndo) override;
  int CanInPlaceActivate() override;
  int OnInPlaceActivate() override { return 1; }
  int OnUIActivate() override { return 1; }
  int OnInPlaceDeactivate() override { return 1; }
  int OnUIDeactivate() override { return 1; }
  HRESULT CanInPlaceActivate(ZEMPathElement* path, ZEMFrmEditor* editor) override;

  std::string name;
  Kind kind;
  CallLog* log;
  bool refuse = false;
  // Called first in UIActivate.
  std::function<void()> onUIActivate;
  IID vetoIID = IID_ZEMIInPlaceSiteVeto;
};

// The senders of the events it listens to.
class EventLog : public ZEMEventSubscriber {
public:
  void Listen(ZEMEventSubscriber* publisher, const char* eventName) {
    AddCallback(publisher, eventName,
                [this](const char*, void* sender, ZEMNotification*, void*, int) { senders.push_back(sender); });
  }
  std::vector<void*> senders;
};

using Path = ZEMHandle<ZEMPathElement>;
Path MakePath(std::initializer_list<ZEMBaseUnknown*> objects);
// The names of the path's objects joined by "/" ("doc" for a document).
std::string NameOf(const ZEMPathElement& path);

class UIActivationTest : public ZEMIsolatedTest {
protected:
  UIActivationTest();
  ~UIActivationTest() override;

  ZEMApplicationDocument* Main() { return _frame.Main(); }
  ZEMFrmLayout* Layout() { return _frame.Layout(); }
  l_ZEMApplicationFrame* Letter() const { return _frame.Letter(); }
  ZEMApplicationFrame* Envelope() const { return _frame.Envelope(); }
  // An editor of a new document, closed at the end.
  ZEMFrmEditor* NewDocumentEditor(const char* name) { return _frame.NewDocumentEditor(name); }
  ZEMFrmEditor* NewEditorOf(ZEMDocument* document, const char* name) { return _frame.NewEditorOf(document, name); }
  static void MakeCurrent(ZEMFrmEditor* editor) { ZEMFrmContext::GetContext()->SetEditor(editor); }
  static void Turn() { ZEMEventLoop::Get().RunUntilIdle(); }

  // A node kept for the test, logging into log.
  TstNode* Node(const char* name, TstNode::Kind kind);
  static TstNode::Kind Activable() { return {true, false, 1, std::nullopt}; }
  static TstNode::Kind Site() { return {false, true, 1, std::nullopt}; }
  static TstNode::Kind ActivableSite() { return {true, true, 1, std::nullopt}; }
  static TstNode::Kind Plain() { return {}; }

  CallLog log;

private:
  ZEMTestMainFrame _frame;
  std::vector<ZEMHandle<TstNode>> _nodes;
};
