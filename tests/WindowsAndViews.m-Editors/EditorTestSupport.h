#pragma once
// The frame as start-up makes it (envelope, letter, editing context,
// layout), documents of a test type, and every editor, command and header
// of a test gone at its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZEMApplicationFrame.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMCommandSelector.h"
#include "ZEMDocument.h"
#include "ZEMEventLoop.h"
#include "ZEMEventSubscriber.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMHandle.h"
#include "ZEMIInteractiveCommand.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTestSupport.h"

// From the test module ZEMEdtTestCommands.
extern "C" int ZEMEdtTestCreated(const char* className);
extern "C" void ZEMEdtTestReset();
inline constexpr const char* kEdtModule = "ZEMEdtTestCommands";

// A document whose save answers what the test says.
class TstDocument : public ZEMDocument {
  ZEMDeclareClass;

public:
  HRESULT SaveAs(const ZEMUnicodeString& name, const ZEMUnicodeString& format, int mode) override;
  HRESULT saveResult = S_OK;
  std::vector<std::string> savedNames;
};

// An editor that becomes current when activated, as derived editors do.
class TstEditor : public ZEMFrmEditor {
  ZEMDeclareClass;

public:
  using ZEMFrmEditor::ZEMFrmEditor;
  void EditorActivate() override;
  std::vector<std::string>* log = nullptr;
};

// A command the tests put in a selector themselves; "state" ones are of
// the kind ZEMStateCommand.
class TstCommand : public ZEMCommand {
  ZEMDeclareClass;

public:
  TstCommand(ZEMCommand* father, int startMode, const char* name = "TstCommand");
  // Sets its interactive modes (ZEMIInteractiveCommand::SetModes).
  void SetModes(unsigned char flags);
};
class TstStateCommand : public TstCommand {
  ZEMDeclareClass;

public:
  TstStateCommand(ZEMCommand* father, int startMode) : TstCommand(father, startMode, "TstStateCommand") {}
};

// Records the events it listens to, in one sequence.
class EventLog : public ZEMEventSubscriber {
public:
  void Listen(ZEMEventSubscriber* publisher, const char* eventName);
  void Listen(ZEMCallbackManager* manager, const char* eventName);
  int Count(const std::string& event) const;
  std::vector<std::string> events;
  std::vector<void*> senders;
};

class EditorTest : public ZEMIsolatedTest {
protected:
  EditorTest();
  ~EditorTest() override;

  // An editor of a new TstDocument (of parent when given).
  ZEMFrmEditor* NewEditor(ZEMFrmEditor* parent = nullptr);
  TstEditor* NewTstEditor(ZEMFrmEditor* parent = nullptr);
  TstDocument* DocumentOf(ZEMFrmEditor* editor) const;
  static void MakeCurrent(ZEMFrmEditor* editor) { ZEMFrmContext::GetContext()->SetEditor(editor); }
  // A header of the test module's class className.
  static ZEMCommandHeader* Declare(const char* identifier, const char* className);
  static ZEMCommandSelector* Global() { return ZEMCommandSelector::GetCommandSelectorInstance(); }
  ZEMCallbackManager* LayoutManager() const { return _layout->GetCallbackManager(); }
  ZEMFrmLayout* Layout() const { return _layout; }
  ZEMApplicationFrame* Envelope() const { return _envelope; }
  static void Turn() { ZEMEventLoop::Get().RunTurn(); }
  static bool Idle() { return ZEMEventLoop::Get().RunUntilIdle(50); }
  // The child of command named name, or null.
  static ZEMCommand* Child(ZEMCommand* command, const char* name);

private:
  ZEMFrmLayout* _layout;
  ZEMApplicationFrame* _envelope;
  std::vector<ZEMWeakRef<ZEMFrmEditor>> _editors;
  std::vector<ZEMHandle<TstDocument>> _documents;
};
