#include "ZEMISO.h"

#include "ZEMFrmEditor.h"

ZEMImplementClass(ZEMISO, Component, ZEMXSO, "ApplicationFrame");

ZEMISO::ZEMISO(ZEMFrmEditor* editor, int displayType) : _editor(editor), _displayType(displayType) {}

ZEMISO::~ZEMISO() = default;

void ZEMISO::Clean() { Empty(0); }
