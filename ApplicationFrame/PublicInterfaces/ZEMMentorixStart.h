#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"

// "ZEMMentorixStart" of the header "ZEMAfrMentorixHdr" (Help > Learning...):
// opens the learning suite's site when it is made, then ends. The site is
// the suite's address of ours, replaced by the "DocView" setting "KTRPath"
// when it is set and by ZEMMentorixPath when that is set; a location that
// is no web address is a folder, whose "default.htm" opens.
class ExportedByZEMApplicationFrame ZEMMentorixStart : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMMentorixStart(void* argument = nullptr);
  ~ZEMMentorixStart() override;

  // The suite's site when nothing else is given.
  static const char* DefaultAddress();
};
