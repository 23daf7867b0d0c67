/*
 * Lets a test play the frame's part towards the palette and read the outcome as one string. A test
 * fills TstOptionLists by name, then enters a workshop or workbench or sends a notification
 * through Dispatch or Activate, and compares Chain. The lists must be filled first, because the
 * palette asks for options when the change arrives. Workshops and workbenches are cached by name,
 * so a repeated name means the same object and no change. SetUp and TearDown make and end the
 * frame, the palette and the commands in a fixed order.
 */
#pragma once
// The frame with its main document window, a contextual options palette
// made as the frame makes it, workshops and workbenches whose option lists
// the test sets, and commands that give options.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ZEMAfrAccessChangedNotification.h"
#include "ZEMAfrCommandActivateNotification.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCmdAccess.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMContextOptionPalette.h"
#include "ZEMEventLoop.h"
#include "ZEMExtension.h"
#include "ZEMFrmContext.h"
#include "ZEMHandle.h"
#include "ZEMIAfrCmdPaletteOptions.h"
#include "ZEMIAfrPaletteOptions.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMObject.h"
#include "ZEMPalette.h"
#include "ZEMPaletteOptionHeader.h"
#include "ZEMTestMainFrame.h"

// The option lists of the late types "<name>_Palette", by name.
inline std::map<std::string, ZEMListPtrZEMCommandHeader>& TstOptionLists() {
  // One map for the whole test program, shared with the extensions that read it, so the fixture
  // clears it before and after each test.
  static std::map<std::string, ZEMListPtrZEMCommandHeader> lists;
  return lists;
}

// A command that gives options, of a start mode; answers the interface only
// when told to.
class TstOptionCommand : public ZEMCommand, public ZEMIAfrCmdPaletteOptions {
public:
  TstOptionCommand(int startMode, ZEMListPtrZEMCommandHeader options, ZEMListPtrZEMCommandHeader stateOptions,
                   bool answers = true, ZEMCommand* father = nullptr)
      : ZEMCommand(father, ZEMString("TstOptionCommand"), startMode),
        options(std::move(options)),
        stateOptions(std::move(stateOptions)),
        answers(answers) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // Without answers the interface is refused like any unknown one, which gives the tests a
    // command that has lists but offers none.
    if (answers && ZEMAnswerInterfaces<ZEMIAfrCmdPaletteOptions>(this, iid, out)) return S_OK;
    return ZEMCommand::QueryInterface(iid, out);
  }
  ZEMListPtrZEMCommandHeader GetOptions() override { return options; }
  ZEMListPtrZEMCommandHeader GetStateOptions() override { return stateOptions; }
  ZEMListPtrZEMCommandHeader options, stateOptions;
  bool answers;
};

class PaletteTest : public ::testing::Test {
protected:
  // The lists are cleared before Init, which already looks for options. The frame runs first,
  // because the palette is made within it, and the view is added before Init.
  void SetUp() override {
    TstOptionLists().clear();
    frame = std::make_unique<ZEMTestMainFrame>();
    frame->Main();
    palette = new ZEMContextOptionPalette();
    palette->AddView(-1, ZEMCmdContainer::Undocked);
    palette->Init();
  }
  // Commands go first, then the palette, then the frame. The event loop runs after each of the
  // first two steps, so that work they leave pending is done while the frame still exists.
  void TearDown() override {
    for (ZEMCommand* command : commands) ZEMCommandDeletion(command);
    commands.clear();
    ZEMEventLoop::Get().RunUntilIdle();
    palette->Release();
    ZEMEventLoop::Get().RunUntilIdle();
    frame->End();
    TstOptionLists().clear();
  }

