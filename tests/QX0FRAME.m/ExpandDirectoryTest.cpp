// The expansion of a leading environment variable in a directory path.
#include <gtest/gtest.h>

#include "ExpandDirectory.h"
#include "ZEMTestSupport.h"

namespace {

TEST(ExpandDirectoryTest, ExpandsOnlyALeadingVariableUpToTheFirstBackslash) {
  ZEMScopedEnv home("ZEMTST_HOME", "/home/ann");
  ZEMScopedEnv spaced("ZEMTST_SPACED", "C:\\My $Docs\\");
  ZEMScopedEnv unset("ZEMTST_UNSET", nullptr);
  ZEMScopedEnv slashed("ZEMTST_HOME/docs", nullptr);
  struct Case {
    const char* path;
    const char* expanded;
  };
  const Case cases[] = {
      {"$ZEMTST_HOME\\docs", "/home/ann\\docs"},
      {"$ZEMTST_HOME", "/home/ann"},
      {"$ZEMTST_HOME\\", "/home/ann\\"},
      {"$ZEMTST_HOME\\a\\b", "/home/ann\\a\\b"},
      {"$ZEMTST_HOME/docs", ""},  // a slash is part of the name
      {"$ZEMTST_UNSET\\docs", "\\docs"},
      {"$ZEMTST_UNSET", ""},
      {"$\\docs", "\\docs"},  // an empty name
      {"$", ""},
      {"docs\\$ZEMTST_HOME", "docs\\$ZEMTST_HOME"},
      {"/abs/$ZEMTST_HOME", "/abs/$ZEMTST_HOME"},
      {"", ""},
      // The value as it stands: neither expanded again nor given a separator.
      {"$ZEMTST_SPACED\\x", "C:\\My $Docs\\\\x"},
      {"$ZEMTST_HOMEdocs", ""},
      {"$A=B\\docs", "\\docs"},  // no variable can have that name
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExpandDirectory(ZEMUStr(c.path)).ToUTF8(), c.expanded) << c.path;
}

}  // namespace
