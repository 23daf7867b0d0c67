#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMExtension.h"
#include "ZEMICommandSet.h"

// The default ZEMICommandSet, from which modules derive theirs: no topics and
// no set. Never made by itself.
class ExportedByZEMApplicationFrame ZEMECommandSet : public ZEMExtension, public ZEMICommandSet {
  ZEMDeclareClass;

public:
  using ZEMExtension::ZEMExtension;
  ~ZEMECommandSet() override;
  HRESULT QueryInterface(const IID& iid, void** out) override;

  // Empties topics.
  HRESULT EnumTopics(ZEMListValZEMString& topics) override;
  // E_FAIL for a null set; else *set becomes null.
  HRESULT GetCommandSet(ZEMString const& topic, ZEMStackableCommandSet** set) override;
};
