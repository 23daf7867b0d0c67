/*
 * Chooses a header's icon from the navigation mode of the current window's 3D viewer. GetIconName
 * works it out at each call, and ChangeIcon tells the listeners that the icon has changed.
 */
#include "ZEMCmdHdrExamineFly.h"

#include "ZEM3DPicking.h"
#include "ZEMAfrFrameServices.h"
#include "ZEMAfrHeaderFamily.h"
#include "ZEMNavigation3DViewer.h"

ZEMAfrImplementHeaderClass(ZEMCmdHdrExamineFly, ZEMCommandHeaderWithEditor)
ZEMAfrImplementHeaderResourceFile(ZEMCmdHdrExamineFly, ZEMCommandHeaderWithEditor, "ZEMFrmCmdHeader")
ZEMAfrImplementHeaderFamilyPointerForm(ZEMCmdHdrExamineFly, ZEMCommandHeaderWithEditor)
ZEMAfrImplementHeaderFamilyOtherForms(ZEMCmdHdrExamineFly, ZEMCommandHeaderWithEditor)

ZEMCmdHdrExamineFly::ZEMCmdHdrExamineFly(ZEMCommandHeader* source) : ZEMCommandHeaderWithEditor(source) {}

const ZEMString& ZEMCmdHdrExamineFly::GetIconName(int kind) {
  auto* viewer = dynamic_cast<ZEMNavigation3DViewer*>(ZEMAfrFrameServices::Get().GetCurrentWindowViewer());
  ZEM3DPicking* picking = viewer ? viewer->Get3DPicking() : nullptr;
  if (!picking) return ZEMCommandHeaderWithEditor::GetIconName(kind);
  // Made once and never destroyed, since references to them are handed out.
  static const ZEMString* const icons[2][3] = {
      {new ZEMString("I_VRFly"), new ZEMString("IP_VRFly"), new ZEMString("IF_VRFly")},
      {new ZEMString("I_VRExamine"), new ZEMString("IP_VRExamine"), new ZEMString("IF_VRExamine")}};
  const std::string& name = picking->GetLocalTransformationClassName().str();
  // Row 0, the fly icons, goes with ZEMVRExamine or NULL, and row 1, the examine icons, with
  // another name. So ZEMVRExamine with kind 2 gives IP_VRFly.
  const int examine = name == "NULL" || name == "ZEMVRExamine" ? 0 : 1;
  const int state = kind == 2 ? 1 : kind == 4 ? 2 : 0;
  return *icons[examine][state];
}

void ZEMCmdHdrExamineFly::ChangeIcon() { lSetIconCB(nullptr, nullptr, nullptr, nullptr, 0); }
