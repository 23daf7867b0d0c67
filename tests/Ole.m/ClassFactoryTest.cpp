// The class objects of the embeddable types: whether they are registered,
// their declaration and revocation, and what they create.
#include <gtest/gtest.h>

#include "OleTestSupport.h"
#include "ZEMRecord.h"

namespace {

// Registration is decided once per process: each case is its own test.
struct PolicyCase {
  const char* value;  // null: unset
  // Whether the process is replaying a record, the second input to the decision.
  bool replay;
  // The expected decision, checked through ShouldRegister and the number of registered classes.
  bool registers;
  // How many debug message boxes the decision is expected to show.
  int boxes;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of PolicyCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const PolicyCase& c, std::ostream* out) {
  *out << (c.value ? c.value : "(unset)") << (c.replay ? " replay" : " interactive");
}

// The application is not started by the fixture: the test calls Start itself, after the variable
// and the record are in place.
class RegistrationPolicyTest : public OrvixTest, public testing::WithParamInterface<PolicyCase> {};

TEST_P(RegistrationPolicyTest, TheEnvironmentAndTheReplayDecideOnce) {
  // The policy is decided once a process.
  ZEMRunInOwnProcess([&] {
    const PolicyCase& c = GetParam();
    // A null value stands for the variable being unset, which is a case of its own in the table.
    ZEMScopedEnv value("REGISTER_CLASS_FACTORIES", c.value);
    ZEMRecord record;
    record.SetReplay(c.replay ? 1 : 0);
    // Must come before Start, as the decision is taken there and not revised later.
    ZEMRecord::SetMain(&record);
    Start({});
    EXPECT_EQ(ZEMOleDocument::ShouldRegister(), c.registers ? 1 : 0);
    EXPECT_EQ(ZEMWinGetRegisteredClassCount(), c.registers ? CClassFactory::TypeCount : 0);
    // Counts the boxes of this one name and checks their content on the way; boxes from elsewhere
    // in the application are passed over.
    auto debugBoxes = [] {
      int boxes = 0;
      for (const auto& box : ZEMInteractiveApplication::GetMessageBoxRecords()) {
        if (box.name != "ZEMIADebug") continue;
        ++boxes;
        EXPECT_EQ(box.title.ToUTF8(), "ZEMIA debug");
        EXPECT_EQ(box.style, 0x4u);
        EXPECT_EQ(box.text.ToUTF8(),
                  "OLE registration have been disabled. This may help\n"
                  "debugging ZEMOleDocument::Release () back traces.\n"
                  "Unset the REGISTER_CLASS_FACTORIES environment\n"
                  "variable to reenable registration (normal behaviour).\n");
      }
      return boxes;
    };
    EXPECT_EQ(debugBoxes(), c.boxes);
    // A later declaration gets the same answer, without a box.
    EXPECT_EQ(CClassFactory::DeclareAllTheOLEClassFactories(App()), 1);
    EXPECT_EQ(debugBoxes(), c.boxes) << "the box is shown once";
    End();
    EXPECT_EQ(ZEMWinGetRegisteredClassCount(), 0);
    // The record is a local object, so the global pointer to it is cleared before it goes.
    ZEMRecord::SetMain(nullptr);
  });
}

// Only the exact text TRUE registers in both modes. Unset registers interactively but not in
// replay. Other values, even true in lower case, register nowhere, and tell so with a box only
// when interactive, since a replay has nobody to close it.
INSTANTIATE_TEST_SUITE_P(Cases, RegistrationPolicyTest,
                         testing::Values(PolicyCase{nullptr, false, true, 0}, PolicyCase{nullptr, true, false, 0},
                                         PolicyCase{"TRUE", false, true, 0}, PolicyCase{"TRUE", true, true, 0},
                                         PolicyCase{"true", false, false, 1}, PolicyCase{"true", true, false, 0},
                                         PolicyCase{"1", false, false, 1}, PolicyCase{"1", true, false, 0}),
                         [](const testing::TestParamInfo<PolicyCase>& info) {
                           // GoogleTest wants unique names made of letters, digits and
                           // underscores. The lower case value gets its own word, as TRUE and true
                           // would differ by case alone.
                           const PolicyCase& c = info.param;
                           std::string value = !c.value                         ? "Unset"
                                               : std::string(c.value) == "TRUE" ? "TRUE"
                                               : std::string(c.value) == "true" ? "LowerTrue"
                                                                                : "One";
                           return value + (c.replay ? "Replay" : "Interactive");
                         });

class ClassFactoryTest : public OleTest {
protected:
  // The result code is not looked at: a null pointer tells the caller that no class object was
  // found. Otherwise the caller owns a reference and must release it.
  static IClassFactory* Factory(int row) {
    IClassFactory* factory = nullptr;
    CoGetClassObject(CClassFactory::sClassId[row], CLSCTX_LOCAL_SERVER, nullptr, IID_IClassFactory,
                     reinterpret_cast<void**>(&factory));
    return factory;
  }
  // One cookie per row, in row order. A 0 means that the row is not registered, so two snapshots
  // compared show which rows were touched.
  static std::vector<DWORD> Cookies() {
    std::vector<DWORD> cookies;
    for (int i = 0; i < CClassFactory::TypeCount; ++i) cookies.push_back(CClassFactory::GetRegistrationCookie(i));
    return cookies;
  }
};

TEST_F(ClassFactoryTest, OneClassObjectPerRowIsDeclaredOnceAndRevokingLetsThemGo) {
  const std::vector<DWORD> cookies = Cookies();
  for (int i = 0; i < CClassFactory::TypeCount; ++i) {
    EXPECT_NE(cookies[i], 0u) << i;
    IClassFactory* factory = Factory(i);
    ASSERT_NE(factory, nullptr) << i;
    EXPECT_EQ(static_cast<CClassFactory*>(factory)->GetTypeIndex(), static_cast<unsigned>(i));
    factory->Release();
  }
  EXPECT_EQ(CClassFactory::DeclareAllTheOLEClassFactories(App()), 1);
  EXPECT_EQ(Cookies(), cookies) << "a second declaration makes no factory";
  EXPECT_EQ(ZEMWinGetRegisteredClassCount(), CClassFactory::TypeCount);

  // Held across the revocation to see who else still refers to the factory. Its Release must then
  // answer 0.
  IClassFactory* held = Factory(1);
  CClassFactory::RevokeAllTheOLEClassFactories();
  EXPECT_EQ(Cookies(), std::vector<DWORD>(CClassFactory::TypeCount, 0u));
  EXPECT_EQ(ZEMWinGetRegisteredClassCount(), 0);
  EXPECT_EQ(held->Release(), 0u) << "the registration's reference went with it";
  EXPECT_EQ(CClassFactory::IsOleActivated(), 1) << "stays on";
  // Declared again afterwards.
  EXPECT_EQ(CClassFactory::DeclareAllTheOLEClassFactories(App()), 1);
  EXPECT_EQ(ZEMWinGetRegisteredClassCount(), CClassFactory::TypeCount);
}

TEST_F(ClassFactoryTest, ARowThatCannotBeRegisteredIsReportedAndTriedAgain) {
  // The fixture has registered all rows, so they are revoked first to free the class of row 0 for
  // the other server.
  CClassFactory::RevokeAllTheOLEClassFactories();
  // Another server holds the class of row 0.
  auto* other = new TstCom<IUnknown>();
  DWORD taken = 0;
  ASSERT_EQ(CoRegisterClassObject(CClassFactory::sClassId[0], other, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &taken),
            S_OK);
  // One failing row makes the answer 0, yet the remaining rows are still registered, as their
  // cookies show.
  EXPECT_EQ(CClassFactory::DeclareAllTheOLEClassFactories(App()), 0);
  std::vector<DWORD> cookies = Cookies();
  EXPECT_EQ(cookies[0], 0u);
  for (int i = 1; i < CClassFactory::TypeCount; ++i) EXPECT_NE(cookies[i], 0u) << i;
  CoRevokeClassObject(taken);
  // The second attempt fills only the gap: row 0 gets a cookie now, and the others keep theirs.
  EXPECT_EQ(CClassFactory::DeclareAllTheOLEClassFactories(App()), 1);
  const std::vector<DWORD> again = Cookies();
  EXPECT_NE(again[0], 0u);
  for (int i = 1; i < CClassFactory::TypeCount; ++i) EXPECT_EQ(again[i], cookies[i]) << "row " << i << " untouched";
  EXPECT_EQ(ZEMWinGetRegisteredClassCount(), CClassFactory::TypeCount);
  other->Release();
}

// The rows go through aggregation, an interface the object lacks, a missing out pointer, and the
// one call that succeeds. The object count shows that a refused call leaves no object behind.
TEST_F(ClassFactoryTest, CreateInstanceMakesOneObjectOrNone) {
  IClassFactory* factory = Factory(1);
  auto* outer = new TstCom<IUnknown>();
  struct Case {
    IUnknown* outer;
    const IID* iid;
    // Whether an out pointer is passed at all.
    bool out;
    HRESULT result;
    int made;
  } cases[] = {
      {outer, &IID_IUnknown, true, CLASS_E_NOAGGREGATION, 0},
      {nullptr, &IID_IStream, true, E_NOINTERFACE, 0},
      {nullptr, &IID_IOleObject, false, E_UNEXPECTED, 0},
      {nullptr, &IID_IOleObject, true, S_OK, 1},
  };
  for (const Case& c : cases) {
    const int before = ZEMOleDocument::GetObjectCount();
    // Starts as a non-null marker, so the check below notices a refusal that does not clear it.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(factory->CreateInstance(c.outer, *c.iid, c.out ? &out : nullptr), c.result);
    EXPECT_EQ(ZEMOleDocument::GetObjectCount(), before + c.made) << ZEMOleDocument::GetIIDName(*c.iid);
    if (c.out) {
      EXPECT_EQ(out != nullptr, c.made == 1);
    }
    if (c.made) {
      auto* object = static_cast<IOleObject*>(out);
      // The caller's reference must be the only one; otherwise the Release below would not end the
      // object.
      EXPECT_EQ(Server(object)->GetCount(), 1u);
      EXPECT_STREQ(Server(object)->GetType(), "ZEMPart");
      object->Release();
      EXPECT_EQ(ZEMOleDocument::GetObjectCount(), before);
    }
  }
  outer->Release();
  factory->Release();
}

TEST_F(ClassFactoryTest, TheFactoryAnswersItsTwoInterfacesAndLockServerLocksTheApplication) {
  IClassFactory* factory = Factory(2);
  struct Case {
    const IID* iid;
    HRESULT result;
  } cases[] = {{&IID_IUnknown, S_OK}, {&IID_IClassFactory, S_OK}, {&IID_IOleObject, E_NOINTERFACE}};
  for (const Case& c : cases) {
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(factory->QueryInterface(*c.iid, &out), c.result);
    // Both interfaces are answered with the factory's own pointer, and a refusal replaces the
    // marker by null.
    EXPECT_EQ(out == factory, c.result == S_OK);
    if (c.result == S_OK) {
      // Each successful query added a reference, which is returned at once.
      factory->Release();
    } else {
      EXPECT_EQ(out, nullptr);
    }
  }
  EXPECT_EQ(factory->QueryInterface(IID_IUnknown, nullptr), E_NOINTERFACE);

  const int locks = App()->GetOleLockCount();
  EXPECT_EQ(factory->LockServer(TRUE), S_OK);
  EXPECT_EQ(App()->GetOleLockCount(), locks + 1);
  // While the lock is held, the application may not be waiting for its end.
  EXPECT_EQ(App()->IsExitTimerArmed(), 0);
  EXPECT_EQ(factory->LockServer(FALSE), S_OK);
  EXPECT_EQ(App()->GetOleLockCount(), locks);
  // Releasing the lock starts the exit timer only if no other lock remains, so the expected value
  // depends on the count at the start.
  EXPECT_EQ(App()->IsExitTimerArmed(), locks == 0 ? 1 : 0) << "the invisible server waits for its end";
  factory->Release();
}

}  // namespace
