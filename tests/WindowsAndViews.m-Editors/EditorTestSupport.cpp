/*
 * Gives the editor tests a small world to run in: a layout, an application frame, and documents
 * and editors that are created on request and taken down after each test. Test doubles for
 * documents, editors and commands record or steer what the platform does, and the event log
 * collects names and senders for comparison. The fixture holds documents strongly and editors
 * weakly, because an editor may end during a test. The teardown order matters: editors close
 * first, leftover commands follow, and the documents and the layout go last.
 */
#include "EditorTestSupport.h"

#include "ZEMMetaClass.h"

namespace {
// Lends the name of the platform's state commands to the kind test.
struct TstStateBase {
  static ZEMMetaClass* MetaObject() {
    // Its parent is TstCommand's meta object, so TstStateCommand passes a test for the
    // ZEMStateCommand kind and is still a TstCommand.
    static ZEMMetaClass* const meta = ZEMMetaClass::Declare("ZEMStateCommand", ZEMMetaClass::Component,
                                                            TstCommand::MetaObject(), "Tests", sizeof(TstCommand));
    return meta;
  }
};
}  // namespace

ZEMImplementClass(TstDocument, Component, ZEMDocument, "Tests");
ZEMImplementClass(TstEditor, Component, ZEMFrmEditor, "Tests");
ZEMImplementClass(TstCommand, Component, ZEMCommand, "Tests");
ZEMImplementClass(TstStateCommand, Component, TstStateBase, "Tests");

HRESULT TstDocument::SaveAs(const ZEMUnicodeString& name, const ZEMUnicodeString& format, int mode) {
  // Recorded before the result is looked at, so a save that is made to fail is listed too.
  savedNames.push_back(name.ToUTF8());
  if (FAILED(saveResult)) return saveResult;
  return ZEMDocument::SaveAs(name, format, mode);
}

void TstEditor::EditorActivate() {
  if (log) log->push_back("activate " + GetName().str());
  SetCurrentEditor(this);
}

TstCommand::TstCommand(ZEMCommand* father, int startMode, const char* name)
    : ZEMCommand(father, ZEMString(name), startMode) {}

void TstCommand::SetModes(unsigned char flags) {
  ZEMHandle<ZEMIInteractiveCommand> modes(static_cast<ZEMCommand*>(this));
  ASSERT_TRUE(modes) << "every command answers ZEMIInteractiveCommand";
  modes->SetModes(flags);
}

// The callback captures this, so the log must not move while subscribed. Both vectors grow
// together: senders[i] belongs to events[i].
void EventLog::Listen(ZEMEventSubscriber* publisher, const char* eventName) {
  AddCallback(publisher, eventName, [this](const char* name, void* sender, ZEMNotification*, void*, int) {
    events.emplace_back(name ? name : "");
    senders.push_back(sender);
  });
}

void EventLog::Listen(ZEMCallbackManager* manager, const char* eventName) {
  AddCallback(manager, eventName, [this](const char* name, void* sender, ZEMNotification*, void*, int) {
    events.emplace_back(name ? name : "");
    senders.push_back(sender);
  });
}

int EventLog::Count(const std::string& event) const {
  int n = 0;
  for (const std::string& e : events) n += e == event;
  return n;
}

EditorTest::EditorTest()
    : _layout(new ZEMFrmLayout()), _envelope(new ZEMApplicationFrame(nullptr, ZEMString("Test"))) {
  ZEMEdtTestReset();
}

EditorTest::~EditorTest() {
  // No editor may be current while they are closed below.
  if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->SetEditor(nullptr);
  for (ZEMWeakRef<ZEMFrmEditor>& editor : _editors)
    if (editor.Get() && !editor->IsDestroyed()) editor->Close();
  ZEMEventLoop::Get().RunUntilIdle(50);
  // One at a time: the end of one may wake up or end another.
  for (int guard = 0; guard < 1000 && !Global()->GetCommands().empty(); ++guard)
    ZEMCommandDeletion(Global()->GetCommands().back());
  // Children are numbered from 1, so the count itself is the index of the last one. The guard ends
  // the loop if a deletion removes nothing.
  for (int guard = 0; guard < 1000 && Global()->GetChildCount() > 0; ++guard)
    ZEMCommandDeletion(Global()->GetChild(Global()->GetChildCount()));
  ZEMEventLoop::Get().RunUntilIdle(50);
  ZEMCommandSelector::SetDefaultCommandSelectorInstance(nullptr);
  _documents.clear();
  _envelope->Release();
  ZEMCommandDeletion(_layout);
  // Cleared before the global header list is deleted, so that it cannot go on pointing into it.
  ZEMCommandHeaderList::SetCurrentList(nullptr);
  delete ZEMFrmHeaderList;
  ZEMCommandHeader::LastCommandName = ZEMString("");
  ZEMCommandHeader::LastCommandArgument = ZEMString("");
}

ZEMFrmEditor* EditorTest::NewEditor(ZEMFrmEditor* parent) {
  auto document = ZEMHandle<TstDocument>::Take(new TstDocument());
  auto* editor = new ZEMFrmEditor(document.get(), parent);
  _documents.push_back(document);
  _editors.emplace_back(editor);
  return editor;
}

TstEditor* EditorTest::NewTstEditor(ZEMFrmEditor* parent) {
  auto document = ZEMHandle<TstDocument>::Take(new TstDocument());
  auto* editor = new TstEditor(document.get(), parent);
  _documents.push_back(document);
  _editors.emplace_back(editor);
  return editor;
}

// Answers null for a null editor and for one whose document this fixture did not create.
TstDocument* EditorTest::DocumentOf(ZEMFrmEditor* editor) const {
  for (const ZEMHandle<TstDocument>& document : _documents)
    if (editor && editor->GetDocument() == document.get()) return document.get();
  return nullptr;
}

ZEMCommandHeader* EditorTest::Declare(const char* identifier, const char* className) {
  return new ZEMCommandHeader(ZEMString(identifier), ZEMString(kEdtModule), ZEMString(className), nullptr, 1);
}

// Searches direct children only, from index 1, and returns the first match; a null command gives
// null.
ZEMCommand* EditorTest::Child(ZEMCommand* command, const char* name) {
  for (int i = 1; command && i <= command->GetChildCount(); ++i)
    if (command->GetChild(i)->GetName() == name) return command->GetChild(i);
  return nullptr;
}
