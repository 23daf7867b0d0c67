#include "ZEMHeaderResources.h"

#include "ZEMCommandHeader.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgLabel.h"
#include "ZEMDnDCustomize.h"

ZEMImplementClass(ZEMHeaderResources, Component, ZEMDlgFrame, "ApplicationFrame");

ZEMHeaderResources::ZEMHeaderResources(ZEMDialog* father, ZEMCommandHeader* header, ZEMDnDCustomize* dialog)
    : ZEMDlgFrame(father, ZEMString("HeaderResources")), _dialog(dialog) {
  _resFrame = new ZEMDlgFrame(this, ZEMString("resFrame"));
  _laTitle = new ZEMDlgLabel(_resFrame, ZEMString("laTitle"));
  _edTitle = new ZEMDlgEditor(_resFrame, ZEMString("edTitle"));
  _alias = new ZEMDlgLabel(_resFrame, ZEMString("Alias"));
  _aliasText = new ZEMDlgEditor(_resFrame, ZEMString("AliasText"));
  _laAccelerator = new ZEMDlgLabel(_resFrame, ZEMString("Accelerator"));
  _accelerator = new ZEMDlgEditor(_resFrame, ZEMString("AcceleratorText"));
  SetHeader(header);
}

ZEMHeaderResources::~ZEMHeaderResources() = default;

void ZEMHeaderResources::SetHeader(ZEMCommandHeader* header) {
  _header = header;
  UpdateFromHeader();
}

void ZEMHeaderResources::UpdateFromHeader() {
  _accelerator->SetSensitivity(ZEMDlgDisable);
  ZEMCommandHeader* header = _header.Get();
  if (!header) return;
  _edTitle->SetText(header->GetTitle());
  _aliasText->SetText(header->GetUserAlias());
  // A removed accelerator shows as an empty field.
  const ZEMUnicodeString& accelerator = header->GetAccelerator();
  _accelerator->SetText(accelerator == ZEMUStr("ZEMAfrNull") ? ZEMUnicodeString() : accelerator);
}

void ZEMHeaderResources::SetAcceleratorSensitivity(unsigned long sensitivity) {
  _accelerator->SetSensitivity(sensitivity);
}

void ZEMHeaderResources::GetAccelerator(ZEMUnicodeString& text) const { text = _accelerator->GetText(); }

ZEMString ZEMHeaderResources::GetResourceFilename(int level) const {
  if (level == 0) return ZEMString("ZEMHeaderResources");
  return ZEMDlgFrame::GetResourceFilename(level > 0 ? level - 1 : level);
}
