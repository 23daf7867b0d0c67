#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// An option of the contextual options palette that may ask for a separator
// after its button.
class ExportedByZEMApplicationFrame ZEMPaletteOptionHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMPaletteOptionHeader(const ZEMString& identifier, int state);
  ZEMPaletteOptionHeader();
  ~ZEMPaletteOptionHeader() override;
  ZEMCommandHeader* Clone() override;

  void AddSeparator() { _separator = 1; }
  unsigned char IsFollowedBySeparator() const { return _separator; }

protected:
  explicit ZEMPaletteOptionHeader(ZEMPaletteOptionHeader* source);

private:
  unsigned char _separator = 0;
};
