// A feature module as the frame sees it: it registers the factory of the
// workshop "TstWs" when it loads. The workshop declares the header
// "TstWsCmd" into the current list each time it is asked.
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMExtension.h"
#include "ZEMFactoryToken.h"
#include "ZEMIWorkshop.h"
#include "ZEMInterfaceDictionary.h"
#include "l_ZEMApplicationFrame.h"

#define ExportedByTstModule __attribute__((visibility("default")))

namespace {
int declareCount = 0;
ZEMString accessWhileDeclaring;
}  // namespace

extern "C" ExportedByTstModule int ZEMFrmTestWorkshopsDeclareCount() { return declareCount; }
extern "C" ExportedByTstModule const char* ZEMFrmTestWorkshopsAccessWhileDeclaring() {
  return accessWhileDeclaring.ConvertToChar();
}

class TstWorkshopFactory : public ZEMExtension, public ZEMIWorkshop {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIWorkshop>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  void DeclareHeaders() override {
    ++declareCount;
    if (l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame())
      accessWhileDeclaring = frame->GetAccessUnderConstruction();
    new ZEMCommandHeader(ZEMString("TstWsCmd"), 1);
  }
  ZEMCmdWorkshop* CreateAccessTree() override { return new ZEMCmdWorkshop(ZEMString("TstWs"), ZEMCmdAccess::Declared); }
  const char* GetConfigurationInterfaceName() override { return nullptr; }
  const char* GetAddinInterfaceName() override { return nullptr; }
};
ZEMImplementExtension(TstWorkshopFactory, CodeExtension, ZEMExtension, TstWsFactory, "ApplicationFrameTests");
ZEMImplementTIE(ZEMIWorkshop, TstWsFactory, TstWorkshopFactory);

// Also a token whose factory implements nothing.
[[maybe_unused]] static const ZEMFactoryToken tstToken("TstWsFactory", "TstWs");
[[maybe_unused]] static const ZEMFactoryToken tstBrokenToken("TstNoSuchFactory", "TstBrokenWs");
