#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMICamera.h"
#include "ZEMUnicodeString.h"

// Applies to the current viewer the next named camera of the current
// document (non-null argument) or the previous one, in name order, after
// the one it applied last (one name for the process); then ends.
class ExportedByZEMApplicationFrame ZEMSpaceCmdCamera : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMSpaceCmdCamera(void* argument = nullptr);
  ~ZEMSpaceCmdCamera() override;

  // The name of the camera applied last (empty before the first).
  static const ZEMUnicodeString& GetLastAppliedName();
  static void ResetLastAppliedName();

  // The current document's saved then temporary cameras that suit the
  // current viewer, sorted by name (CompareCameraNames); empty without an
  // editor, a document or a viewer.
  static std::vector<ZEMICamera_var> BuildCameraList();
  // The 8-bit forms compared byte by byte as unsigned values: < 0, 0, > 0.
  // A null camera compares equal.
  static int CompareCameraNames(ZEMICamera* a, ZEMICamera* b);
};
