#pragma once
#include "ZEMCommandHeader.h"
#include "l_ZEMCmdHeader.h"

// The editor checks grant no more than the declaration did: a header made
// with state 0 stays unavailable whatever the editor offers.
inline bool ZEMAfrDeclaredAvailable(ZEMCommandHeader* header) {
  l_ZEMCmdHeader* letter = header->GetCmdLetterObject();
  return !letter || letter->GetInitialState() != 0;
}
