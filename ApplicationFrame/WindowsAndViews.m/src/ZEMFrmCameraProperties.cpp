/*
 * Edits one 3D camera through a dialog: projection, origin, target, and an angle or a zoom.
 * Showing the panel takes the view manager's current camera, fills the editors and records what
 * was read as the state Cancel goes back to. OK, Apply and Cancel write to the camera through
 * ApplyValues, which then announces the change. That announcement can come back to
 * CameraChangedCB, which refreshes the fields but leaves the recorded state alone. Hiding the
 * panel drops its camera reference, so the callbacks test _camera before they use it.
 */
#include "ZEMFrmCameraProperties.h"

#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCallbackManager.h"
#include "ZEMCameraTools.h"
#include "ZEMDlgCombo.h"
#include "ZEMDlgConstants.h"
#include "ZEMDlgDiaAPPLYNotification.h"
#include "ZEMDlgDiaCANCELNotification.h"
#include "ZEMDlgDiaOKNotification.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgLabel.h"
#include "ZEMFrm3DCamera.h"
#include "ZEMFrmCameraEvents.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmViewManager.h"
#include "ZEMFrmWindow.h"
#include "ZEMIReframeCamera.h"
#include "ZEMKeepAlive.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"
#include "ZEMViewpointAnimation.h"

ZEMImplementClass(ZEMFrmCameraProperties, Component, ZEMDlgDialog, "ApplicationFrame");

namespace {
constexpr unsigned long kPanelStyle = 0x1003C00;
constexpr unsigned long kSensitive = 8;
constexpr unsigned long kInsensitive = 16;
constexpr unsigned long kCell = 30;
// Indexes for _edits and for the names table in the constructor, so the three must keep one order.
// Each point takes three consecutive values: kTX + i with i from 0 to 2 runs over 3, 4 and 5,
// which is kTX to kTZ.
enum { kOX, kOY, kOZ, kTX, kTY, kTZ, kAngle, kZoom };

// The English text is used when there is no catalog, when the lookup answers nonzero or when the
// text found is empty.
ZEMUnicodeString Message(const char* key, const char* english) {
  ZEMUnicodeString text;
  if (ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get("ZEMFrmCameraProperties");
      catalog && catalog->GetMessage(key, text) == 0 && !text.IsEmpty())
    return text;
  return ZEMUnicodeString::FromUTF8(english);
}

// Called from the constructor's initializer list. Without a frame it answers null and the dialog
// is built with a null parent.
ZEMDialog* MainWindow() {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  return frame ? frame->GetApplicationDocument() : nullptr;
}
}  // namespace

