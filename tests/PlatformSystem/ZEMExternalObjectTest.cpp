// Objects created by class name from modules loaded by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZEMBaseUnknown.h"
#include "ZEMExternalObject.h"
#include "ZEMFactoryToken.h"
#include "ZEMHandle.h"

namespace {
// Take adopts the reference that ZEMCreateExternalObject hands over without adding one, which is
// why a fresh object counts exactly 1 in the first test. A result used only inside an EXPECT is
// released at the end of that statement.
ZEMBaseUnknown_var Create(const char* cls, const char* lib, void* arg = nullptr) {
  return ZEMBaseUnknown_var::Take(ZEMCreateExternalObject(cls, nullptr, lib, arg));
}

// Lives in the test executable itself and is registered by the two macros after the namespace, so
// it can show which module name reaches a factory linked into the program.
class ZEMSysInProcess : public ZEMBaseUnknown {
  ZEMDeclareClass;
};

// Nothing refers to this object; constructing it is what registers the token. It has to stay at
// namespace scope, because the last test counts on it being declared before the tests run and so
// surviving RemoveAll.
[[maybe_unused]] const ZEMFactoryToken programToken("ZEMSysProgramFactory", "ZEMSysTestTokenP");

// Lists the factory names for one object in the order the registry gives them. The last test
// compares whole vectors, so both membership and order matter.
std::vector<std::string> Factories(const char* objectName) {
  std::vector<std::string> factories;
  for (const ZEMFactoryToken* token : ZEMFactoryToken::GetTokensFromObject(objectName))
    factories.push_back(token->GetFactory().ConvertToChar());
  return factories;
}
}  // namespace
ZEMImplementClass(ZEMSysInProcess, Component, ZEMBaseUnknown, "Tests");
ZEMDeclareExternalFactory(ZEMSysInProcess);

TEST(ExternalObject, ModuleIsLoadedOnceAndItsFactoryReceivesTheArgument) {
  // The count covers the whole process and other tests also load modules, so each test compares
  // against a value it read itself instead of a fixed number.
  const int attempts = ZEMGetModuleLoadAttemptCount();
  int out[2] = {0, 0};
  ZEMBaseUnknown_var first = Create("ZEMSysTestObject", "ZEMSysTestModuleA", out);
  ASSERT_TRUE(first);
  EXPECT_STREQ(first->IsA(), "ZEMSysTestObject");
  EXPECT_EQ(first->GetRefCount(), 1u);
  // The module's factory writes into the array passed as argument: element 0 tells how often the
  // module's initialisers have run, element 1 the letter of the module that made the object.
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(out[1], 'A');
  EXPECT_TRUE(ZEMIsModuleLoaded("ZEMSysTestModuleA"));
  const int afterFirst = ZEMGetModuleLoadAttemptCount();
  // An upper bound rather than equality: module A may already have been loaded by an earlier test,
  // in which case this request adds no attempt.
  EXPECT_LE(afterFirst, attempts + 1);

  int again[2] = {0, 0};
  ZEMBaseUnknown_var second = Create("ZEMSysTestObject", "ZEMSysTestModuleA", again);
  ASSERT_TRUE(second);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(again[0], 1);  // initialisers ran once
  EXPECT_EQ(ZEMGetModuleLoadAttemptCount(), afterFirst);

  // A class with a default constructor only ignores the argument.
  EXPECT_TRUE(Create("ZEMSysTestPlain", "ZEMSysTestModuleA", out));
}

