#include "ZEMLayerEditor.h"

#include "ZEMLayerHeader.h"
