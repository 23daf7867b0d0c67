#pragma once
#include <string>
#include <utility>
#include <vector>

#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMInterfacesExport.h"
#include "ZEMResult.h"
#include "ZEMUnicodeString.h"

// An element of a DOM document (ZEMIDOMDocument): a tag name, attributes in
// the order they were first set, child elements in order. Texts are kept as
// UTF-8; a child holds one reference of its parent's, the parent none of
// its child's parent link.
class ExportedByZEMInterfaces ZEMIDOMElement : public ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  ~ZEMIDOMElement() override;

  ZEMUnicodeString GetTagName() const { return ZEMUnicodeString::FromUTF8(_tag); }
  const std::string& GetTagNameUTF8() const { return _tag; }

  // A name set again takes the new value in its place.
  HRESULT SetAttribute(const ZEMUnicodeString& name, const ZEMUnicodeString& value);
  int GetAttributeCount() const { return static_cast<int>(_attributes.size()); }
  // 0-based; E_INVALIDARG outside.
  HRESULT GetAttribute(int index, ZEMUnicodeString& name, ZEMUnicodeString& value) const;
  const std::vector<std::pair<std::string, std::string>>& GetAttributesUTF8() const { return _attributes; }

  // Appends child as the last child; a child of another element (or of
  // this one) is taken out of it first. E_INVALIDARG for null, this
  // element or one of its ancestors.
  HRESULT AppendChild(ZEMIDOMElement* child);
  // E_INVALIDARG when child is not a child of this element.
  HRESULT RemoveChild(ZEMIDOMElement* child);
  ZEMIDOMElement* GetParentNode() const { return _parent; }
  int GetChildCount() const { return static_cast<int>(_children.size()); }
  // 0-based; null outside.
  ZEMIDOMElement* GetChild(int index) const;
  // The children as they are now, each held.
  std::vector<ZEMHandle<ZEMIDOMElement>> GetChildNodes() const;

private:
  friend class ZEMIDOMDocument;
  explicit ZEMIDOMElement(std::string tag);

  std::string _tag;
  std::vector<std::pair<std::string, std::string>> _attributes;
  std::vector<ZEMIDOMElement*> _children;
  ZEMIDOMElement* _parent = nullptr;
};

using ZEMIDOMElement_var = ZEMHandle<ZEMIDOMElement>;
