#include "ZEMUndoRedoEngine.h"

ZEMImplementClass(ZEMUndoRedoEngine, Component, ZEMBaseUnknown, "ApplicationFrame");

unsigned char ZEMUndoRedoEngine::_EmptyLocalTrans = 0;

ZEMUndoRedoEngine::ZEMUndoRedoEngine() = default;

ZEMUndoRedoEngine::~ZEMUndoRedoEngine() = default;

unsigned char ZEMUndoRedoEngine::IsActive() { return 0; }

int ZEMUndoRedoEngine::AddIUndoTransaction(ZEMIUndoTransaction*, int, ZEMDiaNoEngine*) { return 0; }

int ZEMUndoRedoEngine::RemoveIUndoTransaction(ZEMIUndoTransaction*) { return 0; }
