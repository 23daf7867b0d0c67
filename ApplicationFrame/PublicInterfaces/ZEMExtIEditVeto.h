#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMIEditVeto.h"

// Default edit veto, from which modules derive theirs: editing is allowed
// only while the current workshop (the global one without) grants every
// availability (its status is the default 0xFFFFFFFC).
class ExportedByZEMApplicationFrame ZEMExtIEditVeto : public ZEMIEditVeto {
  ZEMDeclareClass;

public:
  ZEMExtIEditVeto();
  ~ZEMExtIEditVeto() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  // The path is not looked at; false without editing context or workshop.
  unsigned char CanEdit(ZEMPathElement* path) override;
};
