#include "ZEMLayerHeader.h"
