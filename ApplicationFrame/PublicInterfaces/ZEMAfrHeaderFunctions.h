#pragma once
// Headers reached by identifier from modules that know no header class. All
// work on the current header list and answer result codes; nothing here is
// shown to the user.
#include "ZEMApplicationFrameExport.h"
#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

class ZEMCommand;
class ZEMCommandHeader;

// Has the header of identifier declared by the factory of its prefix: the
// ZEMIAfrCommandHeaderFactory of the late type named by the identifier's
// first 6 characters followed by "HdrFactory". The factory's result, or
// E_NOTIMPL for an identifier shorter than 10 characters or when no factory
// answers. Only factories already registered are found: nothing is loaded
// for the name.
ExportedByZEMApplicationFrame HRESULT ZEMAfrCreateCommandHeader(ZEMString identifier);

// 0 and the header (no reference added), else E_FAIL and null. Never loads
// workbenches.
ExportedByZEMApplicationFrame HRESULT ZEMAfrGetCommandHeader(ZEMString identifier, ZEMCommandHeader*& header);

// 0 after setting the normal icon name, E_FAIL without such a header.
ExportedByZEMApplicationFrame HRESULT ZEMAfrSetCommandHeaderIconName(const ZEMString& identifier,
                                                                     const ZEMString& iconName);

// 0 after setting the title, E_FAIL without such a header.
ExportedByZEMApplicationFrame HRESULT ZEMAfrSetCommandHeaderTitle(ZEMString identifier, ZEMUnicodeString title);

// ZEMCommandHeader::StartCommand(identifier): 0 and the command started,
// else E_FAIL and null (refused, or not created).
ExportedByZEMApplicationFrame HRESULT ZEMAfrStartCommand(ZEMString identifier, ZEMCommand*& command);