TEST(ExternalObject, ClassIsOnlyMadeByTheFactoryOfTheModuleNamed) {
  int out[2] = {0, 0};
  // Both modules offer a class of this name, so only the letter written to out[1] shows whose
  // factory answered.
  ZEMBaseUnknown_var fromB = Create("ZEMSysTestObject", "ZEMSysTestModuleB", out);
  ASSERT_TRUE(fromB);
  EXPECT_EQ(out[1], 'B');
  ZEMBaseUnknown_var fromA = Create("ZEMSysTestObject", "ZEMSysTestModuleA", out);
  ASSERT_TRUE(fromA);
  EXPECT_EQ(out[1], 'A');
  // Module B is loaded, but has no such class; A's factory is not borrowed.
  const int attempts = ZEMGetModuleLoadAttemptCount();
  EXPECT_FALSE(Create("ZEMSysTestPlain", "ZEMSysTestModuleB"));
  // Asked twice so that a class missing from a loaded module is seen not to trigger another load
  // on the second request.
  EXPECT_FALSE(Create("ZEMSysTestPlain", "ZEMSysTestModuleB"));
  EXPECT_EQ(ZEMGetModuleLoadAttemptCount(), attempts);

  // A factory linked into the executable belongs to the executable.
  EXPECT_FALSE(Create("ZEMSysInProcess", "ZEMSysTestModuleA"));
  // The executable is addressed by its own name, like any module, and counts as loaded.
  ZEMBaseUnknown_var inProcess = Create("ZEMSysInProcess", "PlatformSystemTests");
  ASSERT_TRUE(inProcess);
  EXPECT_STREQ(inProcess->IsA(), "ZEMSysInProcess");
  EXPECT_TRUE(ZEMIsModuleLoaded("PlatformSystemTests"));
}

TEST(ExternalObject, EmptyClassOrLibraryNamesTheOther) {
  // With no class given, the library name serves as the class name too, so the object reports
  // "ZEMSysTestModuleA" as its class. The next case is the mirror image, with the library left
  // null.
  ZEMBaseUnknown_var a = Create(nullptr, "ZEMSysTestModuleA");
  ASSERT_TRUE(a);
  EXPECT_STREQ(a->IsA(), "ZEMSysTestModuleA");
  ZEMBaseUnknown_var b = ZEMBaseUnknown_var::Take(ZEMCreateExternalObject("ZEMSysTestModuleA", nullptr, nullptr, nullptr));
  ASSERT_TRUE(b);
  EXPECT_STREQ(b->IsA(), "ZEMSysTestModuleA");
  EXPECT_FALSE(Create("", ""));
  EXPECT_FALSE(Create(nullptr, nullptr));
}

TEST(ExternalObject, UnknownLibraryIsTriedOnce) {
  const int attempts = ZEMGetModuleLoadAttemptCount();
  EXPECT_FALSE(Create("ZEMSysTestObject", "ZEMSysNoSuchModule"));
  EXPECT_EQ(ZEMGetModuleLoadAttemptCount(), attempts + 1);
  // The failure is remembered per library, not per class: three requests with two class names cost
  // one attempt in all.
  EXPECT_FALSE(Create("ZEMSysTestObject", "ZEMSysNoSuchModule"));
  EXPECT_FALSE(Create("Other", "ZEMSysNoSuchModule"));
  EXPECT_EQ(ZEMGetModuleLoadAttemptCount(), attempts + 1);
  EXPECT_FALSE(ZEMIsModuleLoaded("ZEMSysNoSuchModule"));
  // A known module without that class.
  EXPECT_FALSE(Create("ZEMSysNoSuchClass", "ZEMSysTestModuleA"));
}

TEST(ExternalObject, NamesThatAreNotBareAreRefusedWithoutLoading) {
  const std::string longName(300, 'a');
  const std::string longest(200, 'b');
  // The expected value is an int because ZEMIsBareName answers 1 or 0. A name of 200 characters
  // passes and one of 300 does not, so the length limit lies between them.
  struct Case {
    std::string text;
    int bare;
  } cases[] = {{"ZEMSysTestModuleA", 1}, {longest, 1}, {"a_1", 1},  {"../x", 0},     {"a/b", 0},
               {longName, 0}, {"a b", 0}, {"lib.so", 0},   {"x;y", 0},
               {"\xc3\xa9t\xc3\xa9", 0}, {"a\\b", 0},   {"-rf", 0}, {"ZEMSys:1", 0}};
  const int attempts = ZEMGetModuleLoadAttemptCount();
  for (const Case& c : cases) {
    EXPECT_EQ(ZEMIsBareName(c.text.c_str()), c.bare) << c.text;
    // Bare names stop here. Creating from "a_1" or the 200-character name would try to load a
    // library and break the bound of one attempt checked after the loop.
    if (c.bare) continue;
    EXPECT_FALSE(Create("ZEMSysTestObject", c.text.c_str())) << c.text;
    // The class name is held to the same rule as the library name, even when the module named with
    // it is a good one.
    EXPECT_FALSE(Create(c.text.c_str(), "ZEMSysTestModuleA")) << c.text;
  }
  EXPECT_EQ(ZEMIsBareName(nullptr), 0);
  EXPECT_EQ(ZEMIsBareName(""), 0);
  // Only module A may have been loaded.
  EXPECT_LE(ZEMGetModuleLoadAttemptCount(), attempts + 1);
  EXPECT_FALSE(Create("ZEMSysTestObject", "../modules/libZEMSysTestModuleA"));
}

