#pragma once
#include <map>

#include "ZEMBaseUnknown.h"
#include "ZEMUnicodeString.h"
#include "ZEMVisualizationExport.h"

// The calibration of the 3D mouse: which model is connected and what the
// vendor's driver shows and does for each button (buttons from 1). One per
// process, while the 3D mouse driver object (ZEMSpaceDriver) runs. The
// vendor's display is not here: what it is told is recorded.
class ExportedByZEMVisualization ZEMSpaceCalibration : public ZEMBaseUnknown {
public:
  // The calibration with one more reference for the caller, or null.
  static ZEMSpaceCalibration* GetInstance();
  static int IsInstantiated();

  // The model number of the connected 3D mouse, 0 when none is known.
  int GetSpaceDeviceID(void* reserved) const;
  // What the machine reports (the connected model); kept for the process.
  static void SetSpaceDeviceID(int deviceID);

  void SetDriverButtonText(int button, const ZEMUnicodeString& text);
  void SetDriverButtonAssignment(int button, int functionID);
  void SetDriverInfoLineText(const ZEMUnicodeString& text);

  // What the driver was told last, per button.
  const std::map<int, ZEMUnicodeString>& GetDriverButtonTexts() const { return _texts; }
  const std::map<int, int>& GetDriverButtonAssignments() const { return _assignments; }
  const ZEMUnicodeString& GetDriverInfoLineText() const { return _infoLine; }
  // How many times the information line was set.
  int GetInfoLineCount() const { return _infoLineCount; }
  void ClearRecords();

  ~ZEMSpaceCalibration() override;

private:
  friend class ZEMSpaceDriver;
  ZEMSpaceCalibration();

  std::map<int, ZEMUnicodeString> _texts;
  std::map<int, int> _assignments;
  ZEMUnicodeString _infoLine;
  int _infoLineCount = 0;
};