ZEMFrmCameraProperties::ZEMFrmCameraProperties()
    : ZEMDlgDialog(MainWindow(), ZEMString("CameraPropertiesPanel"), kPanelStyle) {
  // Without a layout both members are null, and the subscriptions at the end of the constructor
  // are skipped.
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  _layout = layout;
  _callbackManager = layout ? layout->GetCallbackManager() : nullptr;
  SetTitle(Message("CameraPropertiesPanel.Title", "Camera Properties"));
  SetButtonTitle(CancelButton, Message("CancelButton.Title", "Cancel"));

  auto* frame = new ZEMDlgFrame(this, ZEMString("mainFrame"), 0xC0001);
  _mainFrame = frame;
  SetAttachment(frame, ZEMDlgAttachAllSides);
  // The catalog key is the widget's name with ".Title" added: "nameLabel" looks up
  // "nameLabel.Title". Labels stand in column 0 of their row.
  auto label = [frame](const char* name, const char* english, int row) {
    auto* made = new ZEMDlgLabel(frame, ZEMString(name));
    made->SetTitle(Message((std::string(name) + ".Title").c_str(), english));
    made->SetGridConstraints(row, 0, 1, 1, kCell);
  };
  label("nameLabel", "Name", 0);
  auto* name = new ZEMDlgEditor(frame, ZEMString("nameEdit"), 0x4000000);
  _nameEdit = name;
  name->SetVisibleTextWidth(12);
  name->SetGridConstraints(0, 1, 3, 1, kCell);
  label("typeLabel", "Projection", 1);
  auto* combo = new ZEMDlgCombo(frame, ZEMString("typeCombo"), 0x40000);
  _typeCombo = combo;
  combo->SetGridConstraints(1, 1, 3, 1, kCell);
  // The order of these two lines gives the selection its meaning: 0 is conic and 1 is cylindric.
  // LoadFields, ApplyValues, CancelCB and TypeChangedCB rely on it.
  combo->SetLine(Message("ConicView", "Conic"));
  combo->SetLine(Message("CylindricView", "Cylindric"));
  AddAnalyseNotificationCB(combo, combo->GetComboSelectNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMFrmCameraProperties::TypeChangedCB));
  // Each row's label, then its editors.
  const char* names[8] = {"oXEdit", "oYEdit", "oZEdit", "tXEdit", "tYEdit", "tZEdit", "angleEdit", "zoomEdit"};
  const struct {
    const char* label;
    const char* english;
    // Both ends are inclusive, so a row with one editor has first equal to last.
    int first, last;
  } rows[] = {{"originLabel", "Origin", kOX, kOZ}, {"targetLabel", "Target", kTX, kTZ},
              {"angleLabel", "Angle", kAngle, kAngle}, {"zoomLabel", "Zoom", kZoom, kZoom}};
  // Rows 0 and 1 hold the name and the projection.
  int row = 2;
  for (const auto& line : rows) {
    label(line.label, line.english, row);
    // Column 0 is the label's, so editors start at column 1. In the target row first is 3, which
    // puts tYEdit (index 4) in column 4 - 3 + 1 = 2.
    for (int i = line.first; i <= line.last; ++i) {
      auto* edit = new ZEMDlgEditor(frame, ZEMString(names[i]), ZEMDlgEditorNumeric);
      _edits[i] = edit;
      edit->SetGridConstraints(row, i - line.first + 1, 1, 1, kCell);
    }
    ++row;
  }
  for (int column : {1, 2, 3}) SetGridColumnResizable(column, 1);

  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMFrmCameraProperties::OKCB));
  AddAnalyseNotificationCB(this, GetDiaAPPLYNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMFrmCameraProperties::ApplyCB));
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMFrmCameraProperties::CancelCB));
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMFrmCameraProperties::CloseCB));
  // A change of window or of UI-active object hides the panel, while camera events refresh or hide
  // it. All are registered with the panel as subscriber, so the destructor can remove them in one
  // call.
  if (ZEMCallbackManager* manager = _callbackManager) {
    for (const char* event : {ZEMFrmWindow::VIEWER_ACTIVATED(), ZEMFrmEditor::UIACTIVEOBJECT_CHANGED()})
      manager->AddCallback(event, this, ZEMSubscriberMethodCast(&ZEMFrmCameraProperties::ViewerChangedCB));
    for (const char* event : {ZEMFrmCameraEvents::CAMERA_SELECTED(), ZEMFrmCameraEvents::CAMERA_ACTIVATED(),
                              ZEMFrmCameraEvents::CAMERA_MODIFIED(), ZEMFrmCameraEvents::CAMERA_RENAMED(),
                              ZEMFrmCameraEvents::CAMERA_DELETED()})
      manager->AddCallback(event, this, ZEMSubscriberMethodCast(&ZEMFrmCameraProperties::CameraChangedCB));
  }
}

// The manager was obtained from the layout, so it is used only while the layout still answers.
ZEMFrmCameraProperties::~ZEMFrmCameraProperties() {
  if (_callbackManager && _layout.Get()) _callbackManager->RemoveSubscriberCallbacks(this);
  _camera.Reset();
}

// Index 0 or less names this class's own resource file. Higher ones are passed to the base class
// shifted by one, so 1 here is the base's 0.
ZEMString ZEMFrmCameraProperties::GetResourceFilename(int index) const {
  return index <= 0 ? ZEMString("ZEMFrmCameraProperties") : ZEMDlgDialog::GetResourceFilename(index - 1);
}

ZEMDlgEditor* ZEMFrmCameraProperties::Edit(int index) const { return _edits[index].Get(); }

// The former camera is dropped first, so every early way out leaves _camera empty. Callers must
// test it afterwards.
void ZEMFrmCameraProperties::LoadCurrentCamera(int flag) {
  _camera.Reset();
  if (!flag) return;
  ZEMFrmLayout* layout = _layout.Get();
  ZEMFrmViewManager* views = layout ? layout->GetViewManager() : nullptr;
  ZEMICamera* camera = views ? views->GetCurrentCamera() : nullptr;
  // Camera types numbered from ZEM2DCameraType up are refused, which leaves the panel without a
  // camera.
  if (camera && camera->GetType() < ZEM2DCameraType) _camera = ZEMI3DCamera_var(camera);
}

// Makes editable only the value the projection uses: the angle for conic, the zoom for cylindric.
// Another type, or a missing editor, leaves both as they are.
void ZEMFrmCameraProperties::SetSensitivities(int type) {
  ZEMDlgEditor* angle = Edit(kAngle);
  ZEMDlgEditor* zoom = Edit(kZoom);
  if (!angle || !zoom) return;
  if (type == ZEMConicCamera) {
    angle->SetSensitivity(kSensitive);
    zoom->SetSensitivity(kInsensitive);
  } else if (type == ZEMCylindricCamera) {
    angle->SetSensitivity(kInsensitive);
    zoom->SetSensitivity(kSensitive);
  }
}

