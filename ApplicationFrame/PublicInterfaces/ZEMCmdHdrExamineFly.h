#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeaderWithEditor.h"

// The immersive examine or fly command; its texts are those of the frame's
// view commands.
class ExportedByZEMApplicationFrame ZEMCmdHdrExamineFly : public ZEMCommandHeaderWithEditor {
  ZEMDeclareClass;

public:
  ZEMCmdHdrExamineFly(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument,
                      ZEMFrmState state);
  ZEMCmdHdrExamineFly(const ZEMString& identifier, const ZEMString& className, const ZEMString& argument, ZEMFrmState state);
  ZEMCmdHdrExamineFly(const ZEMString& identifier, const ZEMString& library, ZEMFrmState state);
  ZEMCmdHdrExamineFly(const ZEMString& identifier, ZEMFrmState state);
  ~ZEMCmdHdrExamineFly() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  // While the current window has a navigation viewer with a 3D picking, the
  // fly icons when its local transformation class is "NULL" or
  // "ZEMVRExamine", else the examine icons: kind 2 pressed ("IP_"), 4
  // focused ("IF_"), any other the normal one ("I_"). Without such a viewer
  // the header's own icon.
  const ZEMString& GetIconName(int kind = 0) override;
  // Every representation fetches the icon again.
  void ChangeIcon();

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMCmdHdrExamineFly(ZEMCommandHeader* source);
};
