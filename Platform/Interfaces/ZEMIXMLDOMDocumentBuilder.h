#pragma once
#include <map>
#include <string>
#include <string_view>

#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMIDOMDocument.h"
#include "ZEMIID.h"
#include "ZEMInterfacesExport.h"
#include "ZEMResult.h"

// The class of our own DOM tree builder, the only one there is.
extern ExportedByZEMInterfaces const IID CLSID_ZEMDOMTreeBuilder;

// Makes DOM documents and writes them as XML: the declaration
// `<?xml version="1.0" encoding="UTF-8"?>`, one element a line, indented by
// depth (options "ZEMIndentation", a count, default 0, and
// "ZEMIndentationCharacter", default " "), an element without children
// closed at once (`<A b="c"/>`). Attribute values are escaped (& < > " '
// and tab, line feed, carriage return as character references); a byte
// sequence that is not UTF-8, a control character and U+FFFE or U+FFFF
// become U+FFFD, so that what is written always parses.
class ExportedByZEMInterfaces ZEMIXMLDOMDocumentBuilder : public ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  using Options = std::map<std::string, std::string>;

  ZEMIXMLDOMDocumentBuilder();
  ~ZEMIXMLDOMDocumentBuilder() override;

  // A new empty document; E_FAIL while made to fail.
  HRESULT CreateDocument(ZEMIDOMDocument_var& document);
  // The text of the document; E_FAIL for a document without top element.
  HRESULT Serialize(const ZEMIDOMDocument* document, const Options& options, std::string& text) const;
  // The text written to path whole or not at all (ZEMAtomicWriteFile, mode
  // 0600); E_FAIL when it cannot be, or while writing is made to fail.
  HRESULT WriteToFile(const ZEMIDOMDocument* document, std::string_view path, const Options& options) const;

  // Test seam, bits of what fails until cleared: 1 making a builder, 2
  // making a document, 4 writing.
  static void SetFailures(int bits);
  static int GetFailures();
};

using ZEMIXMLDOMDocumentBuilder_var = ZEMHandle<ZEMIXMLDOMDocumentBuilder>;

// A builder of that class: S_OK, or E_FAIL (builder null) for another class
// or while making one is made to fail.
ExportedByZEMInterfaces HRESULT CreateZEMIXMLDOMDocumentBuilder(const IID& builderClass,
                                                                ZEMIXMLDOMDocumentBuilder_var& builder);
