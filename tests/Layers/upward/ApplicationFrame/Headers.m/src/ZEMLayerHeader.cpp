#include "ZEMLayerHeader.h"

#include "ZEMLayerFlags.h"
#include "ZEMLayerEditor.h"
#include "ZEMLayerString.h"
#include <vector>
