#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The headers of the graphic properties toolbar; state 1.
class ExportedByZEMApplicationFrame ZEMHeaderGraphicProperties : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMHeaderGraphicProperties(const ZEMString& identifier);
  ZEMHeaderGraphicProperties(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument);
  ~ZEMHeaderGraphicProperties() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMHeaderGraphicProperties(ZEMCommandHeader* source);
};
