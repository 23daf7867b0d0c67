#pragma once
// The frame with one editor of a document, current, in the test module's
// workshop "TstCsWs" and its workbench "TstCsWbA"; headers declared in the
// global list before the editor's copy was made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMCmdWorkbenchLoader.h"
#include "ZEMEventLoop.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmContext.h"
#include "ZEMRuntimeHeader.h"
#include "ZEMTestMainFrame.h"
#include "ZEMTestSupport.h"
#include "l_ZEMCommandHeader.h"

class CommandSetsTest : public ZEMIsolatedTest {
protected:
  CommandSetsTest() {
    if (ZEMBaseUnknown* loader = ZEMCreateExternalObject("TstCsLoader", nullptr, "ZEMCsTestSets", nullptr))
      loader->Release();
    else
      ADD_FAILURE() << "the command-set test module did not load";
    for (const char* id : {"Undo", "WsCmd", "WbACmd", "WsAddinCmd", "WbAddinCmd", "AvailCmd", "Other"})
      new ZEMCommandHeader(ZEMString(id), 1);
    new ZEMRuntimeHeader(ZEMString("UserMade"), ZEMString("TstLib"), 1);
    // Known by an alias in a set, not by its identifier.
    (new ZEMCommandHeader(ZEMString("NickWb"), 1))->GetLetterObject()->SetAlias(ZEMString("WbACmd"));
    (new ZEMCommandHeader(ZEMString("NickZoom"), 1))->GetLetterObject()->SetAlias(ZEMString("Zoom"));
    editor = _frame.NewDocumentEditor("Doc");
    ZEMFrmContext::GetContext()->SetEditor(editor);
    ZEMFrmContext::GetContext()->SetWorkshopName(ZEMString("TstCsWs"));
    ZEMFrmContext::GetContext()->SetWorkbenchName(ZEMString("TstCsWbA"));
    Turn();
  }
  ~CommandSetsTest() override {
    Turn();
    ZEMCmdWorkbenchLoader::ClearPendingCommandSets();
  }

  static void Turn() { ZEMEventLoop::Get().RunUntilIdle(); }
  ZEMCommandHeaderList* List() const { return editor->GetHeaderList(ZEMString("TstCsWs")); }
  ZEMCommandHeader* Header(const char* id) const {
    ZEMCommandHeader* header = List() ? List()->GetHeader(ZEMString(id), 0) : nullptr;
    EXPECT_NE(header, nullptr) << id;
    return header;
  }
  // The headers of the editor's list that a lock holds, among those asked.
  std::vector<std::string> Locked(const std::vector<std::string>& ids) const {
    std::vector<std::string> locked;
    for (const std::string& id : ids)
      if (ZEMCommandHeader* header = Header(id.c_str()); header && !header->GetAvailability(2)) locked.push_back(id);
    return locked;
  }
  const std::vector<std::string> everyone = {"Undo",      "WsCmd",  "WbACmd",   "WsAddinCmd", "WbAddinCmd",
                                             "AvailCmd",  "Other",  "UserMade", "NickWb",     "NickZoom",
                                             "TstCsWbACmd"};

  ZEMTestMainFrame _frame;
  ZEMFrmEditor* editor = nullptr;
};
