#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMResult.h"
#include "ZEMSystemExport.h"

// Components that platform libraries offer by class name (services such as
// the document modeler's session services), made on request.
using ZEMComponentCreator = ZEMBaseUnknown* (*)();

// Registers the creator of the component class name (at library load).
// Answers 0, or -1 for a null or empty name, a null creator, or a name
// already registered (the first registration stays).
ExportedByZEMSystem int ZEMRegisterComponentClass(const char* className, ZEMComponentCreator create);

// Makes a component of class className and answers its interface iid in
// *out (one reference for the caller): S_OK, E_POINTER when out is null,
// E_FAIL for an unknown class, E_NOINTERFACE when the component does not
// answer iid (it is released then). *out is null on failure.
ExportedByZEMSystem HRESULT ZEMInstantiateComponent(const char* className, const IID& iid, void** out);
