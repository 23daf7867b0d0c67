#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

class ZEMSpaceCalibration;

// A command of the 3D input device; state 1. Its icons show the device's
// toggles: once the application is first activated, and from then on at
// each change of the calibration's values and at each end of its command.
// Available whatever the workbench grants (bits 4, 8 and 16).
class ExportedByZEMApplicationFrame ZEMSpaceCommandHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMSpaceCommandHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument);
  ~ZEMSpaceCommandHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  // The commands read no words: whatever argument a start was handed, a
  // header declared without one starts its command without one (the
  // previous and next steps tell "none" from "some").
  ZEMCommand* StartCommand() override;
  void DeleteCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie) override;
  void CancelCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie) override;

  // The icons of this header's identifier from the device's state: the
  // translation and rotation headers together, the dominant one, fast zoom.
  void SyncIcons();
  void SubscribeActivation();
  void ActivationCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void SyncCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

  int HasCalibration() const { return _calibration ? 1 : 0; }

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMSpaceCommandHeader(ZEMCommandHeader* source);

private:
  ZEMSpaceCalibration* _calibration = nullptr;
  int _calibrationCallback = 0;
  int _applicationCallback = 0;
  bool _hasArgument = false;
};
