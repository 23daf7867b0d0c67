#include "ZEMUIActiveUndoManager.h"

#include "ZEMDiaNoEngine.h"
#include "ZEMFrmEditor.h"

ZEMImplementClass(ZEMUIActiveUndoManager, Component, ZEMBaseUnknown, "ApplicationFrame");

ZEMUIActiveUndoManager::ZEMUIActiveUndoManager(ZEMFrmEditor* editor, ZEMDiaNoEngine* engine)
    : _editor(editor), _engine(engine) {}

ZEMUIActiveUndoManager::~ZEMUIActiveUndoManager() = default;
