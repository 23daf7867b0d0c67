#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMList.h"
#include "ZEMRadioHeader.h"

// The radio header of the standard named views: as a frame radio header,
// with the pressed icons of the items' headers too and its own resources.
class ExportedByZEMApplicationFrame ZEMFrmNamedViewsRadioHeader : public ZEMRadioHeader {
  ZEMDeclareClass;

public:
  explicit ZEMFrmNamedViewsRadioHeader(const ZEMString& identifier);
  ~ZEMFrmNamedViewsRadioHeader() override;

  ZEMCommandHeader* Clone() override;

  // The command list becomes identifier alone: one item.
  void BeginItem(const ZEMString& identifier);
  // One more item, for identifier.
  void AddItem(const ZEMString& identifier);

  // Starts the selected item's header (loading workbenches to find it);
  // nothing outside the items or for an unknown identifier.
  ZEMCommand* StartCommand() override;
  // Level 0: the class name; deeper: the radio header's.
  ZEMString GetResourceFile(int level) override;

protected:
  explicit ZEMFrmNamedViewsRadioHeader(ZEMFrmNamedViewsRadioHeader* source);

private:
  ZEMListValZEMString _cmdList;
};
