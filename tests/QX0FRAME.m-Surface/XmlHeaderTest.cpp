// XML-described headers: the class object that ZEMDllGetClassObject hands
// out, the headers it creates, their resource file and their four life
// hooks, and their life after their creator lets them go.
#include <gtest/gtest.h>

#include <string>

#include "ClassObjectZEMAfrXmlHeader.h"
#include "ZEMAfrXmlHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMExtension.h"
#include "ZEMIAfrXmlHeaderBehavior.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTestSupport.h"
#include "ZEMWinIIDs.h"

namespace {
// Exercises the class object of XML-described headers and the headers it makes, from failure codes
// to resource file, hooks and end of life. A header class of the test's own has a behaviour
// attached that appends each hook call to this string; comparing the whole string checks order and
// number as well as presence. The fixture empties it before each test and deletes the frame's
// header list afterwards, because an initialised header outlives its creator's reference. Tests
// that watch such a header end run that clean-up themselves before they look.
std::string hookLog;
}  // namespace

// An XML header of a module that attaches its behaviour to it.
class TstXmlHeader : public ZEMAfrXmlHeader {
  ZEMDeclareClass;
};
ZEMImplementClass(TstXmlHeader, Component, ZEMAfrXmlHeader, "Tests");

class TstXmlBehavior : public ZEMExtension, public ZEMIAfrXmlHeaderBehavior {
  ZEMDeclareClass;

public:
  explicit TstXmlBehavior(ZEMBaseUnknown* component = nullptr) : ZEMExtension(component) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // The behaviour's own interface is tried first; other identifiers go to the base class.
    if (ZEMAnswerInterfaces<ZEMIAfrXmlHeaderBehavior>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  void LogicalBirth() override { hookLog += "birth;"; }
  void DoShow() override { hookLog += "show;"; }
  void DoHide() override { hookLog += "hide;"; }
  void LogicalDeath() override { hookLog += "death;"; }
};
// The behaviour is attached to TstXmlHeader and not to ZEMAfrXmlHeader, which is why the plain
// header in the hooks test logs nothing.
ZEMImplementExtension(TstXmlBehavior, DataExtension, ZEMExtension, TstXmlHeader, "Tests");
ZEMImplementTIE(ZEMIAfrXmlHeaderBehavior, TstXmlHeader, TstXmlBehavior);

namespace {

const CLSID kXmlHeaderClass = {0x8CFBEE4F, 0xE45F, 0x0000, {0x02, 0x80, 0x02, 0x0F, 0x32, 0x00, 0x00, 0x00}};
// Differs from the identifier above in its last byte alone, so a comparison that stopped short
// would be caught.
const CLSID kOtherClass = {0x8CFBEE4F, 0xE45F, 0x0000, {0x02, 0x80, 0x02, 0x0F, 0x32, 0x00, 0x00, 0x01}};

class XmlHeaderTest : public ZEMIsolatedTest {
protected:
  XmlHeaderTest() { hookLog.clear(); }
  ~XmlHeaderTest() override { EndLists(); }
  // The current list is unset before the deletion so that it does not point at a deleted list.
  // Some tests call this themselves and the destructor calls it again, so it relies on
  // ZEMFrmHeaderList being null or a new list by then; deleting null does nothing.
  static void EndLists() {
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete ZEMFrmHeaderList;
  }
  // The caller owns the reference returned and must release it. A failure is recorded but does not
  // stop the test, so callers that can go on check for null.
  static IClassFactory* Factory() {
    void* out = nullptr;
    EXPECT_EQ(ZEMDllGetClassObject(kXmlHeaderClass, IID_IClassFactory, &out), S_OK);
    return static_cast<IClassFactory*>(out);
  }
  // A header as a module makes it, through the class object (the caller's
  // reference), or null.
  static ZEMAfrXmlHeader* NewHeader() {
    IClassFactory* factory = Factory();
    if (!factory) return nullptr;
    void* out = nullptr;
    const HRESULT made = factory->CreateInstance(nullptr, IID_ZEMBaseUnknown, &out);
    factory->Release();
    // The void pointer is first cast back to ZEMBaseUnknown, the type asked for by identifier, and
    // only then down to the header class.
    return made == S_OK ? dynamic_cast<ZEMAfrXmlHeader*>(static_cast<ZEMBaseUnknown*>(out)) : nullptr;
  }
};

TEST_F(XmlHeaderTest, TheClassObjectAndItsHeadersAnswerAsTheirFailureRulesSay) {
  // A value that is neither null nor a real object tells "left as it was" from "set to null": the
  // unknown class identifier must leave 0x1 in place, while an unsupported interface must
  // overwrite it with null.
  void* const untouched = reinterpret_cast<void*>(0x1);
  int dummy = 0;
  auto* outer = reinterpret_cast<IUnknown*>(&dummy);  // never called
  struct Case {
    const char* what;
    bool classObject;  // ZEMDllGetClassObject, else CreateInstance
    const CLSID* clsid;
    IUnknown* outer;
    const IID* iid;
    bool nullAnswer;
    HRESULT result;
    const char* answer;  // the class of the answer; "" none; "-" left as it was
  };
  const Case cases[] = {
      {"the class object", true, &kXmlHeaderClass, nullptr, &IID_IClassFactory, false, S_OK, "ClassObjectZEMAfrXmlHeader"},
      {"its IUnknown", true, &kXmlHeaderClass, nullptr, &IID_IUnknown, false, S_OK, "ClassObjectZEMAfrXmlHeader"},
      {"another class identifier", true, &kOtherClass, nullptr, &IID_IClassFactory, false, E_NOTIMPL, "-"},
      {"an interface the class object has not", true, &kXmlHeaderClass, nullptr, &IID_IStorage, false, E_NOINTERFACE, ""},
      {"no answer pointer", true, &kXmlHeaderClass, nullptr, &IID_IClassFactory, true, E_POINTER, "-"},
      {"a header", false, nullptr, nullptr, &IID_ZEMBaseUnknown, false, S_OK, "ZEMAfrXmlHeader"},
      {"an outer object", false, nullptr, outer, &IID_ZEMBaseUnknown, false, CLASS_E_NOAGGREGATION, "-"},
      {"an interface a header has not", false, nullptr, nullptr, &IID_IClassFactory, false, E_NOINTERFACE, ""},
      {"a header without answer pointer", false, nullptr, nullptr, &IID_ZEMBaseUnknown, true, E_POINTER, "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    void* out = untouched;
    HRESULT result = S_OK;
    if (c.classObject) {
      // In the rows without an answer pointer the address of out is never passed, so the result
      // code is the real check there.
      result = ZEMDllGetClassObject(*c.clsid, *c.iid, c.nullAnswer ? nullptr : &out);
    } else {
      IClassFactory* factory = Factory();
      ASSERT_NE(factory, nullptr);
      result = factory->CreateInstance(c.outer, *c.iid, c.nullAnswer ? nullptr : &out);
      EXPECT_EQ(factory->LockServer(1), S_OK);
      factory->Release();
    }
    EXPECT_EQ(result, c.result);
    const std::string answer = c.answer;
    if (answer == "-") {
      EXPECT_EQ(out, untouched);
    } else if (answer.empty()) {
      EXPECT_EQ(out, nullptr);
    } else if (c.classObject) {
      auto* factory = static_cast<IClassFactory*>(out);
      // IClassFactory has no IsA, so the cast goes across to the object's ZEMBaseUnknown side to
      // read its class name.
      EXPECT_STREQ(dynamic_cast<ZEMBaseUnknown*>(factory)->IsA(), c.answer);
      factory->Release();
    } else {
      auto* header = static_cast<ZEMBaseUnknown*>(out);
      EXPECT_STREQ(header->IsA(), c.answer);
      header->Release();
    }
  }
  EXPECT_EQ(ZEMFrmHeaderList, nullptr) << "no header was initialised, none registered";
}

TEST_F(XmlHeaderTest, TheClassObjectLivesWhileHeldAndIsEnteredInTheDictionary) {
  EXPECT_TRUE(ZEMInterfaceDictionary::IsImplemented("ClassObjectZEMAfrXmlHeader", IID_IClassFactory));
  EXPECT_STREQ(ZEMInterfaceDictionary::GetInterfaceName(IID_IClassFactory), "IClassFactory");
  IClassFactory* factory = Factory();
  ZEMWeakRef<ZEMBaseUnknown> held(dynamic_cast<ZEMBaseUnknown*>(factory));
  EXPECT_TRUE(held.Get());
  void* a = nullptr;
  void* b = nullptr;
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_ZEMBaseUnknown, &a), S_OK);
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_ZEMBaseUnknown, &b), S_OK);
  // Both headers are still held here, so different addresses prove two objects.
  EXPECT_NE(a, b) << "each call makes an independent header";
  // The two headers are still alive, yet the class object must go now: they hold no reference to
  // it.
  factory->Release();
  EXPECT_FALSE(held.Get());
  ZEMWeakRef<ZEMBaseUnknown> header(static_cast<ZEMBaseUnknown*>(a));
  static_cast<ZEMBaseUnknown*>(a)->Release();
  EXPECT_FALSE(header.Get()) << "a header never initialised goes with its creator's reference";
  static_cast<ZEMBaseUnknown*>(b)->Release();
}

