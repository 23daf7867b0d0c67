// Arbitrary stored "VisualizationRepository" values and modification texts
// given to both toolbar sliders: a slider always shows a number within its
// range, a stored value reaches the session only through a slider, a move
// writes a session pair within the range, and a gone slider leaves no
// subscription.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ZEMCallbackManager.h"
#include "ZEMCmdStarter.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgSpinner.h"
#include "ZEMDlgToolBar.h"
#include "ZEMDynamicQualitySettings.h"
#include "ZEMEventLoop.h"
#include "ZEMFuzzSupport.h"
#include "ZEMVisuPerfoLODToolRep.h"
#include "ZEMVisuPerfoPCullingToolRep.h"
#include "ZEMVizViewer.h"

namespace {

// Copies the bit pattern rather than converting the number, so the input can reach NaN, infinities
// and negative values: 0x7FC00000 gives NaN, 0x42200000 gives 40.0.
float FloatOf(std::int32_t bits) {
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// One stored value of key, of a type the input chooses.
void Store(ZEMFuzzInput& in, ZEMSettingRepository* settings, const char* key) {
  // Kinds 0 to 5 have their own case; 6 falls to the default and stores NaN.
  const std::uint8_t kind = in.Byte() % 7;
  const std::int32_t a = in.Int(), b = in.Int();
  double real = 0;
  // a is the high half: a = 0x40440000 with b = 0 makes 40.0. Without the inner casts a negative b
  // would sign-extend and set every bit of the high half.
  const std::uint64_t bits = static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32 | static_cast<std::uint32_t>(b);
  std::memcpy(&real, &bits, sizeof real);
  switch (kind) {
    case 0: settings->RemoveSetting(key); break;
    case 1: settings->WriteSetting(key, a); break;
    case 2: settings->WriteSetting(key, real); break;
    case 3: settings->WriteSetting(key, ZEMString(in.Bytes())); break;
    case 4: settings->WriteSetting(key, std::vector<double>{real, 1.0}); break;
    case 5: settings->WriteSetting(key, ZEMUnicodeString(in.Units())); break;
    default: settings->WriteSetting(key, std::numeric_limits<double>::quiet_NaN()); break;
  }
}

bool Inside(const ZEMDlgSpinner* slider) {
  const float v = slider->GetCurrentValue();
  return !std::isnan(v) && v >= 0.0f && v <= 40.0f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Being static, this runs once per process, ahead of the first GetRepository call.
  static const bool env = ::setenv("ZEM_SETTINGS_DIR", (ZEMFuzzPrivateDir() + "/settings").c_str(), 1) == 0;
  ZEM_FUZZ_CHECK(env);
  ZEMFuzzInput in(data, size);
  ZEMSettingRepository* settings = ZEMSettingRepository::GetRepository(ZEMVisualizationRepositoryName);
  ZEM_FUZZ_CHECK(settings);
  // Clears what the previous input stored, so that a result depends on this input alone.
  settings->RemoveAll();
  Store(in, settings, "DynamicLOD");
  Store(in, settings, "DynamicCull");
  for (const char* lock : {"DynamicLOD.Lock", "DynamicCull.Lock"})
    if (in.Byte() & 1) settings->WriteSetting(lock, ZEMString(in.Bytes()));
  ZEMVizViewer::ResetSessionDynamicQuality();
  const float sessionLOD = FloatOf(in.Int());
  const int sessionCull = in.Int();
  ZEMVizViewer::SetSessionDynamicQuality(sessionLOD, sessionCull);
  // Counted after the harness's own set, so any later rise before the first move comes from
  // building the sliders.
  const int sets = ZEMVizViewer::GetSessionDynamicQualityCount();

  auto* toolbar = new ZEMDlgToolBar(nullptr, ZEMString("Performance"));
  auto* lodStarter = new ZEMCmdStarter(ZEMString("FastEditLOD"), ZEMCmdAccess::Declared);
  auto* cullStarter = new ZEMCmdStarter(ZEMString("FastEditPCulling"), ZEMCmdAccess::Declared);
  ZEMVisuPerfoToolRep* reps[2] = {new ZEMVisuPerfoLODToolRep(lodStarter, toolbar),
                                  new ZEMVisuPerfoPCullingToolRep(cullStarter, toolbar)};
  for (ZEMVisuPerfoToolRep* rep : reps) ZEM_FUZZ_CHECK(rep->GetSlider() && Inside(rep->GetSlider()));
  // Building the sliders may read stored values but must not write them to the session.
  ZEM_FUZZ_CHECK(ZEMVizViewer::GetSessionDynamicQualityCount() == sets);

  for (int step = 0; step < 64 && !in.Empty(); ++step) {
    const std::uint8_t what = in.Byte();
    // The two low bits choose the action and bit 2 the slider: 6 moves the culling slider, 2 the
    // LOD one.
    switch (what % 4) {
      case 0: settings->NotifyModified(in.Bytes()); break;
      case 1: Store(in, settings, what & 4 ? "DynamicCull" : "DynamicLOD"); break;
      case 2: {
        ZEMDlgSpinner* slider = reps[what & 4 ? 1 : 0]->GetSlider();
        slider->SetSensitivity(ZEMDlgEnable);
        ZEM_FUZZ_CHECK(ZEMDialogDriver::SetSpinnerValue(slider, FloatOf(in.Int())) == S_OK);
        float lod = 0;
        int cull = 0;
        ZEMVizViewer::GetSessionDynamicQuality(lod, cull);
        // Only the moved slider's half is checked, because the other may still hold the raw number
        // set for the session above.
        if (what & 4) ZEM_FUZZ_CHECK(cull >= 0 && cull <= 40);
        else ZEM_FUZZ_CHECK(!std::isnan(lod) && lod >= 0.0f && lod <= 40.0f);
        break;
      }
      // A real key before the tab takes the arbitrary tail past the key match, which case 0 would
      // seldom reach.
      default: settings->NotifyModified(std::string(what & 4 ? "DynamicCull" : "DynamicLOD") + "\t" + in.Bytes()); break;
    }
    // Pending work runs first, so the range check sees the sliders after their reactions to this
    // step.
    ZEMEventLoop::Get().RunUntilIdle();
    for (ZEMVisuPerfoToolRep* rep : reps) ZEM_FUZZ_CHECK(Inside(rep->GetSlider()));
  }

  // The reps go before the toolbar they were built on, and the loop is drained so that deferred
  // deletion is done before subscriptions are counted.
  for (ZEMVisuPerfoToolRep* rep : reps) ZEMCommandDeletion(rep);
  ZEMEventLoop::Get().RunUntilIdle();
  ZEM_FUZZ_CHECK(settings->GetCallbackManager()->GetCallbackCount(ZEMSettingRepository::Repository_Modified()) == 0);
  toolbar->Deletion();
  lodStarter->Release();
  cullStarter->Release();
  ZEMEventLoop::Get().RunUntilIdle();
  return 0;
}