// A nonzero save also records the values as the state Cancel restores. They are kept from the
// camera's own numbers and not read back from the editors, so the editors' display cannot alter
// them.
void ZEMFrmCameraProperties::LoadFields(int save) {
  ZEMI3DCamera* camera = _camera.get();
  if (!camera) return;
  if (ZEMDlgEditor* name = _nameEdit.Get()) name->SetText(camera->GetName());
  const int type = camera->GetType();
  if (ZEMDlgCombo* combo = _typeCombo.Get()) combo->SetSelect(type == ZEMCylindricCamera ? 1 : 0, 0);
  double origin[3], target[3];
  camera->GetOrigin().GetCoord(origin[0], origin[1], origin[2]);
  camera->GetTarget().GetCoord(target[0], target[1], target[2]);
  for (int i = 0; i < 3; ++i) {
    if (ZEMDlgEditor* edit = Edit(kOX + i)) edit->SetValue(origin[i]);
    if (ZEMDlgEditor* edit = Edit(kTX + i)) edit->SetValue(target[i]);
  }
  const double angle = camera->GetViewAngle();
  const double zoom = camera->GetZoom();
  if (ZEMDlgEditor* edit = Edit(kAngle)) edit->SetValue(angle);
  if (ZEMDlgEditor* edit = Edit(kZoom)) edit->SetValue(zoom);
  SetSensitivities(type);
  if (!save) return;
  _savedType = type;
  for (int i = 0; i < 3; ++i) {
    _savedOrigin[i] = origin[i];
    _savedTarget[i] = target[i];
  }
  _savedZoom = zoom;
  _savedAngle = angle;
}

// The camera and the fields are loaded before the base class shows the dialog, so it appears
// already filled. With no 3D camera to edit, the request to show is dropped.
void ZEMFrmCameraProperties::SetVisibility(unsigned long state) {
  if (state == ZEMDlgShow) {
    LoadCurrentCamera(1);
    if (!_camera) return;
    LoadFields(1);
    ZEMDlgDialog::SetVisibility(ZEMDlgShow);
    return;
  }
  if (state == ZEMDlgHide) _camera.Reset();
  ZEMDlgDialog::SetVisibility(state);
}

void ZEMFrmCameraProperties::ApplyValues() {
  // A reference of its own: the event sent at the end can reach CameraChangedCB, which resets
  // _camera while this method still uses the camera.
  ZEMI3DCamera_var camera = _camera;
  if (!camera) return;
  ZEMDlgCombo* combo = _typeCombo.Get();
  const int type = combo && combo->GetSelect() == 1 ? ZEMCylindricCamera : ZEMConicCamera;
  auto value = [this](int index) {
    ZEMDlgEditor* edit = Edit(index);
    return edit ? edit->GetValue() : 0.0;
  };
  // The type is set first because the choice between angle and zoom below reads it back from the
  // camera.
  camera->SetType(static_cast<ZEMCameraType>(type));
  camera->SetOrigin(ZEMMathPoint(value(kOX), value(kOY), value(kOZ)));
  camera->SetTarget(ZEMMathPoint(value(kTX), value(kTY), value(kTZ)));
  if (camera->GetType() == ZEMConicCamera) camera->SetViewAngle(value(kAngle));
  else if (camera->GetType() == ZEMCylindricCamera) camera->SetZoom(value(kZoom));
  // The position edited is used as it stands.
  if (ZEMIReframeCamera_var reframe(camera.get()); reframe && reframe->GetReframe() == 1) reframe->SetReframe(0);
  // The sender is cast to ZEMICamera* because CameraChangedCB casts the untyped pointer back to
  // exactly that type.
  if (ZEMCallbackManager* manager = _callbackManager)
    manager->DispatchCallbacks(ZEMFrmCameraEvents::CAMERA_MODIFIED(), nullptr, static_cast<ZEMICamera*>(camera.get()));
}

void ZEMFrmCameraProperties::OKCB(ZEMCommand*, ZEMNotification*, void*) {
  // Keeps the panel alive through the callbacks ApplyValues sets off, as SetVisibility still
  // follows.
  ZEMKeepAlive hold(this);
  ApplyValues();
  SetVisibility(ZEMDlgHide);
}

