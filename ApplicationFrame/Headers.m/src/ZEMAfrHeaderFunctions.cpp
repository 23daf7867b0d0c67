/*
 * Works on command headers through their identifiers and answers with an HRESULT: one function
 * makes a header through a factory class named after the identifier, the others look a header up
 * or start its command.
 */
#include "ZEMAfrHeaderFunctions.h"

#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMIAfrCommandHeaderFactory.h"
#include "ZEMObject.h"

HRESULT ZEMAfrCreateCommandHeader(ZEMString identifier) {
  if (identifier.GetLengthInChar() < 10) return E_NOTIMPL;
  // The first six characters name the factory class: "ZEMPrtNewHdr" asks for "ZEMPrtHdrFactory".
  // With no such factory the answer stays E_NOTIMPL.
  const ZEMString typeName = identifier.SubString(0, 6) + "HdrFactory";
  auto* object = new ZEMObject(typeName.ConvertToChar());
  HRESULT result = E_NOTIMPL;
  void* out = nullptr;
  if (SUCCEEDED(object->QueryInterface(IID_ZEMIAfrCommandHeaderFactory, &out)) && out) {
    auto* factory = static_cast<ZEMIAfrCommandHeaderFactory*>(out);
    result = factory->CreateHeader(identifier);
    // The factory's reference goes before the object that supplied it, and the result outlives
    // both.
    factory->Release();
  }
  object->Release();
  return result;
}

HRESULT ZEMAfrGetCommandHeader(ZEMString identifier, ZEMCommandHeader*& header) {
  header = ZEMCommandHeader::GetHeaderFromList(identifier, 0);
  return header ? S_OK : E_FAIL;
}

HRESULT ZEMAfrSetCommandHeaderIconName(const ZEMString& identifier, const ZEMString& iconName) {
  ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(identifier, 0);
  if (!header) return E_FAIL;
  header->SetIconName(iconName, 0);
  return S_OK;
}

HRESULT ZEMAfrSetCommandHeaderTitle(ZEMString identifier, ZEMUnicodeString title) {
  ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(identifier, 0);
  if (!header) return E_FAIL;
  header->SetTitle(title);
  return S_OK;
}

HRESULT ZEMAfrStartCommand(ZEMString identifier, ZEMCommand*& command) {
  command = ZEMCommandHeader::StartCommand(identifier);
  return command ? S_OK : E_FAIL;
}