TEST(ExternalObject, RegistrationRefusesBadNamesAndDuplicates) {
  auto create = [](void*) -> ZEMBaseUnknown* { return nullptr; };
  // The registered name is "fctCreate" followed by the class name, so this entry is what a request
  // for class "ZEMSysTwice" finds. Registration returns 0 when accepted and -1 when refused; a
  // second use of a name is refused even with the same function.
  EXPECT_EQ(ZEMRegisterExternalFactory("fctCreateZEMSysTwice", create), 0);
  EXPECT_EQ(ZEMRegisterExternalFactory("fctCreateZEMSysTwice", create), -1);
  EXPECT_EQ(ZEMRegisterExternalFactory("fct/Create", create), -1);
  EXPECT_EQ(ZEMRegisterExternalFactory(nullptr, create), -1);
  EXPECT_EQ(ZEMRegisterExternalFactory("fctCreateZEMSysNull", nullptr), -1);
  // A factory answering null gives null.
  EXPECT_FALSE(Create("ZEMSysTwice", "PlatformSystemTests"));
}

// The frame's end removes the factory tokens; those that a module or the
// program declared as statics cannot be made again, so a later frame of the
// process must still find them.
TEST(ExternalObject, RemovingTheTokensKeepsThoseDeclaredByTheLoadedModules) {
  // Loading module A registers its own token, ZEMSysTestFactoryA. It must come before the run-time
  // tokens below, since the expected lists have it first.
  ASSERT_TRUE(Create("ZEMSysTestPlain", "ZEMSysTestModuleA"));
  { ZEMFactoryToken onStack("ZEMSysStackFactory", "ZEMSysTestTokenA"); }
  auto* onHeap = new ZEMFactoryToken("ZEMSysHeapFactory", "ZEMSysTestTokenP");
  delete onHeap;
  // Both run-time tokens are already destroyed here and still listed: a registration lasts until
  // RemoveAll, not until the object that made it dies.
  EXPECT_EQ(Factories("ZEMSysTestTokenA"), (std::vector<std::string>{"ZEMSysTestFactoryA", "ZEMSysStackFactory"}));
  EXPECT_EQ(Factories("ZEMSysTestTokenP"), (std::vector<std::string>{"ZEMSysProgramFactory", "ZEMSysHeapFactory"}));

  // The second round shows that the declared tokens survive each removal, not just the first.
  for (int end = 0; end < 2; ++end) {
    ZEMFactoryToken::RemoveAll();
    EXPECT_EQ(Factories("ZEMSysTestTokenA"), std::vector<std::string>{"ZEMSysTestFactoryA"});
    EXPECT_EQ(Factories("ZEMSysTestTokenP"), std::vector<std::string>{"ZEMSysProgramFactory"});
  }
  // A run-time token registered again comes after the declared one.
  ZEMFactoryToken("ZEMSysStackFactory", "ZEMSysTestTokenA");
  EXPECT_EQ(Factories("ZEMSysTestTokenA"), (std::vector<std::string>{"ZEMSysTestFactoryA", "ZEMSysStackFactory"}));
  // Leaves only the declared tokens behind for whatever runs next in this process.
  ZEMFactoryToken::RemoveAll();
}
