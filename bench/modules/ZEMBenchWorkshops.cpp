// Bench module: registers ZEM_BENCH_WORKSHOPS workshops ("BenchWs1", ...)
// as a feature module does when it loads (a factory token and a workshop
// interface each); none of them is made unless it becomes current.
#include <memory>
#include <string>
#include <vector>

#include "ZEMCmdWorkshop.h"
#include "ZEMExtension.h"
#include "ZEMFactoryToken.h"
#include "ZEMIWorkshop.h"
#include "ZEMInterfaceDictionary.h"

namespace {
class ZEMBenchWorkshop : public ZEMExtension, public ZEMIWorkshop {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIWorkshop>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  void DeclareHeaders() override {}
  ZEMCmdWorkshop* CreateAccessTree() override { return nullptr; }
  const char* GetConfigurationInterfaceName() override { return nullptr; }
  const char* GetAddinInterfaceName() override { return nullptr; }
};
ZEMImplementExtension(ZEMBenchWorkshop, CodeExtension, ZEMExtension, BenchWs, "ZEMBenchWorkshops");

const int registered = [] {
  static std::vector<std::unique_ptr<ZEMFactoryToken>> tokens;
  for (int i = 1; i <= ZEM_BENCH_WORKSHOPS; ++i) {
    const std::string name = "BenchWs" + std::to_string(i);
    ZEMInterfaceDictionary::Register(name.c_str(), IID_ZEMIWorkshop, "ZEMIWorkshop",
                                     &ZEMMakeExtension<ZEMBenchWorkshop>);
    tokens.push_back(std::make_unique<ZEMFactoryToken>(name.c_str(), name.c_str()));
  }
  return ZEM_BENCH_WORKSHOPS;
}();
}  // namespace
