/*
 * Shows a labelled slider for one of two display qualities, level of detail or culling, as chosen
 * by the values the derived class passes. Moving the slider goes through SliderCB, which updates
 * the session and then the open 3D viewers. A change in the settings repository goes through
 * SettingsCB, which brings the slider back to the stored value. Both callbacks are set up by the
 * constructor, and the repository one is removed by the destructor.
 */
#include "ZEMVisuPerfoToolRep.h"

#include <vector>

#include "ZEM3DViewer.h"
#include "ZEMAfrFrameServices.h"
#include "ZEMCallbackManager.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgSpinner.h"
#include "ZEMDynamicQualitySettings.h"
#include "ZEMMsgCatalog.h"
#include "ZEMSettingNotif.h"
#include "ZEMSettingRepository.h"
#include "ZEMVizViewer.h"

ZEMImplementClass(ZEMVisuPerfoToolRep, Component, ZEMCmdRep, "ApplicationFrame");

namespace {
constexpr float kMinimum = 0.0f;
constexpr float kMaximum = 40.0f;

ZEMUnicodeString CatalogText(const char* catalog, const char* key) {
  ZEMUnicodeString text;
  // Without the catalog the text stays empty and the control is still built.
  if (const ZEMMsgCatalog* messages = ZEMMsgCatalog::Get(catalog)) messages->GetMessage(key, text);
  return text;
}
}  // namespace

ZEMVisuPerfoToolRep::ZEMVisuPerfoToolRep(ZEMCmdAccess* starter, ZEMDialog* parent, const Values& values)
    : ZEMCmdRep(starter, parent), _values(values) {
  auto* frame = new ZEMDlgFrame(parent, ZEMString("FastEditPerfoFrame"), 0xc0000);
  _frame = frame;
  auto* label = new ZEMDlgLabel(frame, ZEMString(values.labelName), 0);
  _label = label;
  label->SetIconName(ZEMString(values.labelIcon));
  label->SetShortHelp(CatalogText(values.catalog, values.labelShortHelp));

  auto* slider = new ZEMDlgSpinner(frame, ZEMString("StaticSlider"), 0x40000);
  _slider = slider;
  slider->SetFormat(ZEMString(values.format));
  slider->SetRange(kMinimum, kMaximum, values.steps, 1);
  float levelOfDetail = 0.0f;
  // A culling still negative after the call means the session has no quality of its own. This test
  // serves the level of detail too.
  int culling = -1;
  ZEMVizViewer::GetSessionDynamicQuality(levelOfDetail, culling);
  // Until the session has its own quality, the settings' one is shown.
  const float session = values.culling ? static_cast<float>(culling) : levelOfDetail;
  slider->SetCurrentValue(culling >= 0 ? session : StoredValue(), 0);
  if (!values.culling) slider->SetSensitivity(ZEMDlgEnable);

  slider->SetFather(this);
  slider->SetShortHelp(CatalogText(values.catalog, values.sliderShortHelp));
  slider->SetLongHelp(CatalogText(values.catalog, values.sliderLongHelp));
  AddAnalyseNotificationCB(slider, slider->GetSpinnerModifyNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMVisuPerfoToolRep::SliderCB));
  const ZEMString lock = values.culling ? ZEMGetLockDynamicCull() : ZEMGetLockDynamicLOD();
  // Comes after the enabling above, so a locked setting leaves the slider disabled in both
  // variants.
  if (ZEMIsSettingLocked(lock)) slider->SetSensitivity(ZEMDlgDisable);

  frame->SetFather(this);

  _settings = ZEMSettingRepository::GetRepository(ZEMVisualizationRepositoryName);
  if (ZEMCallbackManager* publisher = _settings ? _settings->GetCallbackManager() : nullptr) {
    // The publisher is kept because the destructor needs it to remove the subscription.
    _publisher = ZEMHandle<ZEMCallbackManager>(publisher);
    _subscription = AddCallback(publisher, ZEMSettingRepository::Repository_Modified(),
                                ZEMSubscriberMethodCast(&ZEMVisuPerfoToolRep::SettingsCB));
  }
}

ZEMVisuPerfoToolRep::~ZEMVisuPerfoToolRep() {
  if (ZEMDlgFrame* frame = _frame.Get()) {
    // Out of the toolbar at once, though destroyed at the end of the turn.
    frame->Detach();
    // Only the frame is asked to go: the label and slider were created as its children.
    frame->RequestDelayedDestruction();
  }
  _frame = nullptr;
  _label = nullptr;
  _slider = nullptr;
  // Without this the repository could still call SettingsCB on a destroyed object.
  if (_subscription && _publisher) RemoveCallback(_publisher.get(), _subscription);
  _subscription = 0;
}

float ZEMVisuPerfoToolRep::StoredValue() const {
  return _values.culling ? static_cast<float>(ZEMGetDynamicCull()) : ZEMGetDynamicLOD();
}

void ZEMVisuPerfoToolRep::SliderCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMDlgSpinner* slider = _slider.Get();
  if (!slider) return;
  float levelOfDetail = 0.0f;
  int culling = -1;
  // The session takes both qualities together, so the current pair is read first and only one is
  // replaced. With 0.5 and 3, moving the culling slider to 7 writes 0.5 and 7.
  ZEMVizViewer::GetSessionDynamicQuality(levelOfDetail, culling);
  if (_values.culling) culling = static_cast<int>(slider->GetCurrentValue());
  else levelOfDetail = slider->GetCurrentValue();
  ZEMVizViewer::SetSessionDynamicQuality(levelOfDetail, culling);
  // Read back so that the viewers get the pair the session now reports.
  ZEMVizViewer::GetSessionDynamicQuality(levelOfDetail, culling);
  std::vector<ZEMViewer*> viewers;
  if (!ZEMAfrFrameServices::Get().GetLayoutViewers(viewers)) return;
  for (ZEMViewer* viewer : viewers)
    if (viewer->IsAKindOf("ZEM3DViewer")) viewer->SetDynamicQuality(levelOfDetail, culling);
}

void ZEMVisuPerfoToolRep::SettingsCB(const char*, void*, ZEMNotification* notification, void*, int) {
  ZEMDlgSpinner* slider = _slider.Get();
  // The cast gives null for a null notification or one of another type, and both are ignored.
  auto* changed = dynamic_cast<ZEMSettingNotif*>(notification);
  if (!slider || !changed) return;
  // The repository reports changes to other settings too, so only those naming this slider's
  // setting reload it.
  if (ZEMSettingNotif::NamesSetting(changed->GetText(), _values.setting)) slider->SetCurrentValue(StoredValue(), 1);
}
