#pragma once
// Documentation trees on disk, as an installation lays them out, and what the
// help code shows and starts.
#include <string>
#include <vector>

#include "ZEMCommand.h"
#include "ZEMDialogDriver.h"
#include "ZEMEventLoop.h"
#include "ZEMDlgFile.h"
#include "ZEMHelpIdToURL.h"
#include "ZEMHelpNotify.h"
#include "ZEMIFmuDialogFactory.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMShellExecute.h"
#include "ZEMStartProcess.h"
#include "ZEMSysEnvManager.h"
#include "ZEMTestSupport.h"

// One documentation folder: catalogues and pages per language ("" English).
struct DocTree {
  std::string root;

  // <root>/English/resources/msgcatalog/<file> or
  // <root>/<L>/resources/msgcatalog/<L>/<file>.
  void Catalog(const std::string& language, const std::string& text,
               const std::string& file = "CommonId2url.ZEMNls") const {
    const std::string l = language.empty() ? "English" : language;
    std::string path = root + "/" + l + "/resources/msgcatalog/";
    if (!language.empty()) path += language + "/";
    ZEMWriteTestFile(path + file, text);
  }
  // A page under online/ (English) or online/<L>/.
  void Page(const std::string& language, const std::string& page) const {
    const std::string l = language.empty() ? "English" : language;
    ZEMWriteTestFile(root + "/" + l + "/online/" + (language.empty() ? "" : language + "/") + page, "<html></html>");
  }
};

// The frame's factory of folder boxes, keeping the box it made last.
class RecordingFactory : public ZEMIFmuDialogFactory {
public:
  ZEMDlgFile* CreateFileBox(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style) override {
    made = new ZEMDlgFile(parent, name, style);
    return made;
  }
  ZEMDlgFile* made = nullptr;
};

// Each test: its own settings, catalogues and process-wide help state; the
// boxes shown are recorded, starts and opens are recorded, nothing starts.
class HelpTest : public ZEMIsolatedTest {
protected:
  HelpTest() {
    ZEMHelpIdToURL::ResetForTests();
    ZEMInteractiveApplication::ClearMessageBoxRecords();
    _previousStart = ZEMSetProcessStartRecorder([this](const std::vector<std::string>& argv, bool) {
      starts.push_back(argv);
      return 0;
    });
    _previousOpen = ZEMSetShellExecuteRecorder([this](const std::u16string& verb, const std::u16string& file) {
      opened.push_back(ZEMUnicodeString(file).ToUTF8());
      openedVerbs.push_back(ZEMUnicodeString(verb).ToUTF8());
      return openAnswer;
    });
  }
  ~HelpTest() override {
    EndBoxes();
    ZEMHelpIdToURL::ResetForTests();
    ZEMSysEnvManager::SetEnvFileProductLine("");
    ZEMSetProcessStartRecorder(std::move(_previousStart));
    ZEMSetShellExecuteRecorder(std::move(_previousOpen));
  }

  DocTree Tree(const std::string& name) const { return DocTree{_docs / name}; }
  std::string Docs(const std::string& name) const { return _docs / name; }

  // The codes of the help error boxes shown so far.
  static std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const auto& record : ZEMInteractiveApplication::GetMessageBoxRecords())
      if (record.name == ZEMString("NoDocNotify")) texts.push_back(record.text.ToUTF8());
    return texts;
  }
  // Presses OK on every help error box still shown, and lets them go.
  static void EndBoxes() {
    ZEMEventLoop::Get().RunAsAnalysis([] {
      for (ZEMHelpNotify* box : ZEMHelpNotify::GetShown()) ZEMDialogDriver::PressOK(box);
    });
    ZEMEventLoop::Get().RunUntilIdle();
  }

  std::vector<std::vector<std::string>> starts;
  std::vector<std::string> opened;
  std::vector<std::string> openedVerbs;
  HINSTANCE openAnswer = 42;

private:
  ZEMScopedTempDir _docs{"zem-docs"};
  ZEMProcessStartRecorder _previousStart;
  ZEMShellExecuteRecorder _previousOpen;
};
