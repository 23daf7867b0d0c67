// A user of orvix works in the navigation 3D view of a feature module
// (loaded by name): the view headers act on its viewer and show its state.
#include <gtest/gtest.h>

#include <string>

#include "SurfaceTestSupport.h"

namespace {

class ViewsEndToEndTest : public ::testing::Test {
protected:
  SurfaceOutcome RunOrvix(const std::string& input) {
    ZEMWriteTestFile(modules / "Views.ZEMDic", "# the view commands' feature module\nZEMVwsTstViews\n");
    return SurfaceRun(ZEM_ORVIX_PATH, {},
                      {"ZEM_MODULE_PATH=" + modules.path(), "ZEM_SETTINGS_DIR=" + settings.path(),
                       "ZEM_RESOURCE_PATH=" ZEM_INSTALLED_RESOURCES, "ZEM_DISPLAY=console", "ZEM_TRACE="},
                      input);
  }
  ZEMScopedTempDir modules{"zem-views-modules"};
  ZEMScopedTempDir settings{"zem-views-settings"};
};

}  // namespace
