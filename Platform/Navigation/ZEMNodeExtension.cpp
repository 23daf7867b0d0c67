/*
 * Gives a tree node its default behaviour. The father, tree, instance and chosen state are asked
 * of the node object that GetNode finds at each call, so nothing about them is cached here. Only
 * the mark is stored in the extension itself. The remaining hooks do nothing and report success,
 * so an override replaces one without having to call the base.
 */
#include "ZEMNodeExtension.h"

#include "ZEMNavigNode.h"

ZEMImplementClass(ZEMNodeExtension, DataExtension, ZEMExtension, "Navigation");

ZEMNodeExtension::ZEMNodeExtension() = default;

ZEMNodeExtension::~ZEMNodeExtension() = default;

HRESULT ZEMNodeExtension::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMINavigElement, ZEMINavigModify>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

// Null when there is no component or it is not a ZEMNavigNode; the methods below test for this.
ZEMNavigNode* ZEMNodeExtension::GetNode() const { return dynamic_cast<ZEMNavigNode*>(GetComponent()); }

HRESULT ZEMNodeExtension::ProcessAfterSelect() { return S_OK; }
HRESULT ZEMNodeExtension::ProcessAfterExtSelect() { return S_OK; }
HRESULT ZEMNodeExtension::ProcessAfterAction(int) { return S_OK; }
HRESULT ZEMNodeExtension::ProcessAfterExpand() { return S_OK; }
HRESULT ZEMNodeExtension::ProcessAfterMethod() { return S_OK; }

ZEMINavigElement* ZEMNodeExtension::GetFatherContainer() {
  ZEMNavigNode* node = GetNode();
  ZEMNavigNode* father = node ? node->GetFather() : nullptr;
  void* out = nullptr;
  // A successful query adds a reference, which is given back at once: the caller gets a borrowed
  // pointer and must not release it.
  if (!father || father->QueryInterface(ZEMINavigElement::ClassId(), &out) != S_OK) return nullptr;
  auto* element = static_cast<ZEMINavigElement*>(out);
  element->Release();  // the father lives as long as this node
  return element;
}

HRESULT ZEMNodeExtension::Update() { return S_OK; }

ZEMNavigTree* ZEMNodeExtension::GetController() {
  ZEMNavigNode* node = GetNode();
  return node ? node->GetTree() : nullptr;
}

ZEMNavigInstance* ZEMNodeExtension::GetAssociatedInstance() {
  ZEMNavigNode* node = GetNode();
  return node ? node->GetInstance() : nullptr;
}

HRESULT ZEMNodeExtension::Remove() { return S_OK; }

HRESULT ZEMNodeExtension::SetMarked(int marked) {
  _marked = marked;
  return S_OK;
}

HRESULT ZEMNodeExtension::UpdateElem(ZEMNavigInstance*) { return S_OK; }
HRESULT ZEMNodeExtension::ModifyShortHelp(const ZEMUnicodeString&) { return S_OK; }

// Without a node this fails, while IsSelected answers 0, just as for a node that is not chosen.
HRESULT ZEMNodeExtension::Select(int selected) {
  ZEMNavigNode* node = GetNode();
  return node ? node->SetChosen(selected) : E_FAIL;
}

int ZEMNodeExtension::IsSelected() {
  ZEMNavigNode* node = GetNode();
  return node ? node->GetChosen() : 0;
}
