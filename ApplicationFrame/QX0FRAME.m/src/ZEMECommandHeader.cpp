/*
 * Puts the ZEMICmdHeader interface on a ZEMCommandHeader, turning plain and wide characters into
 * the header's own string types and back. The constructor finds the header once; without one the
 * calls fail with E_FAIL, except SetIconName, which does nothing and succeeds. The argument object
 * is the other state kept here, and the extension holds a reference on it for as long as it is
 * set.
 */
#include "ZEMECommandHeader.h"

#include <utility>

#include "ZEMAfrTraceChannels.h"
#include "ZEMAfrWideText.h"
#include "ZEMCommandHeader.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMUnicodeString.h"

ZEMImplementExtension(ZEMECommandHeader, DataExtension, ZEMExtension, ZEMCommandHeader, "ApplicationFrame");
ZEMImplementTIE(ZEMICmdHeader, ZEMCommandHeader, ZEMECommandHeader);

namespace {
const ZEMTrace& MoreFrame() {
  static const ZEMTrace trace("MOREFRAME");
  return trace;
}

// A truth value as handed out.
HRESULT Flag(unsigned char* out, int value) {
  // The null check for the flag getters sits here, which is why they may pass a null pointer on.
  if (!out) return E_FAIL;
  *out = value ? 1 : 0;
  return S_OK;
}

// A copy handed out: the caller's pointer is left as it was on failure.
template <class T>
HRESULT HandOut(T** out, T* copy) {
  if (!copy) return E_FAIL;
  *out = copy;
  return S_OK;
}
}  // namespace

ZEMECommandHeader::ZEMECommandHeader(ZEMBaseUnknown* component) : ZEMExtension(component) {
  // A component of another kind leaves _header unset, and the calls then fail instead of working
  // on a wrong object.
  if (component && component->IsAKindOf(ZEMCommandHeader::ClassName()))
    _header = dynamic_cast<ZEMCommandHeader*>(component);
  ZEMMetaClass::DeclareTie(ZEMICmdHeader::ClassName(), ZEMICmdHeader::ClassId(), MetaObject(),
                           ZEMMetaClass::UnknownTie, "ApplicationFrame");
}

ZEMECommandHeader::~ZEMECommandHeader() {
  MoreFrame().Trace("~ZEMECommandHeader() for %p\n", ZEMAfrTracedAddress(this));
  // The member is emptied before the release, so code run by that release finds no argument left
  // here.
  if (IUnknown* held = std::exchange(_argument, nullptr)) held->Release();
  // Not released, because the constructor took no reference on the header.
  _header = nullptr;
}

HRESULT ZEMECommandHeader::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMICmdHeader>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

HRESULT ZEMECommandHeader::GetID(char** id) {
  if (!id || !_header) return E_FAIL;
  const ZEMString& identifier = _header->GetID();
  // A null identifier is a failure and not an empty text; the caller's pointer stays untouched.
  return HandOut(id, identifier.IsNull() ? nullptr : ZEMAfrNewText(identifier.view()));
}

HRESULT ZEMECommandHeader::SetCharArgument(const char* argument) {
  if (!_header) return E_FAIL;
  // Null is passed on as the empty text.
  _header->SetCharArgument(ZEMString(argument ? argument : ""));
  return S_OK;
}

HRESULT ZEMECommandHeader::SetArgument(IUnknown* argument) {
  if (!_header) return E_FAIL;
  // The new one first: handing in the object already held keeps it alive.
  if (argument) argument->AddRef();
  // Null as the new argument just drops the old one.
  if (IUnknown* previous = std::exchange(_argument, argument)) previous->Release();
  // The header gets a bare void pointer that it cannot count, so the reference in _argument is
  // what keeps the object alive.
  _header->SetArgument(static_cast<void*>(argument));
  return S_OK;
}

HRESULT ZEMECommandHeader::GetCharArgument(char** argument) {
  if (!argument || !_header) return E_FAIL;
  *argument = nullptr;
  *argument = ZEMAfrNewText(_header->GetCharArgument().view());
  // The caller's pointer is null after a failure here, while the getters using HandOut leave it
  // alone.
  return *argument ? S_OK : E_FAIL;
}

