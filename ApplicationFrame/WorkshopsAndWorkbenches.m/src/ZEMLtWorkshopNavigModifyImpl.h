#pragma once
#include "ZEMNodeExtension.h"

// The node of a light workshop in a navigation tree (late type
// "ZEMLtWorkshop_node"): choosing it sends ZEMLtWorkshop::WorkshopSelected
// with the workshop's name, once; its first display shows it chosen when the
// settings name its workshop.
class ZEMLtWorkshopNavigModifyImpl : public ZEMNodeExtension {
  ZEMDeclareClass;

public:
  ZEMLtWorkshopNavigModifyImpl();
  ~ZEMLtWorkshopNavigModifyImpl() override;

  HRESULT ProcessAfterSelect() override;
  HRESULT UpdateElem(ZEMNavigInstance* instance) override;

  // The node chosen last in any tree, while its node lives.
  static ZEMLtWorkshopNavigModifyImpl* GetChosenLast();

private:
  int _firstUpdate = 1;
};
