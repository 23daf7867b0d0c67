#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"
#include "ZEMIID.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMFrameHeader);

// The frame's own commands; the base of the status, other-selection and journal headers. Texts, icons and
// accelerators are sought under the resource file "ZEMFrameHeader" first.
class ExportedByZEMApplicationFrame ZEMFrameHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  static const IID& ClassId() { return IID_ZEMFrameHeader; }
  // The command header's forms.
  ZEMFrameHeader(const ZEMString& identifier, const ZEMString& className, const ZEMString& argument,
                 ZEMFrmState state);
  ZEMFrameHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                 void* argument, ZEMFrmState state);
  // Empty command class: the library names it.
  ZEMFrameHeader(const ZEMString& identifier, const ZEMString& library, ZEMFrmState state);
  ~ZEMFrameHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMFrameHeader(ZEMCommandHeader* source);
};