HRESULT ZEMECommandHeader::GetArgument(IUnknown** argument) {
  if (!argument || !_header) return E_FAIL;
  *argument = nullptr;
  // Answers only for an argument set through this interface; the header's own is an untyped
  // pointer that could not be handed out as IUnknown.
  if (!_argument) return E_FAIL;
  // This reference belongs to the caller, who has to release it.
  _argument->AddRef();
  *argument = _argument;
  return S_OK;
}

HRESULT ZEMECommandHeader::Reserved(void*) { return E_FAIL; }

HRESULT ZEMECommandHeader::SetAvailable(unsigned char available) {
  if (!_header) return E_FAIL;
  // Only the exact value 1 makes the header available; 2 or 255 makes it unavailable.
  // SetRepeatability and SetVisibility take any nonzero value as true.
  if (available == 1)
    _header->BecomeAvailable();
  else
    _header->BecomeUnavailable();
  return S_OK;
}

HRESULT ZEMECommandHeader::IsAvailable(unsigned char* available) {
  if (!_header) return E_FAIL;
  // With a null pointer the header is not asked at all, and Flag returns E_FAIL.
  return Flag(available, available ? _header->IsAvailable() : 0);
}

HRESULT ZEMECommandHeader::SetRepeatability(unsigned char repeatable) {
  if (!_header) return E_FAIL;
  // Any nonzero value is brought down to 1 before the header sees it.
  _header->SetRepeatability(repeatable ? 1 : 0);
  return S_OK;
}

HRESULT ZEMECommandHeader::GetRepeatability(unsigned char* repeatable) {
  if (!_header) return E_FAIL;
  return Flag(repeatable, repeatable ? _header->GetRepeatability() : 0);
}

HRESULT ZEMECommandHeader::SetVisibility(unsigned char visible) {
  if (!_header) return E_FAIL;
  _header->SetVisibility(visible ? 1 : 0);
  return S_OK;
}

HRESULT ZEMECommandHeader::GetVisibility(unsigned char* visible) {
  if (!_header) return E_FAIL;
  return Flag(visible, visible ? _header->GetVisibility() : 0);
}

HRESULT ZEMECommandHeader::SetIconName(const char* name, int kind) {
  // A null name reaches the header as the empty text.
  if (_header) _header->SetIconName(ZEMString(name ? name : ""), kind);
  return S_OK;
}

HRESULT ZEMECommandHeader::GetIconName(char** name, int kind) {
  if (!name || !_header) return E_FAIL;
  return HandOut(name, ZEMAfrNewText(_header->GetIconName(kind).view()));
}

HRESULT ZEMECommandHeader::SetAccelerator(const wchar_t* accelerator) {
  ZEMUnicodeString text;
  // The text is converted before the header is touched, so a failed conversion leaves the old
  // accelerator in place. A null accelerator is left to ZEMAfrFromWide to judge.
  if (!_header || !ZEMAfrFromWide(accelerator, text)) return E_FAIL;
  _header->SetAccelerator(text);
  return S_OK;
}

HRESULT ZEMECommandHeader::GetAccelerator(wchar_t** accelerator) {
  if (!accelerator || !_header) return E_FAIL;
  return HandOut(accelerator, ZEMAfrNewWide(_header->GetAccelerator()));
}

HRESULT ZEMECommandHeader::SetTitle(const wchar_t* title) {
  ZEMUnicodeString text;
  // Null is refused outright here, unlike in SetAccelerator.
  if (!title || !_header || !ZEMAfrFromWide(title, text)) return E_FAIL;
  _header->SetTitle(text);
  return S_OK;
}

HRESULT ZEMECommandHeader::GetTitle(wchar_t** title) {
  if (!title || !_header) return E_FAIL;
  // When no wide text could be made, HandOut fails and leaves the caller's pointer as it was.
  return HandOut(title, ZEMAfrNewWide(_header->GetTitle()));
}