TEST_F(XmlHeaderTest, TheResourceFileComesFirstAndAloneInTheHeaderThatSetItsTitleFromIt) {
  WriteMsgCatalog("TstXmlCatalog", "TstXmlCatalog.TstXmlHdr.Title = \"From XML\";\n");
  ZEMAfrXmlHeader* header = NewHeader();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->GetResourceFile(0), "");
  header->Init(ZEMString("TstXmlHdr"), ZEMString("TstXmlModule"), ZEMString("TstXmlCmd"));
  // Init comes first because the catalogue key, "TstXmlCatalog.TstXmlHdr.Title", contains the
  // identifier that it gives the header.
  header->SetResourceFile(ZEMString("TstXmlCatalog"));
  EXPECT_EQ(header->GetResourceFile(0), "TstXmlCatalog");
  // A negative index answers like 0, and index 1 gives the file that follows the header's own.
  EXPECT_EQ(header->GetResourceFile(-1), "TstXmlCatalog");
  EXPECT_EQ(header->GetResourceFile(1), "ZEMCommandHeader");
  EXPECT_EQ(header->GetTitle().ToUTF8(), "From XML");
  EXPECT_EQ(header->GetName(), "TstXmlModule");
  EXPECT_EQ(header->GetClass(), "TstXmlCmd");
  auto* clone = dynamic_cast<ZEMAfrXmlHeader*>(header->Clone());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetResourceFile(0), "") << "a clone has no resource file of its own";
  EXPECT_EQ(clone->GetID(), "TstXmlHdr");
  header->Release();
}

