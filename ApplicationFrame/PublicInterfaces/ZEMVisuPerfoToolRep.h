#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdRep.h"
#include "ZEMHandle.h"
#include "ZEMSysWeakRef.h"

class ZEMCallbackManager;
class ZEMDlgFrame;
class ZEMDlgLabel;
class ZEMDlgSpinner;
class ZEMSettingRepository;

// A labelled slider in a toolbar that sets one member of the dynamic
// quality (level of detail or pixel culling) of the session and of every 3D
// viewer of the current layout; a change of that setting in
// "VisualizationRepository" made elsewhere moves it. The two kinds differ
// only in their Values (ZEMVisuPerfoLODToolRep, ZEMVisuPerfoPCullingToolRep).
class ExportedByZEMApplicationFrame ZEMVisuPerfoToolRep : public ZEMCmdRep {
  ZEMDeclareClass;

public:
  struct Values {
    const char* labelName;
    const char* labelIcon;
    const char* catalog;
    const char* labelShortHelp;
    const char* sliderShortHelp;
    const char* sliderLongHelp;
    const char* format;
    int steps;
    // 1: the slider edits the pixel culling, 0 the level of detail.
    int culling;
    const char* setting;
  };

  ~ZEMVisuPerfoToolRep() override;

  ZEMDlgFrame* GetFrame() const { return _frame.Get(); }
  ZEMDlgLabel* GetLabel() const { return _label.Get(); }
  ZEMDlgSpinner* GetSlider() const { return _slider.Get(); }
  // The handle of the subscription on the repository; 0 when none.
  int GetSubscription() const { return _subscription; }

  void SliderCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void SettingsCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

protected:
  ZEMVisuPerfoToolRep(ZEMCmdAccess* starter, ZEMDialog* parent, const Values& values);

private:
  // The stored value of the setting this slider edits.
  float StoredValue() const;

  const Values& _values;
  ZEMWeakRef<ZEMDlgFrame> _frame;
  ZEMWeakRef<ZEMDlgLabel> _label;
  ZEMWeakRef<ZEMDlgSpinner> _slider;
  ZEMSettingRepository* _settings = nullptr;
  // The repository's publisher, held: the repository may be forgotten first.
  ZEMHandle<ZEMCallbackManager> _publisher;
  int _subscription = 0;
};
