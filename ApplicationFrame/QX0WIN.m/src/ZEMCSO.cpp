#include "ZEMCSO.h"

#include "ZEMDiaNoEngine.h"
#include "ZEMHSO.h"

ZEMImplementClass(ZEMCSO, Component, ZEMXSO, "ApplicationFrame");

ZEMCSO::ZEMCSO(ZEMHSO* highlight) : _highlight(highlight) {}

ZEMCSO::~ZEMCSO() = default;

void ZEMCSO::SetNoEngine(ZEMDiaNoEngine* engine) { _engine = engine; }
