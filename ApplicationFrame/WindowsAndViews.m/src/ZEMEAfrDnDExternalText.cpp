/*
 * Holds modifier states and a path for dragged external text, and refuses the text itself.
 * SetModifiers and SetPathElement store their arguments and answer S_OK, while the two text
 * methods answer E_FAIL without reading the string. Interface queries try ZEMIAfrDnDExternalText
 * before the ZEMExtension base.
 */
#include "ZEMEAfrDnDExternalText.h"

ZEMImplementClass(ZEMEAfrDnDExternalText, DataExtension, ZEMExtension, "ApplicationFrame");

ZEMEAfrDnDExternalText::ZEMEAfrDnDExternalText() = default;

// The copy takes the four stored values but starts its ZEMExtension base from null, not from
// other's.
ZEMEAfrDnDExternalText::ZEMEAfrDnDExternalText(const ZEMEAfrDnDExternalText& other)
    : ZEMBaseUnknown(),
      ZEMExtension(nullptr),
      ZEMIAfrDnDExternalText(),
      _shift(other._shift),
      _control(other._control),
      _alt(other._alt),
      _path(other._path) {}

ZEMEAfrDnDExternalText& ZEMEAfrDnDExternalText::operator=(const ZEMEAfrDnDExternalText& other) {
  _shift = other._shift;
  _control = other._control;
  _alt = other._alt;
  _path = other._path;
  return *this;
}

ZEMEAfrDnDExternalText::~ZEMEAfrDnDExternalText() = default;

HRESULT ZEMEAfrDnDExternalText::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIAfrDnDExternalText>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

HRESULT ZEMEAfrDnDExternalText::ExternalTextDraggedOver(const ZEMUnicodeString&) { return E_FAIL; }

HRESULT ZEMEAfrDnDExternalText::ExternalTextDropped(const ZEMUnicodeString&) { return E_FAIL; }

HRESULT ZEMEAfrDnDExternalText::SetModifiers(unsigned char& shift, unsigned char& control, unsigned char& alt) {
  _shift = shift;
  _control = control;
  _alt = alt;
  return S_OK;
}

HRESULT ZEMEAfrDnDExternalText::SetPathElement(ZEMPathElement& path) {
  _path = path;
  return S_OK;
}
