/*
 * A test environment registered during static initialisation builds the QApplication in SetUp and
 * drops it in TearDown, so TestQtApplication may be called only between the two.
 */
#include "DesktopTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class QtEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    application = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { application.reset(); }

  // QApplication keeps references to argc and argv, so they are members that outlive it, not
  // locals of SetUp.
  int argc = 1;
  char name[32] = "PlatformDesktopTests";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QApplication> application;
};

QtEnvironment* const environment =
    static_cast<QtEnvironment*>(::testing::AddGlobalTestEnvironment(new QtEnvironment));

}  // namespace

QApplication& TestQtApplication() { return *environment->application; }