TEST_F(XmlHeaderTest, TheFourHooksReachTheModulesBehaviourInOrder) {
  // Made directly, because the class object makes plain ZEMAfrXmlHeader objects, which lack this
  // test's behaviour. Construction alone logs nothing; the birth comes with Initialize.
  auto* header = new TstXmlHeader();
  EXPECT_EQ(hookLog, "");
  header->Initialize(ZEMString("TstXmlHooks"), ZEMString("TstXmlModule"), ZEMString("TstXmlCmd"));
  header->AddRep();
  header->AddRep();
  header->ReleaseRep();
  header->ReleaseRep();
  // The representations go 1, 2, 1, 0, yet the log holds one show and one hide: the hooks do not
  // follow every AddRep and ReleaseRep.
  EXPECT_EQ(hookLog, "birth;show;hide;");
  EXPECT_EQ(header->LogicalBirth(), 0);
  EXPECT_EQ(header->LogicalDeath(), 0);
  // The direct calls above reach the behaviour too; clearing the log leaves only the death that
  // comes with the header's real end.
  hookLog.clear();
  header->Release();  // the creator's; the header's own keeps it
  EndLists();
  EXPECT_EQ(hookLog, "death;");

  // Without the behaviour, nothing happens.
  hookLog.clear();
  auto* plain = new ZEMAfrXmlHeader();
  plain->Init(ZEMString("TstXmlPlain"), ZEMString("TstXmlModule"), ZEMString("TstXmlCmd"));
  plain->AddRep();
  plain->ReleaseRep();
  EXPECT_EQ(plain->LogicalDeath(), 0);
  plain->Release();
  EndLists();
  EXPECT_EQ(hookLog, "");
}

// The header stays after its creator's release, registered in the frame's
// list, and goes when the frame releases its header lists: nothing is left
// for a leak check at exit.
TEST_F(XmlHeaderTest, AHeaderOutlivesItsCreatorAndGoesWithTheFramesLists) {
  ZEMAfrXmlHeader* header = NewHeader();
  ASSERT_NE(header, nullptr);
  header->Initialize(ZEMString("TstXmlKept"), ZEMString("TstXmlModule"), ZEMString("TstXmlCmd"));
  // A weak reference watches the header without keeping it alive, so it can show both the survival
  // and the end.
  ZEMWeakRef<ZEMAfrXmlHeader> held(header);
  header->Release();
  ASSERT_TRUE(held.Get());
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString("TstXmlKept"), 0), header);
  EndLists();
  EXPECT_FALSE(held.Get());
}

}  // namespace
