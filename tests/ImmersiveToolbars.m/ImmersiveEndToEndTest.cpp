#include "ImmersiveTestSupport.h"
