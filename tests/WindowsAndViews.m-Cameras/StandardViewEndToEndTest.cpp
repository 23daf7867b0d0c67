// A user of orvix works in a window of a feature module (loaded by name)
// that shows a 3D viewer and runs the module's command with the name of a
// standard view: the window's viewer shows that view, and "ProjectionType"
// the projection it is in.
#include "OrvixTestSupport.h"
#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCameraTools.h"
#include "ZEM3DViewer.h"
#include "ZEM2DViewer.h"
#include "ZEMFrm2DCamera.h"
#include "ZEMFrm3DCamera.h"
#include "ZEMDialogDump.h"
#include "ZEMFrmWindow.h"
#include "ZEMRadioHeader.h"

namespace {

// Drives the application through command headers and reads the outcome back as messages and as a
// text dump of its dialogs.
class StandardViewEndToEndTest : public OrvixTest {
protected:
  // The header's command, with the user's words as the host hands them on.
  void Run(const char* identifier, const char* words) {
    // A header that is not found ends this helper but not the calling test. The loop runs until
    // idle afterwards, so what the command queued is done before the test looks.
    ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString(identifier), 1);
    ASSERT_NE(header, nullptr) << identifier;
    App()->StartCommand(header, ZEMUnicodeString::FromUTF8(words));
    ZEMEventLoop::Get().RunUntilIdle(200);
  }
  // The information messages, in order.
  static std::vector<std::string> Told() {
    // Keeps the messages of type 0 and is empty when there is no frame.
    std::vector<std::string> told;
    if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame())
      for (const ZEMApplicationFrame::Message& m : frame->GetMessages())
        if (m.type == 0) told.push_back(m.text.ToUTF8());
    return told;
  }
  static std::string Dump() {
    l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
    return letter ? ZEMDialogDump(letter->GetApplicationDocument()) : "";
  }
};

TEST_F(StandardViewEndToEndTest, AFeatureModuleAppliesAStandardViewByName) {
  // The module is loaded and the environment variable set before Start, so both are in place when
  // the application comes up.
  ASSERT_TRUE(ZEMLoadModule("ZEMCamTstViews"));
  ZEMScopedEnv noStartDocument("ZEMNoStartDocument", "1");
  Start({});
  ZEMEventLoop::Get().RunUntilIdle(200);
  Run("TstViewWindow", "");
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  ZEMFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->GetViewer(), nullptr);

  Run("TstStandardView", "* top");
  // The latest message belongs to the command just run; earlier ones may precede it.
  EXPECT_EQ(Told().back(), "View * top applied") << ::testing::PrintToString(Told());
  std::string dump = Dump();
  // The dump must show the sight, zenith, focus and projection together; the header below must
  // then agree, with item 1 for conic.
  EXPECT_NE(dump.find("sight=(0 0 -1) up=(-1 0 0) focus=1 projection=conic"), std::string::npos) << dump;
  auto* projection =
      dynamic_cast<ZEMRadioHeader*>(ZEMCommandHeader::GetHeaderFromList(ZEMString("ProjectionType"), 1));
  ASSERT_NE(projection, nullptr);
  EXPECT_EQ(projection->GetSelected(), 1) << "conic";

  Run("TstStandardView", "* sideways");
  EXPECT_EQ(Told().back(), "No view * sideways");
  // An unknown name is answered with a message, and the sight is still that of "* top".
  EXPECT_NE(Dump().find("sight=(0 0 -1)"), std::string::npos) << "the view stays";
}

TEST_F(StandardViewEndToEndTest, TheProjectionHeaderShowsTheProjectionOf3DCamerasOnly) {
  Start({});
  auto* header = dynamic_cast<ZEMRadioHeader*>(ZEMCommandHeader::GetHeaderFromList(ZEMString("ProjectionType"), 1));
  ASSERT_NE(header, nullptr);
  auto* viewer = new ZEM3DViewer();
  struct Case {
    ZEMCameraType type;
    int item;
  };
  // Conic selects item 1 and cylindric item 2. The type changes at every step, so a header that
  // stopped following would be noticed.
  for (const Case& c : {Case{ZEMCylindricCamera, 2}, Case{ZEMConicCamera, 1}, Case{ZEMCylindricCamera, 2}}) {
    auto camera = ZEMICamera_var::Take(ZEMFrmCamera::HandOn(new ZEMFrm3DCamera(ZEMUnicodeString(u"view"))));
    ZEMI3DCamera_var(camera)->SetType(c.type);
    ApplyCameraToViewer(viewer, camera.get());
    EXPECT_EQ(header->GetSelected(), c.item) << c.type;
  }
  auto* plan = new ZEM2DViewer();
  auto camera2D = ZEMICamera_var::Take(ZEMFrmCamera::HandOn(new ZEMFrm2DCamera(ZEMUnicodeString(u"plan"))));
  ApplyCameraToViewer(plan, camera2D.get());
  // The last 3D camera left item 2 selected, and the 2D camera applied to another viewer must not
  // change that.
  EXPECT_EQ(header->GetSelected(), 2) << "a 2D camera leaves it";
  viewer->RequestDelayedDestruction();
  plan->RequestDelayedDestruction();
}

}  // namespace
