#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The base of the frame's editor-dependent headers (window, view, compass
// commands). For now it adds its identity and the resource file
// "ZEMCommandHeaderWithEditor" in front of the command header's chain; its
// availability is the command header's.
class ExportedByZEMApplicationFrame ZEMCommandHeaderWithEditor : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  // The command header's forms.
  ZEMCommandHeaderWithEditor(const ZEMString& identifier, const ZEMString& className, const ZEMString& argument,
                             ZEMFrmState state);
  ZEMCommandHeaderWithEditor(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                             void* argument, ZEMFrmState state);
  ZEMCommandHeaderWithEditor(const ZEMString& identifier, const ZEMString& library, ZEMFrmState state);
  ZEMCommandHeaderWithEditor(const ZEMString& identifier, ZEMFrmState state);
  ~ZEMCommandHeaderWithEditor() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMCommandHeaderWithEditor(ZEMCommandHeader* source);
};
