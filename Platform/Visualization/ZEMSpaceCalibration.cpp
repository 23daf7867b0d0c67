/*
 * Keeps the 3D mouse state that callers read and the records of what the driver was told. The
 * current instance, the device number and the initial function list are process-wide; the rest
 * belongs to the instance. Changes from the device or the driver's side are stored first and then
 * announced through Send, so a callback already sees the new state. The plain setters for button
 * texts, assignments and the information line announce nothing.
 */
#include "ZEMSpaceCalibration.h"

#include "ZEMHandle.h"
#include "ZEMSpaceSyncNotification.h"

namespace {
ZEMSpaceCalibration*& Instance() {
  static ZEMSpaceCalibration* instance = nullptr;
  return instance;
}
std::vector<ZEMSpaceCalibration::Function>& DeviceFunctions() {
  static std::vector<ZEMSpaceCalibration::Function> functions;
  return functions;
}
int& DeviceID() {
  static int id = 0;
  return id;
}
}  // namespace

// The instance pointer holds no reference, so the calibration lives only as long as its users keep
// it. The function list is copied: a later SetDeviceFunctions does not alter this instance.
ZEMSpaceCalibration::ZEMSpaceCalibration() : _functions(DeviceFunctions()) { Instance() = this; }

void ZEMSpaceCalibration::SetDeviceFunctions(const std::vector<Function>& functions) { DeviceFunctions() = functions; }

ZEMSpaceCalibration::~ZEMSpaceCalibration() {
  // Clears the pointer so that GetInstance answers null instead of a destroyed object.
  if (Instance() == this) Instance() = nullptr;
}

ZEMSpaceCalibration* ZEMSpaceCalibration::GetInstance() {
  ZEMSpaceCalibration* instance = Instance();
  // The caller owns this reference and must release it.
  if (instance) instance->AddRef();
  return instance;
}

int ZEMSpaceCalibration::IsInstantiated() { return Instance() ? 1 : 0; }

int ZEMSpaceCalibration::GetSpaceDeviceID(void*) const { return DeviceID(); }

void ZEMSpaceCalibration::SetSpaceDeviceID(int deviceID) { DeviceID() = deviceID; }

void ZEMSpaceCalibration::SetDriverButtonText(int button, const ZEMUnicodeString& text) { _texts[button] = text; }

void ZEMSpaceCalibration::SetDriverButtonAssignment(int button, int functionID) { _assignments[button] = functionID; }

void ZEMSpaceCalibration::SetDriverInfoLineText(const ZEMUnicodeString& text) {
  _infoLine = text;
  ++_infoLineCount;
}

// Also forgets the button assignments, so GetButtonAssignment answers 0 afterwards. The modes and
// the function list stay.
void ZEMSpaceCalibration::ClearRecords() {
  _texts.clear();
  _assignments.clear();
  _infoLine = ZEMUnicodeString();
  _infoLineCount = 0;
  _codes.clear();
}

const char* ZEMSpaceCalibration::SYNC_BUTTON_EVENT() { return "ZEMSpaceCalibrationSYNC_BUTTON_EVENT"; }
const char* ZEMSpaceCalibration::SYNC_FUNCTION_LIST_EVENT() { return "ZEMSpaceCalibrationSYNC_FUNCTION_LIST_EVENT"; }
const char* ZEMSpaceCalibration::SYNC_VALUE_EVENT() { return "ZEMSpaceCalibrationSYNC_VALUE_EVENT"; }

int ZEMSpaceCalibration::GetButtonAssignment(int button) const {
  auto it = _assignments.find(button);
  // Identifier 0 means no function, so it is never searched for in the list.
  if (it == _assignments.end() || it->second == 0) return 0;
  // With functions 40 and 55 in the list, a button assigned 55 gives position 2.
  for (std::size_t i = 0; i < _functions.size(); ++i)
    if (_functions[i].id == it->second) return static_cast<int>(i) + 1;
  return 0;
}

void ZEMSpaceCalibration::GetFunctionData(int function, int& id, ZEMUnicodeString& title) const {
  id = 0;
  title = ZEMUnicodeString();
  if (function < 1 || function > GetFunctionCount()) return;
  id = _functions[function - 1].id;
  title = _functions[function - 1].title;
}

void ZEMSpaceCalibration::GetFunctionTitle(int id, ZEMUnicodeString& title) const {
  title = ZEMUnicodeString();
  for (const Function& function : _functions)
    if (function.id == id) {
      title = function.title;
      return;
    }
}

void ZEMSpaceCalibration::OnButton(int code, void*) {
  _codes.push_back(code);
  switch (code) {
    case 2: _translationOff = !_translationOff; break;
    case 3: _rotationOff = !_rotationOff; break;
    case 5: _dominant = !_dominant; break;
    case 6: ++_sensitivity; break;
    case 7: --_sensitivity; break;
    case 8: _sensitivity = 0; break;
    // Codes that switch no mode return here, recorded but without an event.
    default: return;
  }
  Send(SYNC_VALUE_EVENT(), 0);
}

void ZEMSpaceCalibration::SetFunctionList(const std::vector<Function>& functions) {
  _functions = functions;
  Send(SYNC_FUNCTION_LIST_EVENT(), 0);
}

void ZEMSpaceCalibration::AssignFromDriverPanel(int button, int functionID) {
  // Writes the same map as SetDriverButtonAssignment, but this route sends the button event.
  _assignments[button] = functionID;
  Send(SYNC_BUTTON_EVENT(), button);
}

void ZEMSpaceCalibration::Send(const char* event, int button) {
  // Keeps this object alive should a callback release the last other reference.
  ZEMHandle<ZEMSpaceCalibration> hold(this);
  auto notification = ZEMHandle<ZEMSpaceSyncNotification>::Take(new ZEMSpaceSyncNotification(button));
  if (ZEMCallbackManager* manager = GetCallbackManager()) manager->DispatchCallbacks(event, notification.get(), nullptr);
}
