/*
 * Path objects record the calls made on them in one log shared by the test, so entries from
 * different nodes keep their relative order. A node's Kind decides which interfaces QueryInterface
 * hands out. The fixture holds the nodes until its frame has ended.
 */
#include "UIActivationTestSupport.h"


HRESULT TstNode::QueryInterface(const IID& iid, void** out) {
  if (kind.site && ZEMAnswerInterfaces<ZEMInPlaceSite>(this, iid, out)) return S_OK;
  // Tests that an answer is present, not its value: a node set to S_OK exposes the veto too.
  if (kind.vetoAnswer && iid == vetoIID && out) {
    *out = static_cast<ZEMIInPlaceSiteVeto*>(this);
    AddRef();
    return S_OK;
  }
  // Must come before the base call, since the node inherits ZEMIUIActivate whatever its Kind.
  if (!kind.activable && iid == IID_ZEMIUIActivate) {
    if (out) *out = nullptr;
    return E_NOINTERFACE;
  }
  return ZEMTstUIActivable::QueryInterface(iid, out);
}

void TstNode::UIActivate(ZEMPathElement& path) {
  // Runs before the entry is written, so whatever the hook logs precedes this activation.
  if (onUIActivate) onUIActivate();
  log->push_back(name + ".UIActivate(" + NameOf(path) + ")");
  // A refusal is still logged; only the base activation is skipped.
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
  // Needs vetoAnswer set, which QueryInterface checks before handing out this interface.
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
    // A document, a node "Host" and an unknown object give "doc/Host/?".
    text += (i ? "/" : "") + (node ? node->name : dynamic_cast<ZEMDocument*>(path[i]) ? "doc" : "?");
  }
  return text;
}

UIActivationTest::UIActivationTest() = default;

UIActivationTest::~UIActivationTest() {
  // Members are destroyed in reverse order, so without this call _nodes would go before _frame.
  _frame.End();
  _nodes.clear();
}

TstNode* UIActivationTest::Node(const char* name, TstNode::Kind kind) {
  _nodes.push_back(ZEMHandle<TstNode>::Take(new TstNode(name, kind, &log)));
  return _nodes.back().get();
}
