/*
 * Gives the default answers of an undo record: the four hooks succeed without acting, and there is
 * no redo object until a subclass supplies one.
 */
#include "ZEMCommandGlobalUndo.h"

ZEMImplementClass(ZEMCommandGlobalUndo, Component, ZEMBaseUnknown, "Command");

ZEMCommandGlobalUndo::ZEMCommandGlobalUndo() = default;
ZEMCommandGlobalUndo::~ZEMCommandGlobalUndo() = default;

HRESULT ZEMCommandGlobalUndo::BeforeUndo() { return S_OK; }
HRESULT ZEMCommandGlobalUndo::AfterUndo() { return S_OK; }
HRESULT ZEMCommandGlobalUndo::BeforeRedo() { return S_OK; }
HRESULT ZEMCommandGlobalUndo::AfterRedo() { return S_OK; }
ZEMBaseUnknown* ZEMCommandGlobalUndo::GetRedoObject() { return nullptr; }
