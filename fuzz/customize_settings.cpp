// "FrameConfig" and "FrameGeneral" file texts of any bytes (the first up to
// a NUL byte, the second after it), then the customise dialog's pages built
// on them and refreshed: the start-menu page, the user workbenches page and
// the options. Nothing is sized by a stored count, every list shows at most
// what the settings hold, the button ratio stays within 1.0 .. 5.0, and
// showing the pages writes nothing.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ZEMDlgDialog.h"
#include "ZEMDlgMultiList.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDlgSpinner.h"
#include "ZEMDlgTabContainer.h"
#include "ZEMDnDCustomize.h"
#include "ZEMEventLoop.h"
#include "ZEMFavWorkPage.h"
#include "ZEMFuzzSupport.h"
#include "ZEMSettingRepository.h"
#include "ZEMTwoListFrame.h"
#include "ZEMUserWorkPage.h"
#include "ZEMWorkbench.h"

namespace {
// The user-workbench records and the locks, as text.
std::string PagesKeys(ZEMSettingRepository* config) {
  std::string text;
  for (const ZEMString& key : config->ListKeys()) {
    const std::string name = key.ConvertToChar();
    if (name != "nb" && name.rfind("userWork", 0) != 0 && name != "NbForbiddenWkbs" && name != "ForbiddenWorkbenches")
      continue;
    ZEMString value;
    ZEMUnicodeString unicode;
    int number = 0;
    text += name + "=";
    if (SUCCEEDED(config->ReadSetting(name.c_str(), number))) text += std::to_string(number);
    else if (SUCCEEDED(config->ReadSetting(name.c_str(), unicode))) text += unicode.ToUTF8();
    else if (SUCCEEDED(config->ReadSetting(name.c_str(), value))) text += value.ConvertToChar();
    text += "\n";
  }
  return text;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool env = ::setenv("ZEM_SETTINGS_DIR", (ZEMFuzzPrivateDir() + "/settings").c_str(), 1) == 0;
  ZEM_FUZZ_CHECK(env);
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = input.find('\0');
  ZEMSettingRepository* config = ZEMSettingRepository::GetRepository("FrameConfig");
  ZEMSettingRepository* general = ZEMSettingRepository::GetRepository("FrameGeneral");
  ZEM_FUZZ_CHECK(config && general);
  config->RemoveAll();
  general->RemoveAll();
  config->Parse(input.substr(0, cut));
  if (cut != std::string_view::npos) general->Parse(input.substr(cut + 1));
  ZEMWorkbench::ResetForTests();
  ZEMFavWorkPage::GetUnlockedThisRun().RemoveAll();
  const std::string configBefore = PagesKeys(config), generalBefore = general->Serialize();

  auto* dialog = new ZEMDnDCustomize(nullptr);
  auto* userPage = new ZEMUserWorkPage(dialog->GetTabContainer());
  userPage->UpdateList();
  dialog->UpdatePages();
  ZEMEventLoop::Get().RunUntilIdle();

  ZEM_FUZZ_CHECK(userPage->GetList()->GetLineCount() <= config->GetSize());
  ZEMTwoListFrame* twoList = dialog->GetFavPage()->GetTwoList();
  ZEM_FUZZ_CHECK(twoList->GetRightListWidget()->GetLineCount() <= ZEMTwoListFrame::kMaxFavourites);
  ZEM_FUZZ_CHECK(twoList->GetLeftListWidget()->GetLineCount() <= twoList->GetLeftList().Size());
  auto* slider = dynamic_cast<ZEMDlgSpinner*>(dialog->FindChild(ZEMString("iconsSlider"), true));
  ZEM_FUZZ_CHECK(slider);
  const float ratio = slider->GetCurrentValue();
  ZEM_FUZZ_CHECK(!std::isnan(ratio) && ratio >= 1.0f && ratio <= 5.0f);
  // The catalogue keeps its favourites as it reads them; the pages' own
  // keys and the options stay as stored.
  ZEM_FUZZ_CHECK(PagesKeys(config) == configBefore && general->Serialize() == generalBefore);

  // The commit of the lock marks keeps the pages whole.
  dialog->GetFavPage()->UpdateForbiddenWorkbenches();
  dialog->UpdatePages();
  ZEMCommandDeletion(dialog);
  ZEMEventLoop::Get().RunUntilIdle();
  return 0;
}