void ZEMFrmCameraProperties::ApplyCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMKeepAlive hold(this);
  // Viewpoint animation is switched off while the viewer takes the camera, then the former mode is
  // put back. A mode of 0 needs neither step.
  const int animation = ZEMGetViewpointAnimationMode();
  if (animation) ZEMSetViewpointAnimationMode(0);
  // Taken before ApplyValues, whose event may leave _camera empty or changed. The viewer must get
  // the camera that was just written.
  ZEMI3DCamera_var camera = _camera;
  ApplyValues();
  ZEMFrmLayout* layout = _layout.Get();
  if (ZEMFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr; window && camera)
    ApplyCameraToViewer(window->GetViewer(), camera.get());
  if (animation) ZEMSetViewpointAnimationMode(animation);
}

// Goes back to the values of the last LoadFields(1), made when the panel was shown or a camera was
// selected or activated. They pass through the editors and ApplyValues, so earlier Applies are
// undone and CAMERA_MODIFIED is sent, even when nothing had been applied.
void ZEMFrmCameraProperties::CancelCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMKeepAlive hold(this);
  if (ZEMDlgCombo* combo = _typeCombo.Get()) combo->SetSelect(_savedType == ZEMCylindricCamera ? 1 : 0, 0);
  for (int i = 0; i < 3; ++i) {
    if (ZEMDlgEditor* edit = Edit(kOX + i)) edit->SetValue(_savedOrigin[i]);
    if (ZEMDlgEditor* edit = Edit(kTX + i)) edit->SetValue(_savedTarget[i]);
  }
  if (ZEMDlgEditor* edit = Edit(kAngle)) edit->SetValue(_savedAngle);
  if (ZEMDlgEditor* edit = Edit(kZoom)) edit->SetValue(_savedZoom);
  SetSensitivities(_savedType);
  ApplyValues();
  SetVisibility(ZEMDlgHide);
}

void ZEMFrmCameraProperties::CloseCB(ZEMCommand*, ZEMNotification*, void*) { SetVisibility(ZEMDlgHide); }

// Asks a copy of the camera, switched to the new projection, for its angle or zoom. The editor
// that becomes sensitive then starts from that value and not from what it showed before.
void ZEMFrmCameraProperties::TypeChangedCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMDlgCombo* combo = _typeCombo.Get();
  if (!_camera || !combo) return;
  const int type = combo->GetSelect() == 1 ? ZEMCylindricCamera : ZEMConicCamera;
  // A scratch copy: the edited camera stays as it is until Apply.
  auto scratch = ZEMHandle<ZEMFrm3DCamera>::Take(new ZEMFrm3DCamera(ZEMUnicodeString::FromUTF8("camera")));
  scratch->CopyFrom(_camera.get());
  scratch->SetType(static_cast<ZEMCameraType>(type));
  ZEMDlgEditor* angle = Edit(kAngle);
  ZEMDlgEditor* zoom = Edit(kZoom);
  if (!angle || !zoom) return;
  if (type == ZEMConicCamera) angle->SetValue(scratch->GetViewAngle());
  else zoom->SetValue(scratch->GetZoom());
  SetSensitivities(type);
}

void ZEMFrmCameraProperties::ViewerChangedCB(const char*, void*, ZEMNotification*, void*, int) {
  if (GetVisibility() != ZEMDlgHide) SetVisibility(ZEMDlgHide);
}

void ZEMFrmCameraProperties::CameraChangedCB(const char* event, void* sender, ZEMNotification*, void*, int) {
  if (GetVisibility() == ZEMDlgHide) return;
  ZEMKeepAlive hold(this);
  ZEMFrmLayout* layout = _layout.Get();
  ZEMFrmViewManager* views = layout ? layout->GetViewManager() : nullptr;
  // Without a camera the event comes from the layout's manager itself.
  ZEMICamera* camera = _callbackManager && sender != _callbackManager->GetSender() ? static_cast<ZEMICamera*>(sender)
                                                                                  : nullptr;
  // Tested before the camera is looked at: the deletion of any camera hides the panel, not just of
  // the one edited.
  if (event == ZEMFrmCameraEvents::CAMERA_DELETED()) {
    SetVisibility(ZEMDlgHide);
    return;
  }
  // A selection or activation starts a new editing state, which Cancel will restore. A
  // modification or renaming only refreshes the fields, so Cancel after Apply still returns to the
  // values from before the Apply.
  const bool select = event == ZEMFrmCameraEvents::CAMERA_SELECTED() || event == ZEMFrmCameraEvents::CAMERA_ACTIVATED();
  const bool change = event == ZEMFrmCameraEvents::CAMERA_MODIFIED() || event == ZEMFrmCameraEvents::CAMERA_RENAMED();
  if (!select && !change) return;
  if (!camera || !views || views->IsStdCamera(camera)) {
    SetVisibility(ZEMDlgHide);
    return;
  }
  // Loads the view manager's current camera, which need not be the one that sent the event.
  LoadCurrentCamera(1);
  if (_camera) LoadFields(select ? 1 : 0);
}
