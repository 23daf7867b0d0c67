/*
 * Gives the 3D mouse commands a header whose icon follows the state they toggle. Each constructor
 * subscribes to the application's activation; the first activation refreshes the icons, and that
 * subscription then ends. SyncIcons also attaches to the calibration object once one exists, whose
 * sync event calls it again from then on. The cancel and delete callbacks refresh the icons too.
 */
#include "ZEMSpaceCommandHeader.h"

#include <new>

#include "ZEMInteractiveApplication.h"
#include "ZEMSpaceCalibration.h"
#include "ZEMSpaceExamine.h"

ZEMImplementClass(ZEMSpaceCommandHeader, Component, ZEMCommandHeader, "ApplicationFrame");

namespace {
// The workbench-independent availability bits.
constexpr unsigned int kAvailability[] = {4, 8, 16};

void SetIcon(const char* id, const char* icon) {
  if (ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString(id), 0))
    header->SetIconName(ZEMString(icon), 0);
}
}  // namespace

ZEMSpaceCommandHeader::ZEMSpaceCommandHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {
  auto* space = dynamic_cast<ZEMSpaceCommandHeader*>(source);
  // A copy of the same class takes over the flag, not the pointer's present state, since
  // StartCommand may have cleared the pointer for a moment. For another source the pointer
  // decides; a null source gives false.
  _hasArgument = space ? space->_hasArgument : source && source->GetPtrArgument();
  SubscribeActivation();
}

ZEMSpaceCommandHeader::ZEMSpaceCommandHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument)
    : ZEMCommandHeader(identifier, library, className, argument, 1), _hasArgument(argument != nullptr) {
  SubscribeActivation();
}

ZEMCommand* ZEMSpaceCommandHeader::StartCommand() {
  if (_hasArgument) return ZEMCommandHeader::StartCommand();
  void* const given = GetPtrArgument();
  // A header built without an argument starts its command with null, even if one has been set
  // since; the set value is put back afterwards.
  SetArgument(static_cast<void*>(nullptr));
  ZEMCommand* command = ZEMCommandHeader::StartCommand();
  SetArgument(given);
  return command;
}

ZEMSpaceCommandHeader::~ZEMSpaceCommandHeader() {
  if (_calibration) {
    if (_calibrationCallback) RemoveCallback(_calibration, _calibrationCallback);
    _calibration->Release();
  }
  // The application callback is still set here only if no activation came, as ActivationCB zeroes
  // it.
  if (_applicationCallback)
    if (ZEMApplication* application = ZEMApplication::MainApplication())
      RemoveCallback(application, _applicationCallback);
}

ZEMCommandHeader* ZEMSpaceCommandHeader::Clone() { return new (std::nothrow) ZEMSpaceCommandHeader(this); }

// Level 0 names this class's own file; level 1 becomes level 0 of the base, and so on.
ZEMString ZEMSpaceCommandHeader::GetResourceFile(int level) {
  return level <= 0 ? ZEMString("ZEMSpaceCommandHeader") : ZEMCommandHeader::GetResourceFile(level - 1);
}

void ZEMSpaceCommandHeader::SubscribeActivation() {
  if (!_applicationCallback)
    if (ZEMApplication* application = ZEMApplication::MainApplication())
      _applicationCallback = AddCallback(application, ZEMInteractiveApplication::ACTIVATION(),
                                         ZEMSubscriberMethodCast(&ZEMSpaceCommandHeader::ActivationCB));
  for (unsigned int bit : kAvailability) SetAvailability(bit, 1);
}

void ZEMSpaceCommandHeader::ActivationCB(const char*, void*, ZEMNotification*, void*, int) {
  SyncIcons();
  if (ZEMApplication* application = ZEMApplication::MainApplication(); application && _applicationCallback)
    RemoveCallback(application, _applicationCallback);
  _applicationCallback = 0;
}

void ZEMSpaceCommandHeader::SyncCB(const char*, void*, ZEMNotification*, void*, int) { SyncIcons(); }

void ZEMSpaceCommandHeader::SyncIcons() {
  // GetInstance is reached only when the calibration object already exists; until then the icons
  // that depend on it stay as they are.
  if (!_calibration && ZEMSpaceCalibration::IsInstantiated()) {
    if ((_calibration = ZEMSpaceCalibration::GetInstance()))
      _calibrationCallback = AddCallback(_calibration, ZEMSpaceCalibration::SYNC_VALUE_EVENT(),
                                         ZEMSubscriberMethodCast(&ZEMSpaceCommandHeader::SyncCB));
  }
  const std::string id = GetID().str();
  if (_calibration) {
    // Either toggle redraws both icons, so one header's refresh keeps the pair in step.
    if (id == "SpaceTranslationToggle" || id == "SpaceRotationToggle") {
      SetIcon("SpaceTranslationToggle", _calibration->GetTranslationOff() ? "I_TranslationOFF" : "I_TranslationON");
      SetIcon("SpaceRotationToggle", _calibration->GetRotationOff() ? "I_RotationOFF" : "I_RotationON");
    } else if (id == "SpaceDominantToggle") {
      SetIconName(ZEMString(_calibration->GetDominant() ? "I_DominantON" : "I_DominantOFF"), 0);
    }
  }
  // Fast zoom is asked of ZEMSpaceExamine, so its icon needs no calibration object.
  if (id == "SpaceFastZoomToggle")
    SetIconName(ZEMString(ZEMSpaceExamine::GetFastZoom() ? "I_FastZoomON" : "I_FastZoomOFF"), 0);
}

void ZEMSpaceCommandHeader::CancelCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie) {
  SyncIcons();
  ZEMCommandHeader::CancelCB(event, sender, notification, data, cookie);
}

void ZEMSpaceCommandHeader::DeleteCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie) {
  SyncIcons();
  ZEMCommandHeader::DeleteCB(event, sender, notification, data, cookie);
}