  // A header of the current list (which owns it).
  ZEMCommandHeader* Header(const char* id) { return new ZEMCommandHeader(ZEMString(id), 1); }
  ZEMPaletteOptionHeader* SeparatedHeader(const char* id) {
    auto* header = new ZEMPaletteOptionHeader(ZEMString(id), 1);
    header->AddSeparator();
    return header;
  }
  static ZEMListPtrZEMCommandHeader List(std::initializer_list<ZEMCommandHeader*> headers) {
    ZEMListPtrZEMCommandHeader list;
    for (ZEMCommandHeader* h : headers) list.Append(h);
    return list;
  }

  // The names of the palette's children in chain order.
  std::string Chain() const {
    std::string names;
    for (ZEMCmdAccess* node = palette->GetChild(); node; node = node->GetNext())
      names += (names.empty() ? "" : " ") + node->GetName().str();
    return names;
  }

  // Enters the workshop "name" (its options from TstOptionLists) and, when
  // given, its workbench.
  void Enter(const char* workshopName, const char* workbenchName = nullptr) {
    auto* workshop = Workshop(workshopName);
    ZEMFrmContext* context = ZEMFrmContext::GetContext();
    context->SetWorkshop(workshop, 0);
    if (workbenchName) context->SetWorkbench(Workbench(workbenchName, workshop), workshop);
  }
  void EnterWorkbench(const char* workshopName, const char* workbenchName) {
    auto* workshop = Workshop(workshopName);
    ZEMFrmContext::GetContext()->SetWorkbench(Workbench(workbenchName, workshop), workshop);
  }
  ZEMCmdWorkshop* Workshop(const char* name) {
    // Take adopts the reference from creation, so the map's handle owns the object until the
    // fixture itself goes, which is after TearDown.
    auto& w = workshops[name];
    if (!w) w = ZEMHandle<ZEMCmdWorkshop>::Take(new ZEMCmdWorkshop(ZEMString(name), ZEMCmdAccess::Declared));
    return w.get();
  }
  ZEMCmdWorkbench* Workbench(const char* name, ZEMCmdWorkshop* workshop) {
    // The key is the workbench's name alone: the same object comes back whatever workshop is
    // given.
    auto& w = workbenches[name];
    if (!w) w = ZEMHandle<ZEMCmdWorkbench>::Take(new ZEMCmdWorkbench(ZEMString(name), ZEMCmdAccess::Declared));
    (void)workshop;
    return w.get();
  }

  // A command of the test, and its activation notification.
  TstOptionCommand* Command(int startMode, ZEMListPtrZEMCommandHeader options, ZEMListPtrZEMCommandHeader state,
                            bool answers = true) {
    // The raw pointer is kept so that TearDown deletes the command; a test must not delete it
    // itself. The cast below holds because nothing else is put into the vector.
    commands.push_back(new TstOptionCommand(startMode, std::move(options), std::move(state), answers));
    return static_cast<TstOptionCommand*>(commands.back());
  }
  // Goes to the default callback manager of the frame's letter, while Activate uses the envelope's
  // own manager. A null workshop makes a notification that names none.
  void Dispatch(ZEMCmdWorkshop* workshop) {
    auto* change = new ZEMAfrAccessChangedNotification();
    change->SetWorkshop(workshop);
    ZEMGetDefaultCallbackManager(frame->Letter())->DispatchCallbacks(ZEMAfrAccessChangedNotification::ClassName(), change);
    change->Release();
  }
  // The type is passed on as it is, and a null command stands for no command running. The
  // notification is released once the dispatch has returned.
  void Activate(ZEMCommand* command, int type) {
    auto* notification = new ZEMAfrCommandActivateNotification(type, command);
    frame->Envelope()->GetCallbackManager()->DispatchCallbacks(ZEMAfrCommandActivateNotification::ClassName(),
                                                              notification);
    notification->Release();
  }

  std::unique_ptr<ZEMTestMainFrame> frame;
  ZEMContextOptionPalette* palette = nullptr;
  std::map<std::string, ZEMHandle<ZEMCmdWorkshop>> workshops;
  std::map<std::string, ZEMHandle<ZEMCmdWorkbench>> workbenches;
  std::vector<ZEMCommand*> commands;
};
