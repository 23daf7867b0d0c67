#include "ZEMDiaNoEngine.h"

#include "ZEMFrmEditor.h"

ZEMImplementClass(ZEMDiaNoEngine, Component, ZEMEventSubscriber, "ApplicationFrame");

ZEMDiaNoEngine::ZEMDiaNoEngine(ZEMFrmEditor* editor) : _editor(editor) {}

ZEMDiaNoEngine::~ZEMDiaNoEngine() = default;

void ZEMDiaNoEngine::End() {
  if (_ended) return;
  _ended = 1;
}
