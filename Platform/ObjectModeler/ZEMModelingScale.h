#pragma once
#include "ZEMObjectModelerExport.h"

// The modelling scale of the session, as the environment variable
// ZEM_MODELING_SCALE gives it ("small" or "large"; anything else, or none,
// is the standard scale). Read at each call.
class ExportedByZEMObjectModeler ZEMModelingScale {
public:
  enum Scale : int { Standard = 0, Small = 1, Large = 2 };
  static Scale GetSessionScale();
};
