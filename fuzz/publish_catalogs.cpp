// The publishing catalogues from outside text: the input is the file text
// of "SettingsPublishCatalogPath", read as the platform reads a settings
// file; the customise dialog's catalogue category is then filled from it.
// Checks: nothing is sized by the stored count (no more catalogues read
// than path keys stored), the category lists at most one line per
// catalogue read, each line a catalogue command of a path read under its
// alias, and the list's lines and identifiers stay one for one. One Orvix serves
// many inputs with its customise dialog open; its headers and records grow
// with the paths seen, so every few hundred inputs it ends and starts again.
#include <cstdint>
#include <string>
#include <string_view>

#include "Orvix.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDnDCustomize.h"
#include "ZEMEventLoop.h"
#include "ZEMExit.h"
#include "ZEMFuzzOrvix.h"
#include "ZEMFuzzSupport.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMSettingRepository.h"

namespace {
constexpr int kInputsPerApplication = 256;

Orvix* application = nullptr;
int inputs = 0;

ZEMDnDCustomize* Start() {
  // Each Orvix starts on fresh settings: the stored titles of the last one
  // would otherwise win over the aliases it is checked against.
  ZEMFuzzFreshDir("settings");
  ZEMSettingRepository::ResetForTests();
  application = new Orvix();
  ZEMListValZEMString args;
  args.Append(ZEMString("orvix"));
  application->SetArgs(args);
  application->BeginApplication();
  ZEMEventLoop& loop = ZEMEventLoop::Get();
  loop.RunAsAnalysis([] { ZEMCommandHeader::StartCommand(ZEMString("DragDropCustomize")); });
  loop.RunUntilIdle();
  inputs = 0;
  return ZEMCurrentCustomizeDialog;
}


int PathKeys(const ZEMSettingRepository& repository) {
  int keys = 0;
  for (const ZEMString& key : repository.ListKeys())
    if (key.view().rfind("PublishingCatalogPath", 0) == 0) ++keys;
  return keys;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("ZEM_SETTINGS_DIR", (ZEMFuzzPrivateDir() + "/settings").c_str(), 1);
  ::setenv("ZEMNoStartDocument", "1", 1);
  ZEMSetExitHandler([](int) { ZEMEventLoop::Get().RequestQuit(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ZEMDnDCustomize* dialog = application ? ZEMCurrentCustomizeDialog : Start();
  ZEM_FUZZ_CHECK(dialog && dialog->GetCommandsList());
  ZEMSettingRepository* repository = ZEMSettingRepository::GetRepository("SettingsPublishCatalogPath");
  ZEM_FUZZ_CHECK(repository);
  repository->Parse(text);

  ZEMListValZEMUnicodeString pathList, aliasList;
  ZEMListValZEMUnicodeString* paths = &pathList;
  ZEMListValZEMUnicodeString* aliases = &aliasList;
  const HRESULT read = ZEMDnDCustomize::ReadAllPublishingCatalogPath(paths, aliases);
  ZEM_FUZZ_CHECK(pathList.Size() <= PathKeys(*repository));
  if (SUCCEEDED(read)) ZEM_FUZZ_CHECK(pathList.Size() == aliasList.Size());

  ZEMDlgSelectorList* list = dialog->GetCommandsList();
  const int before = list->GetLineCount();
  int count = 0;
  ZEMEventLoop::Get().RunAsAnalysis([&] { dialog->UpdateComListWithCatalogs(count); });
  ZEM_FUZZ_CHECK(count >= 0 && count <= (SUCCEEDED(read) ? pathList.Size() : 0));
  ZEM_FUZZ_CHECK(list->GetLineCount() == before + count);
  ZEM_FUZZ_CHECK(dialog->GetCommandIds().Size() == list->GetLineCount());
  for (int line = before; line < list->GetLineCount(); ++line) {
    ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(dialog->GetCommandIds()[line + 1], 0);
    ZEM_FUZZ_CHECK(header && header->GetClass() == "ZEMCatalogLaunchObjectCmd");
    // A path stored twice lists once, under its first alias; the second
    // retitles its header.
    bool ofAPath = false;
    for (int i = 1; i <= pathList.Size() && !ofAPath; ++i)
      ofAPath = header->GetDialogLongHelp() == pathList[i] && list->GetLine(line) == aliasList[i];
    ZEM_FUZZ_CHECK(ofAPath);
  }
  ZEMEventLoop::Get().RunUntilIdle();
  ZEMInteractiveApplication::ClearMessageBoxRecords();
  if (++inputs >= kInputsPerApplication) ZEMFuzzEndOrvix(application);
  return 0;
}
