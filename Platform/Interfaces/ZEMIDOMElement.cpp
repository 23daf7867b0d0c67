/*
 * Keeps a tree in which each parent owns one reference on each child, while the child's link back
 * is a bare pointer. Appending, removing and destruction therefore change the child list, the link
 * and the count together.
 */
#include "ZEMIDOMElement.h"

#include <algorithm>

ZEMImplementClass(ZEMIDOMElement, Component, ZEMBaseUnknown, Interfaces);

ZEMIDOMElement::ZEMIDOMElement(std::string tag) : _tag(std::move(tag)) {}

ZEMIDOMElement::~ZEMIDOMElement() {
  for (ZEMIDOMElement* child : _children) {
    // A child that someone else still holds outlives this element, so its link is cleared before
    // the reference goes; otherwise it would point at freed memory.
    child->_parent = nullptr;
    child->Release();
  }
}

HRESULT ZEMIDOMElement::SetAttribute(const ZEMUnicodeString& name, const ZEMUnicodeString& value) {
  std::string key = name.ToUTF8();
  if (key.empty()) return E_INVALIDARG;
  std::string text = value.ToUTF8();
  for (auto& attribute : _attributes)
    if (attribute.first == key) {
      attribute.second = std::move(text);
      return S_OK;
    }
  _attributes.emplace_back(std::move(key), std::move(text));
  return S_OK;
}

HRESULT ZEMIDOMElement::GetAttribute(int index, ZEMUnicodeString& name, ZEMUnicodeString& value) const {
  if (index < 0 || index >= GetAttributeCount()) return E_INVALIDARG;
  const auto& attribute = _attributes[static_cast<std::size_t>(index)];
  name = ZEMUnicodeString::FromUTF8(attribute.first);
  value = ZEMUnicodeString::FromUTF8(attribute.second);
  return S_OK;
}

HRESULT ZEMIDOMElement::AppendChild(ZEMIDOMElement* child) {
  if (!child) return E_INVALIDARG;
  // The walk starts at this element and climbs to the root, so no element can end up inside
  // itself.
  for (const ZEMIDOMElement* at = this; at; at = at->_parent)
    if (at == child) return E_INVALIDARG;
  // The new reference is taken first because RemoveChild drops the old parent's, which may be the
  // last one.
  child->AddRef();
  if (child->_parent) child->_parent->RemoveChild(child);
  child->_parent = this;
  _children.push_back(child);
  return S_OK;
}

HRESULT ZEMIDOMElement::RemoveChild(ZEMIDOMElement* child) {
  auto it = std::find(_children.begin(), _children.end(), child);
  if (!child || it == _children.end()) return E_INVALIDARG;
  _children.erase(it);
  child->_parent = nullptr;
  child->Release();
  return S_OK;
}

ZEMIDOMElement* ZEMIDOMElement::GetChild(int index) const {
  return index >= 0 && index < GetChildCount() ? _children[static_cast<std::size_t>(index)] : nullptr;
}

std::vector<ZEMIDOMElement_var> ZEMIDOMElement::GetChildNodes() const {
  return std::vector<ZEMIDOMElement_var>(_children.begin(), _children.end());
}
