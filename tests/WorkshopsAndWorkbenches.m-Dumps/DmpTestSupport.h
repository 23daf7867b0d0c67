#pragma once
// The frame as start-up makes it, with the dump test workshop loaded by
// name and made current, and readers of what the dumps write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZEMApplicationFrame.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMFrmLayout.h"
#include "ZEMTestSupport.h"
#include "l_ZEMApplicationFrame.h"

class DumpTest : public ZEMIsolatedTest {
protected:
  DumpTest();
  ~DumpTest() override;

  static l_ZEMApplicationFrame* Letter() { return l_ZEMApplicationFrame::GetFrame(); }
  // "TstDmpWs" made current, with its workbench "TstDmpWb".
  ZEMCmdWorkshop* EnterWorkshop();
  ZEMCmdWorkbench* Workbench() const;

  ZEMScopedTempDir out{"zem-dump"};

private:
  ZEMFrmLayout* _layout = nullptr;
  ZEMApplicationFrame* _envelope = nullptr;
};

// The text of a file, "" when it cannot be read.
std::string FileText(const std::string& path);
// The golden file of the suite.
std::string Golden(const std::string& name);
// The elements of an XML file as libxml2 reads them back, one line each:
// depth blanks, the name, then name=value of each attribute; "" when it
// does not parse.
std::string ParsedBack(const std::string& path);
