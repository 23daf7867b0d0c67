#include "SelectionTestSupport.h"

#include "ZEMCommand.h"

ZEMImplementClass(TstObject, Component, ZEMBaseUnknown, "Tests");
ZEMImplementClass(TstBRep, Component, TstObject, "Tests");
ZEMImplementClass(TstAlias, Component, ZEMBaseUnknown, "Tests");

HRESULT TstBRep::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIBRepAccess>(this, iid, out)) return S_OK;
  return TstObject::QueryInterface(iid, out);
}

Path MakePath(std::initializer_list<ZEMBaseUnknown*> objects) {
  Path path = Path::Take(new ZEMPathElement());
  for (ZEMBaseUnknown* object : objects) path->AddChildElement(object);
  return path;
}

std::string NameOf(ZEMBaseUnknown* element) {
  if (!element) return "<null>";
  if (auto* path = dynamic_cast<ZEMPathElement*>(element)) {
    std::string text;
    for (int i = 0; i < path->GetSize(); ++i) text += (i ? "/" : "") + NameOf((*path)[i]);
    return text;
  }
  if (auto* object = dynamic_cast<TstObject*>(element)) return object->name;
  return element->IsA();
}

std::vector<std::string> Names(const ZEMListPtrZEMBaseUnknown& list) {
  std::vector<std::string> names;
  for (ZEMBaseUnknown* element : list) names.push_back(NameOf(element));
  return names;
}

void ChangeLog::Listen(ZEMCallbackManager* manager) {
  AddCallback(manager, ZEMCSOChangeNotification::ClassName(),
              [this](const char*, void* sender, ZEMNotification* notification, void*, int) {
                auto* change = dynamic_cast<ZEMCSOChangeNotification*>(notification);
                std::string line;
                if (change) {
                  for (ZEMBaseUnknown* e : change->_AddedElements) line += (line.empty() ? "+" : " +") + NameOf(e);
                  for (ZEMBaseUnknown* e : change->_RemovedElements) line += (line.empty() ? "-" : " -") + NameOf(e);
                }
                changes.push_back(line);
                senders.push_back(sender);
              });
}

SelectionTest::SelectionTest()
    : _letter(new l_ZEMApplicationFrame()),
      _envelope(new ZEMApplicationFrame()),
      _application(new ZEMInteractiveApplication()) {}

SelectionTest::~SelectionTest() {
  _selections.clear();
  if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->SetEditor(nullptr);
  for (ZEMWeakRef<ZEMFrmEditor>& editor : _editors)
    if (editor.Get()) ZEMCommandDeletion(editor.Get());
  ZEMEventLoop::Get().RunUntilIdle();
  if (_main.Get()) ZEMCommandDeletion(_main.Get());
  ZEMEventLoop::Get().RunUntilIdle();
  ZEMAfrMainWindowClosing = 0;
  ZEMCommandHeaderList::SetCurrentList(nullptr);
  delete ZEMFrmHeaderList;
  ZEMEventLoop::Get().RunUntilIdle();
  if (_application.Get()) ZEMCommandDeletion(_application.Get());
  ZEMEventLoop::Get().RunUntilIdle();
  _documents.clear();
  _envelope->Release();
  _letter->Release();
}

ZEMApplicationDocument* SelectionTest::Main() {
  if (!_main.Get()) {
    _main = new ZEMApplicationDocument(_application.Get(), _letter);
    _layout = new ZEMFrmLayout(_main->GetViewerFrame());
  }
  return _main.Get();
}

ZEMFrmEditor* SelectionTest::NewEditor(const char* name) {
  Layout();
  auto* editor = new ZEMFrmEditor();
  editor->SetName(ZEMString(name));
  _editors.emplace_back(editor);
  return editor;
}

ZEMFrmEditor* SelectionTest::NewDocumentEditor(const char* name) {
  Layout();
  auto document = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
  auto* editor = new ZEMFrmEditor(document.get(), nullptr);
  editor->SetName(ZEMString(name));
  _documents.push_back(document);
  _editors.emplace_back(editor);
  return editor;
}

ZEMFrmEditor* SelectionTest::Current() {
  if (!_current) {
    _current = NewEditor("Current");
    MakeCurrent(_current);
  }
  return _current;
}

ZEMCSO* SelectionTest::NewSelection() {
  Current();
  auto highlight = ZEMHandle<ZEMHSO>::Take(new ZEMHSO());
  auto selection = ZEMHandle<ZEMCSO>::Take(new ZEMCSO(highlight.get()));
  _selections.push_back(selection);
  return selection.get();
}

SelectionPathsTest::SelectionPathsTest() {
  for (const char* name : {"p", "q", "r"}) objects.push_back(ZEMHandle<TstObject>::Take(new TstObject(name)));
  p = MakePath({objects[0].get()});
  q = MakePath({objects[1].get()});
  r = MakePath({objects[2].get()});
}
