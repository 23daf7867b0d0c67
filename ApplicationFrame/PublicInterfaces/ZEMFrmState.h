#pragma once

// A header's own availability: 0 unavailable, 1 available.
using ZEMFrmState = int;
