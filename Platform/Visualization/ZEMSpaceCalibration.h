#pragma once
#include <map>
#include <vector>

#include "ZEMEventSubscriber.h"
#include "ZEMUnicodeString.h"
#include "ZEMVisualizationExport.h"

// The calibration of the 3D mouse: which model is connected and what the
// vendor's driver shows and does for each button (buttons from 1). One per
// process, while the 3D mouse driver object (ZEMSpaceDriver) runs. The
// vendor's display is not here: what it is told is recorded.
//
// The driver also offers functions of its own (an identifier and a title
// each) that a button may be assigned to, and keeps the device's modes
// (translation and rotation off, dominant axis, sensitivity) that OnButton
// codes switch. Its callback manager sends SYNC_BUTTON_EVENT when the
// driver's own panel reassigned a button, SYNC_FUNCTION_LIST_EVENT when its
// function list changed and SYNC_VALUE_EVENT when a mode changed, each with
// a ZEMSpaceSyncNotification.
class ExportedByZEMVisualization ZEMSpaceCalibration : public ZEMEventSubscriber {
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

  // --- the driver's functions and modes ---------------------------------------
  static const char* SYNC_BUTTON_EVENT();
  static const char* SYNC_FUNCTION_LIST_EVENT();
  static const char* SYNC_VALUE_EVENT();

  // The function assigned to the button: its position in the function list
  // (from 1), 0 when none or one the driver does not offer.
  int GetButtonAssignment(int button) const;
  int GetFunctionCount() const { return static_cast<int>(_functions.size()); }
  // Function at position (from 1); id 0 and an empty title outside.
  void GetFunctionData(int function, int& id, ZEMUnicodeString& title) const;
  // The title of the function of that identifier, empty when none has it.
  void GetFunctionTitle(int id, ZEMUnicodeString& title) const;

  // What a button of the device does to the device itself: 2 translation
  // on/off, 3 rotation on/off, 5 dominant axis on/off, 6 and 7 sensitivity
  // up and down, 8 sensitivity back to 0; other codes are only recorded.
  void OnButton(int code, void* viewer);
  int GetTranslationOff() const { return _translationOff; }
  int GetRotationOff() const { return _rotationOff; }
  int GetDominant() const { return _dominant; }
  int GetSensitivity() const { return _sensitivity; }
  // The codes OnButton was given, in order.
  const std::vector<int>& GetButtonCodes() const { return _codes; }

  // The driver's side: its function list (the list event follows), and
  // its own panel assigning a function identifier (0: none) to a button
  // (the button event follows).
  struct Function {
    int id;
    ZEMUnicodeString title;
  };
  void SetFunctionList(const std::vector<Function>& functions);
  // What the machine's driver offers from its start, kept for the process
  // (as SetSpaceDeviceID): a calibration made later starts with it.
  static void SetDeviceFunctions(const std::vector<Function>& functions);
  void AssignFromDriverPanel(int button, int functionID);

  ~ZEMSpaceCalibration() override;

private:
  friend class ZEMSpaceDriver;
  ZEMSpaceCalibration();

  std::map<int, ZEMUnicodeString> _texts;
  std::map<int, int> _assignments;
  ZEMUnicodeString _infoLine;
  int _infoLineCount = 0;
  std::vector<Function> _functions;
  int _translationOff = 0;
  int _rotationOff = 0;
  int _dominant = 0;
  int _sensitivity = 0;
  std::vector<int> _codes;

  void Send(const char* event, int button);
};
