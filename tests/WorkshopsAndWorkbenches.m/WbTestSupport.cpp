/*
 * Sets up and takes down the frame around each workbench test and offers helpers that build access
 * trees and turn them into text. The constructor fetches the test module's journal before any
 * frame exists, then makes the layout and the envelope unless told to wait. The destructor goes
 * the other way: editor, pending events, envelope, layout, journal.
 */
#include "WbTestSupport.h"

#include "ZEMCommandHeaderList.h"
#include "ZEMEventLoop.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmEditor.h"

ZEMWbTestDefineJournalIID();

WorkbenchTest::WorkbenchTest(bool startFrame) {
  ZEMBaseUnknown* object = ZEMCreateExternalObject("ZEMWbTestJournalObject", nullptr, "ZEMWbTestWorkbenches", nullptr);
  if (object) {
    void* out = nullptr;
    if (SUCCEEDED(object->QueryInterface(IID_ZEMIWbTestJournal, &out))) _journal = static_cast<ZEMIWbTestJournal*>(out);
    object->Release();
  }
  // ADD_FAILURE marks the test as failed but does not stop it, so the frame is still made.
  if (!_journal) ADD_FAILURE() << "the workbench test module did not load";
  if (startFrame) StartFrame();
}

WorkbenchTest::~WorkbenchTest() {
  // The editor is taken off and the waiting events are run while the frame still exists; after the
  // releases below they would find it gone.
  if (ZEMFrmContext* context = Context()) context->SetEditor(nullptr);
  ZEMEventLoop::Get().RunUntilIdle();
  if (_envelope) _envelope->Release();
  if (_layout) _layout->Release();
  ZEMAfrMainWindowClosing = 0;
  if (_journal) {
    // The lines belong to the module's state, not to this object, so they are emptied here for the
    // next test.
    _journal->Lines().clear();
    _journal->Release();
  }
}

// Makes only what is missing, so a second call does nothing, and a call after StopFrame makes a
// new envelope over the layout that stayed.
void WorkbenchTest::StartFrame() {
  if (!_layout) _layout = new ZEMFrmLayout();
  if (!_envelope) _envelope = new ZEMApplicationFrame(nullptr, ZEMString("Test"));
}

void WorkbenchTest::StopFrame() {
  if (ZEMApplicationFrame* envelope = _envelope) {
    // The member is cleared before the release, so Envelope() gives null during the teardown and
    // the destructor does not release it again.
    _envelope = nullptr;
    envelope->Release();
  }
}

std::vector<std::string> WorkbenchTest::LinesStarting(const std::string& prefix) const {
  std::vector<std::string> lines;
  for (const std::string& line : Lines())
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
  return lines;
}

ZEMCmdWorkshop* WorkbenchTest::EnterTestWorkshop() {
  Context()->SetWorkshopName(ZEMString("TstWbWs"));
  return Letter()->GetCurrentWorkshop();
}

ZEMCmdContainer* WorkbenchTest::FrameMenu() {
  if (ZEMCmdContainer* menu = l_ZEMApplicationFrame::GetFrameMenu()) return menu;
  auto* bar = Menu("MenuBar");
  Children(bar, {Menu("FILE", {"Open", "EXIT"}), Menu("EDIT", {"Undo"})});
  Letter()->SetMenu(bar);
  return bar;
}

// The persistence applies to the container alone; the items are made by Item and are Declared.
ZEMCmdContainer* Menu(const std::string& name, const std::vector<std::string>& items,
                      ZEMCmdAccess::Persistence persistence) {
  auto* menu = new ZEMCmdContainer(ZEMString(name.c_str()), persistence);
  std::vector<ZEMCmdAccess*> nodes;
  for (const std::string& item : items) nodes.push_back(Item(item));
  Children(menu, nodes);
  return menu;
}

ZEMCmdStarter* Item(const std::string& name, const char* anchor) {
  auto* item = new ZEMCmdStarter(ZEMString(name.c_str()), ZEMCmdAccess::Declared);
  if (anchor) item->SetAnchorName(ZEMString(anchor));
  return item;
}

void Children(ZEMCmdContainer* parent, const std::vector<ZEMCmdAccess*>& nodes) {
  // New nodes go behind the children already there: Mine added to EDIT(Undo) gives EDIT(Undo
  // Mine). SetChild is used just for the first node of an empty parent.
  ZEMCmdAccess* last = parent->GetChild();
  while (last && last->GetNext()) last = last->GetNext();
  for (ZEMCmdAccess* node : nodes) {
    if (last) EXPECT_EQ(last->SetNext(node), S_OK);
    else EXPECT_EQ(parent->SetChild(node), S_OK);
    last = node;
  }
}

std::string Names(const ZEMCmdAccess* first) {
  std::string text;
  for (const ZEMCmdAccess* node = first; node; node = node->GetNext()) {
    if (!text.empty()) text += " ";
    text += node->GetName().str();
  }
  return text;
}

// A null bar gives an empty text, and a menu without items prints as "EMPTY()". Anything below the
// second level is left out.
std::string DumpBar(const ZEMCmdContainer* bar) {
  std::string text;
  for (const ZEMCmdAccess* top = bar ? bar->GetChild() : nullptr; top; top = top->GetNext()) {
    if (!text.empty()) text += " ";
    text += top->GetName().str() + "(" + Names(top->GetChild()) + ")";
  }
  return text;
}

ZEMCmdWorkbench* AddPlaceholder(ZEMCmdWorkshop* workshop, const char* name) {
  auto* placeholder = new ZEMCmdWorkbench(ZEMString(name), workshop);
  // The first placeholder becomes the head of the workshop's chain; later ones are linked behind
  // the last.
  ZEMCmdAccess* last = workshop->GetWorkbench();
  if (!last) {
    workshop->SetWorkbench(placeholder);
    return placeholder;
  }
  while (last->GetNext()) last = last->GetNext();
  EXPECT_EQ(last->SetNext(placeholder), S_OK);
  return placeholder;
}
