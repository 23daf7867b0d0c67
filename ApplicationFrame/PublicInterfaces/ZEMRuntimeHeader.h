#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"
#include "ZEMIID.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMRuntimeHeader);

// Headers made while the application runs: the user's own commands, made in the customisation dialogs or restored
// from the settings at start-up. Texts, icons and accelerators are sought under the resource file "ZEMRuntimeHeader"
// first.
class ExportedByZEMApplicationFrame ZEMRuntimeHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  static const IID& ClassId() { return IID_ZEMRuntimeHeader; }
  // The command header's forms.
  ZEMRuntimeHeader(const ZEMString& identifier, const ZEMString& className, const ZEMString& argument,
                   ZEMFrmState state);
  ZEMRuntimeHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                   void* argument, ZEMFrmState state);
  // Empty command class: the library names it.
  ZEMRuntimeHeader(const ZEMString& identifier, const ZEMString& library, ZEMFrmState state);
  ~ZEMRuntimeHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMRuntimeHeader(ZEMCommandHeader* source);
};
