#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMString.h"

// One-shot command of the headers "Viewpoint", "Lighting", "DepthEffect"
// and "Magnifier": runs the view command its argument names on the current
// window, then ends.
class ExportedByZEMApplicationFrame ZEMFrmUndefCmd : public ZEMCommand {
  ZEMDeclareClass;

public:
  // argument: a ZEMString* (the header's argument); null or empty takes
  // the argument of the header being started.
  explicit ZEMFrmUndefCmd(void* argument);
  ~ZEMFrmUndefCmd() override;

  const ZEMString& GetArgument() const { return _argument; }

private:
  ZEMString _argument;
};
