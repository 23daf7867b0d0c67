#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFrameHeader.h"

// Offers the other selections of the 3D viewers' contextual menu; its texts
// are the frame header's.
class ExportedByZEMApplicationFrame ZEMOtherSelectionHeader : public ZEMFrameHeader {
  ZEMDeclareClass;

public:
  ZEMOtherSelectionHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument);
  ~ZEMOtherSelectionHeader() override;

  ZEMCommandHeader* Clone() override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMOtherSelectionHeader(ZEMCommandHeader* source);
};
