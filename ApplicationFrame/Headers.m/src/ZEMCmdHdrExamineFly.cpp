#include "ZEMCmdHdrExamineFly.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMCmdHdrExamineFly, ZEMCommandHeaderWithEditor)
ZEMAfrImplementHeaderResourceFile(ZEMCmdHdrExamineFly, ZEMCommandHeaderWithEditor, "ZEMFrmCmdHeader")
ZEMAfrImplementHeaderFamilyPointerForm(ZEMCmdHdrExamineFly, ZEMCommandHeaderWithEditor)
ZEMAfrImplementHeaderFamilyOtherForms(ZEMCmdHdrExamineFly, ZEMCommandHeaderWithEditor)

ZEMCmdHdrExamineFly::ZEMCmdHdrExamineFly(ZEMCommandHeader* source) : ZEMCommandHeaderWithEditor(source) {}
