/*
 * An extension that gives ZEMCommand the ZEMICmdArg interface and keeps one text argument for it,
 * stored by SetArgument and handed out as new text by GetArgument.
 */
#include "ZEMECmdArg.h"

#include "ZEMAfrTraceChannels.h"
#include "ZEMAfrWideText.h"
#include "ZEMCommand.h"
#include "ZEMInterfaceDictionary.h"

ZEMImplementExtension(ZEMECmdArg, DataExtension, ZEMExtension, ZEMCommand, "ApplicationFrame");
ZEMImplementTIE(ZEMICmdArg, ZEMCommand, ZEMECmdArg);

ZEMECmdArg::ZEMECmdArg(ZEMBaseUnknown* component) : ZEMExtension(component) {
  ZEMMetaClass::DeclareTie(ZEMICmdArg::ClassName(), ZEMICmdArg::ClassId(), MetaObject(), ZEMMetaClass::UnknownTie,
                           "ApplicationFrame");
  ZEMAfrParserTrace().Trace("ZEMECmdArg::ZEMECmdArg() %p\n", ZEMAfrTracedAddress(this));
}

ZEMECmdArg::~ZEMECmdArg() { ZEMAfrParserTrace().Trace("ZEMECmdArg::~ZEMECmdArg() %p\n", ZEMAfrTracedAddress(this)); }

HRESULT ZEMECmdArg::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMICmdArg>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

HRESULT ZEMECmdArg::GetArgument(char** argument) {
  if (!argument) return E_FAIL;
  *argument = ZEMAfrNewText(_argument.view());
  // When no text could be made, the caller's pointer has already been overwritten with null.
  return *argument ? S_OK : E_FAIL;
}

HRESULT ZEMECmdArg::SetArgument(const char* argument) {
  // A null argument is stored as the empty text, so it clears the earlier one and still succeeds.
  _argument = ZEMString(argument ? argument : "");
  return S_OK;
}
