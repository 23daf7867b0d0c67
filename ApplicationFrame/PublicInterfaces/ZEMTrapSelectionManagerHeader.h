#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"
#include "ZEMList.h"
#include "ZEMResult.h"

// Keeps the trap mode headers and the mode started when none is left; state 1.
class ExportedByZEMApplicationFrame ZEMTrapSelectionManagerHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMTrapSelectionManagerHeader(const ZEMString& identifier);
  ~ZEMTrapSelectionManagerHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  // E_FAIL when the identifier is registered already.
  HRESULT AddTrapHeader(const ZEMString& identifier);
  HRESULT SetDefaultHeader(const ZEMString& identifier);
  // The registered mode headers, in registration order.
  const ZEMListValZEMString& GetTrapHeaders() const { return _modes; }
  const ZEMString& GetDefaultHeader() const { return _defaultMode; }

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMTrapSelectionManagerHeader(ZEMCommandHeader* source);

private:
  ZEMListValZEMString _modes;
  ZEMString _defaultMode;
};
