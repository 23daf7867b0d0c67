#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// A view header of a module: it starts the frame's view command
// (ZEMFrmViewCmd) with the argument given, the view command name. Texts are
// sought under the resource file "ZEMWindowHeader" first.
class ExportedByZEMApplicationFrame ZEMWindowHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMWindowHeader(const ZEMString& identifier, const ZEMString& argument, int state);
  ~ZEMWindowHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  // The argument given to the constructor; null in a clone.
  const ZEMString* GetOwnArgument() const { return _argument; }

protected:
  explicit ZEMWindowHeader(ZEMCommandHeader* source);

private:
  const ZEMString* _argument = nullptr;
};
