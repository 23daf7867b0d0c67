#include "ZEMActiveObjectVisuController.h"

#include "ZEMFrmEditor.h"

ZEMImplementClass(ZEMActiveObjectVisuController, Component, ZEMEventSubscriber, "ApplicationFrame");

ZEMActiveObjectVisuController::ZEMActiveObjectVisuController(ZEMFrmEditor* editor) : _editor(editor) {}

ZEMActiveObjectVisuController::~ZEMActiveObjectVisuController() = default;
