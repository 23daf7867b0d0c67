#include "UIActivationTestSupport.h"

#include "ZEMCommand.h"
#include "ZEMCommandHeaderList.h"

HRESULT TstNode::QueryInterface(const IID& iid, void** out) {
  if (kind.site && ZEMAnswerInterfaces<ZEMInPlaceSite>(this, iid, out)) return S_OK;
  if (kind.vetoAnswer && iid == vetoIID && out) {
    *out = static_cast<ZEMIInPlaceSiteVeto*>(this);
    AddRef();
    return S_OK;
  }
  if (!kind.activable && iid == IID_ZEMIUIActivate) {
    if (out) *out = nullptr;
    return E_NOINTERFACE;
  }
  return ZEMTstUIActivable::QueryInterface(iid, out);
}

void TstNode::UIActivate(ZEMPathElement& path) {
  if (onUIActivate) onUIActivate();
  log->push_back(name + ".UIActivate(" + NameOf(path) + ")");
  if (!refuse) ZEMTstUIActivable::UIActivate(path);
}

void TstNode::UIDeactivate() { log->push_back(name + ".UIDeactivate"); }

void TstNode::ObjectEdition(unsigned char withUndo) {
  log->push_back(name + ".ObjectEdition(" + std::to_string(withUndo) + ")");
  ZEMTstUIActivable::ObjectEdition(withUndo);
}

int TstNode::CanInPlaceActivate() {
  log->push_back(name + ".CanInPlaceActivate");
  return kind.siteAnswer;
}

HRESULT TstNode::CanInPlaceActivate(ZEMPathElement*, ZEMFrmEditor*) {
  log->push_back(name + ".Veto");
  return *kind.vetoAnswer;
}

Path MakePath(std::initializer_list<ZEMBaseUnknown*> objects) {
  Path path = Path::Take(new ZEMPathElement());
  for (ZEMBaseUnknown* object : objects) path->AddChildElement(object);
  return path;
}

std::string NameOf(const ZEMPathElement& path) {
  std::string text;
  for (int i = 0; i < path.GetSize(); ++i) {
    auto* node = dynamic_cast<TstNode*>(path[i]);
    text += (i ? "/" : "") + (node ? node->name : dynamic_cast<ZEMDocument*>(path[i]) ? "doc" : "?");
  }
  return text;
}

UIActivationTest::UIActivationTest()
    : _letter(new l_ZEMApplicationFrame()),
      _envelope(new ZEMApplicationFrame()),
      _application(new ZEMInteractiveApplication()) {}

UIActivationTest::~UIActivationTest() {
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
  _nodes.clear();
  _documents.clear();
  _envelope->Release();
  _letter->Release();
}

ZEMApplicationDocument* UIActivationTest::Main() {
  if (!_main.Get()) {
    _main = new ZEMApplicationDocument(_application.Get(), _letter);
    _layout = new ZEMFrmLayout(_main->GetViewerFrame());
  }
  return _main.Get();
}

ZEMFrmEditor* UIActivationTest::NewDocumentEditor(const char* name) {
  Layout();
  auto document = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
  auto* editor = new ZEMFrmEditor(document.get(), nullptr);
  editor->SetName(ZEMString(name));
  _documents.push_back(document);
  _editors.emplace_back(editor);
  return editor;
}

TstNode* UIActivationTest::Node(const char* name, TstNode::Kind kind) {
  _nodes.push_back(ZEMHandle<TstNode>::Take(new TstNode(name, kind, &log)));
  return _nodes.back().get();
}
