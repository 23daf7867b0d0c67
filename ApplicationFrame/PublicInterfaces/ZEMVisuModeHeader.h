#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFrmRadioHeader.h"

// The radio header of the view modes ("ViewModeOption"); its items are the
// view mode headers the frame's table gives it.
class ExportedByZEMApplicationFrame ZEMVisuModeHeader : public ZEMFrmRadioHeader {
  ZEMDeclareClass;

public:
  explicit ZEMVisuModeHeader(const ZEMString& identifier);
  ~ZEMVisuModeHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  // The item of the user's own view mode: 7, or 6 while a record of level
  // below 13 is replayed (set when a header is made from an identifier).
  static int GetCustomItem();

protected:
  explicit ZEMVisuModeHeader(ZEMVisuModeHeader* source);
};
