// The automation object through which the macro integration reaches the
// running application.
#include <gtest/gtest.h>

#include "OleTestSupport.h"
#include "VBAScriptInfra.h"
#include "ZEMIAAppImpl.h"
#include "ZEMIAApplication.h"
#include "ZEMWinAtl.h"

namespace {

// The out-of-process setting belongs to the process and not to the fixture, so the destructor puts
// it back for the tests that follow.
class AutomationObjectTest : public OleTest {
protected:
  AutomationObjectTest() : OleTest({}) {}
  ~AutomationObjectTest() override { VBAScriptInfra::Set_BW_VBAIntegration_OutProcess(0); }

  // The object behind the application's answer, as ZEMIAApp.
  static ZEMIAApp* AsApp(IDispatch* dispatch) {
    void* app = nullptr;
    EXPECT_EQ(dispatch->QueryInterface(IID_ZEMIAApp, &app), S_OK);
    // Gives back the reference QueryInterface added. The pointer returned is therefore borrowed,
    // and valid only while the caller holds the dispatch.
    if (app) static_cast<ZEMIAApp*>(app)->Release();
    return static_cast<ZEMIAApp*>(app);
  }
};

// Compares the answers with the interface the frame itself gives, then asks again once the frame
// is gone.
TEST_F(AutomationObjectTest, BothPropertiesAnswerTheFramesApplicationInterface) {
  IDispatch* dispatch = nullptr;
  ZEMUnicodeString name, library;
  ASSERT_EQ(App()->GetVBAApplicationObject(dispatch, name, library), S_OK);
  ASSERT_NE(dispatch, nullptr);
  ZEMIAApp* app = AsApp(dispatch);
  ZEMIAApplication* zemia = nullptr;
  ZEMIAApplication* xmk = nullptr;
  ASSERT_EQ(app->get_ZEMIA(zemia), S_OK);
  ASSERT_EQ(app->get_XMK(xmk), S_OK);
  ASSERT_NE(zemia, nullptr);
  EXPECT_EQ(zemia, xmk) << "one interface pointer";
  void* fromFrame = nullptr;
  ASSERT_EQ(ZEMApplicationFrame::GetFrame()->QueryInterface(IID_ZEMIAApplication, &fromFrame), S_OK);
  EXPECT_EQ(fromFrame, zemia);
  // QueryInterface and each of the two properties hand out a reference of their own, hence three
  // releases.
  static_cast<ZEMIAApplication*>(fromFrame)->Release();
  zemia->Release();
  xmk->Release();
  // Starts at 9 so that the 0 expected below must have been written by the call.
  unsigned int typeInfos = 9;
  EXPECT_EQ(dispatch->GetTypeInfoCount(&typeInfos), S_OK);
  EXPECT_EQ(typeInfos, 0u);
  void* other = nullptr;
  EXPECT_EQ(dispatch->QueryInterface(IID_IOleObject, &other), E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);

  // Without a frame: E_FAIL, the out parameter as it was.
  End();
  ASSERT_EQ(ZEMApplicationFrame::GetFrame(), nullptr);
  // A marker that is compared but never followed. It shows whether a failing call touches its out
  // parameter.
  auto* kept = reinterpret_cast<ZEMIAApplication*>(0x10);
  zemia = kept;
  xmk = kept;
  EXPECT_EQ(app->get_ZEMIA(zemia), E_FAIL);
  EXPECT_EQ(app->get_XMK(xmk), E_FAIL);
  EXPECT_EQ(zemia, kept);
  EXPECT_EQ(xmk, kept);
  // Comes last because app is borrowed from this reference and is used up to here.
  dispatch->Release();
}

TEST_F(AutomationObjectTest, InProcessEachCallMakesANewObjectHoldingTheModule) {
  // The checks count from this value, so locks held before the test do not matter.
  const long locks = ZEMAtlModule().GetLockCount();
  IDispatch* first = nullptr;
  IDispatch* second = nullptr;
  ZEMUnicodeString name, library;
  ASSERT_EQ(App()->GetVBAApplicationObject(first, name, library), S_OK);
  EXPECT_EQ(name.ToUTF8(), "ZEMIA G7");
  EXPECT_EQ(library, ZEMUnicodeString(g_ZEMIAAppTypeLibName));
  // The cast brings the interface pointer to the implementation type, so that both sides name the
  // same object.
  EXPECT_EQ(ZEMIAAppImpl::GetLastCreated(), static_cast<ZEMIAAppImpl*>(AsApp(first)));
  ASSERT_EQ(App()->GetVBAApplicationObject(second, name, library), S_OK);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(ZEMIAAppImpl::GetLastCreated(), static_cast<ZEMIAAppImpl*>(AsApp(second)));
  // Both objects are alive at once, and each holds one lock on the module.
  EXPECT_EQ(ZEMAtlModule().GetLockCount(), locks + 2);
  first->Release();
  EXPECT_EQ(ZEMAtlModule().GetLockCount(), locks + 1);
  second->Release();
  EXPECT_EQ(ZEMAtlModule().GetLockCount(), locks) << "each lock released with its object";
  EXPECT_EQ(ZEMIAAppImpl::GetLastCreated(), nullptr);
}

// Two ways to get no object: out of process this is a success with a null pointer, while in
// process a failed creation is an error. The module's lock count must not move in either.
TEST_F(AutomationObjectTest, OutOfProcessNoObjectAndAFailedCreationIsAnswered) {
  VBAScriptInfra::Set_BW_VBAIntegration_OutProcess(1);
  const long locks = ZEMAtlModule().GetLockCount();
  // Not null, so that the null expected afterwards shows that the call cleared the parameter.
  auto* given = reinterpret_cast<IDispatch*>(0x10);
  IDispatch* dispatch = given;
  ZEMUnicodeString name, library;
  EXPECT_EQ(App()->GetVBAApplicationObject(dispatch, name, library), S_OK);
  EXPECT_EQ(dispatch, nullptr);
  // The names are filled in although there is no object.
  EXPECT_EQ(name.ToUTF8(), "ZEMIA G7");
  EXPECT_EQ(library, ZEMUnicodeString(g_ZEMIAAppTypeLibName));
  EXPECT_EQ(ZEMAtlModule().GetLockCount(), locks);

  VBAScriptInfra::Set_BW_VBAIntegration_OutProcess(0);
  // Makes the creation in the next call fail; the lock must not be left behind by the attempt.
  ZEMAtlFailNextCreation();
  dispatch = given;
  EXPECT_EQ(App()->GetVBAApplicationObject(dispatch, name, library), E_OUTOFMEMORY);
  EXPECT_EQ(dispatch, nullptr);
  EXPECT_EQ(ZEMAtlModule().GetLockCount(), locks);
  EXPECT_EQ(name.ToUTF8(), "ZEMIA G7");
}

}  // namespace
