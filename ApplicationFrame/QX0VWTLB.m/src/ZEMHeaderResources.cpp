#include "ZEMHeaderResources.h"

#include "AccelModifNotification.h"
#include "ZEMAcceleratorFrame.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgLabel.h"
#include "ZEMDnDCustomize.h"
#include "ZEMFrameDnDNotification.h"
#include "ZEMKeepAlive.h"

ZEMImplementClass(ZEMHeaderResources, Component, ZEMDlgFrame, "ApplicationFrame");

ZEMHeaderResources::ZEMHeaderResources(ZEMDialog* father, ZEMCommandHeader* header, ZEMDnDCustomize* dialog)
    : ZEMDlgFrame(father, ZEMString("HeaderResources")), _dialog(dialog) {
  _resFrame = new ZEMDlgFrame(this, ZEMString("resFrame"));
  _laTitle = new ZEMDlgLabel(_resFrame, ZEMString("laTitle"));
  _edTitle = new ZEMDlgEditor(_resFrame, ZEMString("edTitle"));
  _alias = new ZEMDlgLabel(_resFrame, ZEMString("Alias"));
  _aliasText = new ZEMDlgEditor(_resFrame, ZEMString("AliasText"));
  _accelFrame = new ZEMAcceleratorFrame(this, header);
  AddAnalyseNotificationCB(_accelFrame, _accelFrame->GetAccelModifNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMHeaderResources::AcceleratorModifiedCB));
  SetHeader(header);
}

ZEMHeaderResources::~ZEMHeaderResources() = default;

void ZEMHeaderResources::SetHeader(ZEMCommandHeader* header) {
  _header = header;
  if (header && _accelFrame) _accelFrame->SetHeader(header);
  UpdateFromHeader();
}

void ZEMHeaderResources::UpdateFromHeader() {
  SetAcceleratorSensitivity(ZEMDlgDisable);
  ZEMCommandHeader* header = _header.Get();
  if (!header) return;
  ZEMKeepAlive hold(header);
  _edTitle->SetText(header->GetTitle());
  _aliasText->SetText(header->GetUserAlias());
  if (_accelFrame) _accelFrame->SetAccelerator(header->GetAccelerator());
  // A representation standing in a menu answers by opening the editor.
  auto* opened = new ZEMFrameDnDNotification(14);
  if (ZEMCallbackManager* manager = header->GetCallbackManager())
    manager->DispatchCallbacks(ZEMCommandHeader::SetAcceleratorEvent(), opened, header);
  opened->Release();
}

void ZEMHeaderResources::AcceleratorModifiedCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMCommandHeader* header = _header.Get();
  if (!header || !_accelFrame) return;
  ZEMKeepAlive hold(header);
  ZEMUnicodeString text;
  _accelFrame->GetAccelerator(text);
  header->SetAccelerator(text);
}

void ZEMHeaderResources::SetAcceleratorSensitivity(unsigned long sensitivity) {
  if (_accelFrame) _accelFrame->SetSensitivity(sensitivity);
  if (ZEMDlgEditor* field = GetAcceleratorField()) field->SetSensitivity(sensitivity);
}

ZEMDlgEditor* ZEMHeaderResources::GetAcceleratorField() const { return _accelFrame ? _accelFrame->GetEditor() : nullptr; }

// The accepted text: one the editor refused never reaches the header.
void ZEMHeaderResources::GetAccelerator(ZEMUnicodeString& text) const {
  if (_accelFrame) text = _accelFrame->GetCurrentAccelerator();
  if (text == ZEMUStr("ZEMAfrNull")) text = ZEMUnicodeString();
}

ZEMString ZEMHeaderResources::GetResourceFilename(int level) const {
  if (level == 0) return ZEMString("ZEMHeaderResources");
  return ZEMDlgFrame::GetResourceFilename(level > 0 ? level - 1 : level);
}
