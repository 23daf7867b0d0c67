// Reference counting, interfaces, extensions, late types and metaobjects.
#include <gtest/gtest.h>

#include <string>


#include "ZEMBaseUnknown.h"
#include "ZEMCheck.h"
#include "ZEMHandle.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMNotification.h"
#include "ZEMObject.h"
#include "ZEMSysWeakRef.h"

namespace {
// Checks counted objects that answer interfaces through QueryInterface, extensions that add
// interfaces to a class or to a type known only by name, and the metaobjects and dictionary that
// describe them. The macros at file scope register the test classes, and their order shows in the
// expected lists. A class answers its own interfaces first and hands other ids to its base class,
// which is how a query gets on to the extensions. Constructors and destructors bump these shared
// counters, which the fixture zeroes before each test so that the expected numbers are absolute.
int g_destroyed = 0;
int g_extensionsMade = 0;
int g_extensionsDestroyed = 0;
}  // namespace

// Two interfaces for the tests.
ZEMDeclareIID(, ZEMITestShape);
// The base is inherited virtually so that a class combining several interfaces has one
// ZEMBaseUnknown, and with it one reference count and one identity.
class ZEMITestShape : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMITestShape);
  virtual int Sides() = 0;
};
// The three test ids differ only in their first field, so that field must stay distinct; with
// equal ids a query could not tell the interfaces apart.
ZEMDefineIID(ZEMITestShape, 0x7e57a001, 0x0001, 0x0001, 1, 2, 3, 4, 5, 6, 7, 8);
ZEMImplementInterface(ZEMITestShape, "Tests");

ZEMDeclareIID(, ZEMITestColour);
// ZEMTestSquare does not inherit this interface, so asking a square for it has to go through an
// extension.
class ZEMITestColour : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMITestColour);
  virtual const char* Colour() = 0;
};
ZEMDefineIID(ZEMITestColour, 0x7e57a002, 0x0001, 0x0001, 1, 2, 3, 4, 5, 6, 7, 8);
ZEMImplementInterface(ZEMITestColour, "Tests");

ZEMDeclareIID(, ZEMITestNobody);
// Only an id: no interface class is declared or implemented for it, which makes it the id for the
// negative checks.
ZEMDefineIID(ZEMITestNobody, 0x7e57a003, 0x0001, 0x0001, 1, 2, 3, 4, 5, 6, 7, 8);

// A component answering ZEMITestShape itself.
class ZEMTestSquare : public virtual ZEMBaseUnknown, public ZEMITestShape {
  ZEMDeclareClass;
  // Runs for ZEMTestRedSquare objects too, so destroying either kind counts once.
  ~ZEMTestSquare() override { ++g_destroyed; }
  int Sides() override { return 4; }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMITestShape>(this, iid, out)) return S_OK;
    // Ids the class does not answer itself go on to the base class. Without this call neither
    // IID_ZEMBaseUnknown nor the colour extension could be reached from a square.
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
};
ZEMImplementClass(ZEMTestSquare, Component, ZEMBaseUnknown, "Tests");

// A subclass: inherits the extension registered on its base.
class ZEMTestRedSquare : public ZEMTestSquare {
  ZEMDeclareClass;
};
// The framework name is given bare here and quoted in the other macros; the metaobject test
// expects "Tests" from both forms.
ZEMImplementClass(ZEMTestRedSquare, Component, ZEMTestSquare, Tests);

// ZEMITestColour on ZEMTestSquare through an extension.
class ZEMETestSquareColour : public ZEMExtension, public ZEMITestColour {
  ZEMDeclareClass;
  ZEMETestSquareColour() { ++g_extensionsMade; }
  ~ZEMETestSquareColour() override { ++g_extensionsDestroyed; }
  // Asks the extended object for its run-time class, so the same extension class answers
  // "ZEMTestSquare" on a square and "ZEMTestRedSquare" on the subclass.
  const char* Colour() override { return GetComponent()->IsA(); }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMITestColour>(this, iid, out)) return S_OK;
    // The fallback also serves the way back: a handle on the colour interface can ask for
    // ZEMITestShape and get the component's own.
    return ZEMExtension::QueryInterface(iid, out);
  }
};
ZEMImplementExtension(ZEMETestSquareColour, DataExtension, ZEMExtension, ZEMTestSquare, "Tests");
// Links the interface, the extended type and the extension class. ZEMITestShape gets no such link
// for ZEMTestSquare, because the class answers that one itself.
ZEMImplementTIE(ZEMITestColour, ZEMTestSquare, ZEMETestSquareColour);

// One extension implementing both interfaces for a late type.
class ZEMETestLate : public ZEMExtension, public ZEMITestShape, public ZEMITestColour {
  ZEMDeclareClass;
  // Passes the component to the base constructor, whereas ZEMETestSquareColour has a default
  // constructor; ZEMImplementExtension is used with both forms.
  explicit ZEMETestLate(ZEMBaseUnknown* component) : ZEMExtension(component) { ++g_extensionsMade; }
  ~ZEMETestLate() override { ++g_extensionsDestroyed; }
  int Sides() override { return 3; }
  const char* Colour() override { return "late"; }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMITestShape, ZEMITestColour>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
};
// Triangle_Palette is no C++ class here, only a type name that a ZEMObject is constructed with.
ZEMImplementExtension(ZEMETestLate, CodeExtension, ZEMExtension, Triangle_Palette, "Tests");
ZEMImplementTIE(ZEMITestShape, Triangle_Palette, ZEMETestLate);
// The second interface names the same extension class as the first, and one object is expected to
// serve both.
ZEMImplementTIE(ZEMITestColour, Triangle_Palette, ZEMETestLate);

// An extension that answers nothing of what it is registered for.
class ZEMETestBroken : public ZEMExtension {
  ZEMDeclareClass;
};
// Implemented as a plain class, so no extended type is named here; only the tie below connects it
// with Broken_Type.
ZEMImplementClass(ZEMETestBroken, DataExtension, ZEMExtension, "Tests");
ZEMImplementTIE(ZEMITestShape, Broken_Type, ZEMETestBroken);
// Records an interface the class answers without an extension. Coming after the two shape ties, it
// puts ZEMTestSquare third in the list of supporting classes.
ZEMDeclareImplementation(ZEMTestSquare, ZEMITestShape);

class ObjectModel : public ::testing::Test {
protected:
  // Runs before each test, so objects destroyed in an earlier test do not count in the next.
  void SetUp() override { g_destroyed = g_extensionsMade = g_extensionsDestroyed = 0; }
};

TEST_F(ObjectModel, CountStartsAtOneAndReleaseDeletesAtZero) {
  auto* square = new ZEMTestSquare;
  EXPECT_EQ(square->GetRefCount(), 1u);
  // AddRef and Release return the count after the change: here 1 to 2, then back to 1, and 0 on
  // the call that deletes.
  EXPECT_EQ(square->AddRef(), 2u);
  EXPECT_EQ(square->Release(), 1u);
  EXPECT_EQ(g_destroyed, 0);
  EXPECT_EQ(square->Release(), 0u);
  EXPECT_EQ(g_destroyed, 1);
}

TEST_F(ObjectModel, ReferencesTakenDuringDestructionDoNotDeleteTwice) {
  struct Resurrecting : ZEMBaseUnknown {
    // The Release here only undoes the AddRef before it. If it were taken for the last reference
    // again, a second delete would enter this destructor once more.
    ~Resurrecting() override {
      AddRef();
      Release();
      ++g_destroyed;
    }
  };
  (new Resurrecting)->Release();
  EXPECT_EQ(g_destroyed, 1);
}

TEST_F(ObjectModel, OwnInterfaceAndIdentity) {
  ZEMBaseUnknown* square = static_cast<ZEMITestShape*>(new ZEMTestSquare);
  void* out = nullptr;
  ASSERT_EQ(square->QueryInterface(IID_ZEMITestShape, &out), S_OK);
  // A void pointer carries no type, so it must be cast to exactly the interface that was asked
  // for; another base may lie at a different address.
  auto* shape = static_cast<ZEMITestShape*>(out);
  EXPECT_EQ(shape->Sides(), 4);
  EXPECT_EQ(square->GetRefCount(), 2u);
  ASSERT_EQ(shape->QueryInterface(IID_ZEMBaseUnknown, &out), S_OK);
  // Asking through any interface for IID_ZEMBaseUnknown has to give the same address, which makes
  // that pointer usable for comparing identity.
  EXPECT_EQ(out, square);
  // Each successful query added a reference, so both results are released: 1 + 2 - 2 leaves the
  // creator's one.
  static_cast<ZEMBaseUnknown*>(out)->Release();
  shape->Release();

  // Starts non-null so that the check below proves a failed query clears the result.
  out = reinterpret_cast<void*>(1);
  EXPECT_EQ(square->QueryInterface(IID_ZEMITestNobody, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(square->QueryInterface(IID_ZEMITestShape, nullptr), E_POINTER);
  EXPECT_EQ(square->GetRefCount(), 1u);
  square->Release();
}

TEST_F(ObjectModel, ExtensionIsMadeOnceKeptAndDestroyedWithItsComponent) {
  auto* square = new ZEMTestSquare;
  {
    // A ZEMBaseUnknown pointer is not a ZEMITestColour, so the handle has to obtain that interface
    // by asking the object.
    ZEMHandle<ZEMITestColour> first(static_cast<ZEMBaseUnknown*>(square));
    ZEMHandle<ZEMITestColour> second(static_cast<ZEMBaseUnknown*>(square));
    ASSERT_TRUE(first);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_STREQ(first->Colour(), "ZEMTestSquare");
    // The extension's references are the component's.
    EXPECT_EQ(square->GetRefCount(), 3u);
    EXPECT_EQ(first->GetImpl(), square);
    EXPECT_TRUE(first->IsEqual(square));
    EXPECT_TRUE(first->IsAKindOf("ZEMTestSquare"));  // what it extends
    // Back from the extension to the component's own interface.
    ZEMHandle<ZEMITestShape> shape(first);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->Sides(), 4);
  }
  EXPECT_EQ(g_extensionsMade, 1);
  // Both handles are gone but the extension stays with its component; it is destroyed only when
  // the square is, below.
  EXPECT_EQ(g_extensionsDestroyed, 0);
  EXPECT_EQ(square->GetRefCount(), 1u);
  square->Release();
  EXPECT_EQ(g_extensionsDestroyed, 1);
  EXPECT_EQ(g_destroyed, 1);
}

TEST_F(ObjectModel, InterfacePointerKeepsTheComponentAlive) {
  auto* square = new ZEMTestSquare;
  ZEMHandle<ZEMITestColour> colour(static_cast<ZEMBaseUnknown*>(square));
  // Drops the count from 2 to 1: the handle on the extension's interface holds the component
  // itself, so the square survives until that handle is cleared.
  square->Release();  // the creator's reference
  EXPECT_EQ(g_destroyed, 0);
  EXPECT_STREQ(colour->Colour(), "ZEMTestSquare");
  colour = nullptr;
  EXPECT_EQ(g_destroyed, 1);
  EXPECT_EQ(g_extensionsDestroyed, 1);
}

TEST_F(ObjectModel, SubclassFindsTheExtensionOfItsBase) {
  // Take adopts the reference that new created without adding another, so no separate Release is
  // needed.
  ZEMHandle<ZEMBaseUnknown> red = ZEMHandle<ZEMBaseUnknown>::Take(static_cast<ZEMITestShape*>(new ZEMTestRedSquare));
  ZEMHandle<ZEMITestColour> colour(red);
  ASSERT_TRUE(colour);
  EXPECT_STREQ(colour->Colour(), "ZEMTestRedSquare");
}

TEST_F(ObjectModel, LateTypeAnswersOnlyWhatItsTypeRegisters) {
  auto* late = new ZEMObject("Triangle_Palette");
  {
    ZEMHandle<ZEMITestShape> shape(static_cast<ZEMBaseUnknown*>(late));
    ZEMHandle<ZEMITestColour> colour(static_cast<ZEMBaseUnknown*>(late));
    ASSERT_TRUE(shape);
    ASSERT_TRUE(colour);
    EXPECT_EQ(shape->Sides(), 3);
    EXPECT_STREQ(colour->Colour(), "late");
    // Both interfaces come from one extension object.
    EXPECT_EQ(g_extensionsMade, 1);
    EXPECT_TRUE(late->IsAKindOf("Triangle_Palette"));
  }
  late->Release();
  EXPECT_EQ(g_extensionsDestroyed, 1);

  // "ZEMTestSquare" is among the failing names on purpose. The class answers ZEMITestShape by its
  // own code, which a ZEMObject carrying only the name does not have, and no extension is tied for
  // that interface.
  struct Case {
    const char* type;
  } unknown[] = {{"Nothing_Palette"}, {""}, {"ZEMTestSquare"}};
  for (const Case& c : unknown) {
    ZEMHandle<ZEMBaseUnknown> object = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMObject(c.type));
    ZEMHandle<ZEMITestShape> shape(object);
    EXPECT_FALSE(shape) << c.type;
    // A type without extensions must still answer for its base interface, and with the same
    // object.
    ZEMHandle<ZEMBaseUnknown> identity(object);
    EXPECT_EQ(identity.get(), object.get());
  }
}

TEST_F(ObjectModel, ExtensionAnsweringNothingFailsWithoutLooping) {
  ZEMHandle<ZEMBaseUnknown> object = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMObject("Broken_Type"));
  void* out = reinterpret_cast<void*>(1);
  // The tied extension overrides no QueryInterface, so the id reaches ZEMExtension. If that simply
  // asked the component again, the query would go round forever; it must end in a failure that
  // also clears out.
  EXPECT_EQ(object->QueryInterface(IID_ZEMITestShape, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
}

TEST_F(ObjectModel, InterfaceNamesAndImplementations) {
  EXPECT_STREQ(ZEMInterfaceDictionary::GetInterfaceName(IID_ZEMITestShape), "ZEMITestShape");
  EXPECT_EQ(ZEMInterfaceDictionary::GetInterfaceName(IID_ZEMITestNobody), nullptr);
  const IID* id = ZEMInterfaceDictionary::GetInterfaceId("ZEMITestColour");
  ASSERT_NE(id, nullptr);
  EXPECT_TRUE(*id == IID_ZEMITestColour);

  // Registration order, each class once, direct implementations included.
  ZEMListValZEMString shapes = ZEMMetaClass::ListOfSupportedClass("ZEMITestShape");
  // Size and order follow the registrations at file scope, so moving those macros, or registering
  // another shape class in the same program, changes what is expected here.
  ASSERT_EQ(shapes.Size(), 3);
  EXPECT_EQ(shapes[1], "Triangle_Palette");
  EXPECT_EQ(shapes[2], "Broken_Type");
  EXPECT_EQ(shapes[3], "ZEMTestSquare");
  EXPECT_EQ(ZEMMetaClass::ListOfSupportedClass("ZEMINoSuchInterface").Size(), 0);
  // A type already registered for the interface is refused with -1, as is an empty type name on
  // the next line.
  EXPECT_EQ(ZEMInterfaceDictionary::Register("Triangle_Palette", IID_ZEMITestShape, "ZEMITestShape", nullptr), -1);
  EXPECT_EQ(ZEMInterfaceDictionary::Register("", IID_ZEMITestShape, "ZEMITestShape", nullptr), -1);
  // The colour is registered for ZEMTestSquare only; the lookup finds it for the subclass by way
  // of its base.
  EXPECT_TRUE(ZEMInterfaceDictionary::IsImplemented("ZEMTestRedSquare", IID_ZEMITestColour));
  EXPECT_FALSE(ZEMInterfaceDictionary::IsImplemented("ZEMTestRedSquare", IID_ZEMITestNobody));
}

TEST_F(ObjectModel, MetaobjectsDescribeClassesAndBases) {
  ZEMMetaClass* red = ZEMTestRedSquare::MetaObject();
  EXPECT_STREQ(red->GetName(), "ZEMTestRedSquare");
  EXPECT_EQ(red->GetKind(), ZEMMetaClass::Component);
  EXPECT_STREQ(red->GetBaseName(), "ZEMTestSquare");
  EXPECT_STREQ(red->GetFrameworkName(), "Tests");  // quoted and bare framework names alike
  EXPECT_STREQ(ZEMTestSquare::MetaObject()->GetFrameworkName(), "Tests");
  EXPECT_EQ(red->GetSize(), sizeof(ZEMTestRedSquare));
  // "ZEMNull" stands for "no base", so the name can be compared without a null check. An absent
  // extended type reads the same way below.
  EXPECT_STREQ(ZEMBaseUnknown::MetaObject()->GetBaseName(), "ZEMNull");
  EXPECT_EQ(ZEMMetaClass::Find("ZEMTestRedSquare"), red);
  EXPECT_EQ(ZEMMetaClass::Find("NoSuchClass"), nullptr);
  EXPECT_EQ(ZEMMetaClass::Find(nullptr), nullptr);
  EXPECT_EQ(ZEMITestShape::MetaObject()->GetKind(), ZEMMetaClass::Interface);

  ZEMMetaClass* ext = ZEMETestSquareColour::MetaObject();
  EXPECT_EQ(ext->GetKind(), ZEMMetaClass::DataExtension);
  EXPECT_STREQ(ext->GetExtendedTypeName(), "ZEMTestSquare");
  EXPECT_STREQ(red->GetExtendedTypeName(), "ZEMNull");

  // Registered at load, in registration order: a base before its subclass here.
  int square = 0, redIndex = 0;
  // Metaobject indexes run from 1 to GetCount inclusive; 0 and GetCount + 1 give null, as checked
  // below.
  for (int i = 1; i <= ZEMMetaClass::GetCount(); ++i) {
    if (ZEMMetaClass::GetFromIndex(i) == ZEMTestSquare::MetaObject()) square = i;
    if (ZEMMetaClass::GetFromIndex(i) == red) redIndex = i;
  }
  EXPECT_GT(square, 0);
  EXPECT_GT(redIndex, square);
  EXPECT_EQ(ZEMMetaClass::GetFromIndex(0), nullptr);
  EXPECT_EQ(ZEMMetaClass::GetFromIndex(ZEMMetaClass::GetCount() + 1), nullptr);

  ZEMHandle<ZEMBaseUnknown> object =
      ZEMHandle<ZEMBaseUnknown>::Take(static_cast<ZEMITestShape*>(new ZEMTestRedSquare));
  struct Case {
    const char* name;
    // Only the chain of base classes counts: an implemented interface answers 0, and so does
    // "ZEMNull", although it is the base name of the root.
    int expected;
  } cases[] = {{"ZEMTestRedSquare", 1}, {"ZEMTestSquare", 1}, {"ZEMBaseUnknown", 1},
               {"ZEMNull", 0},          {"ZEMITestShape", 0}, {"", 0},
               {nullptr, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(object->IsAKindOf(c.name), c.expected) << (c.name ? c.name : "null");
    // Asked by metaobject, the same answers.
    EXPECT_EQ(red->IsAKindOf(ZEMMetaClass::Find(c.name)), c.expected) << (c.name ? c.name : "null");
  }
  // An extension is a kind of what it extends, by name or by metaobject, and
  // of its base; a name held in another buffer than the metaobject's counts.
  const std::string extended = "ZEMTestSquare";
  EXPECT_EQ(ext->IsAKindOf(extended.c_str()), 1);
  EXPECT_EQ(ext->IsAKindOf(ZEMTestSquare::MetaObject()), 1);
  // The relation runs upwards only: extending ZEMTestSquare does not make the extension a kind of
  // its subclass.
  EXPECT_EQ(ext->IsAKindOf(red), 0);
  EXPECT_EQ(ext->IsAKindOf(ext->GetBaseMeta()), 1);
  EXPECT_STREQ(object->IsA(), "ZEMTestRedSquare");
}

TEST_F(ObjectModel, RunTimeEventClassesAndNotifications) {
  // The base is given by name alone, yet GetBaseMeta below must return a metaobject for it, placed
  // under ZEMNotification.
  ZEMMetaClass* activate = ZEMMetaClass::DeclareEvent("ZEMTestHeaderActivateEvt", "ZEMTestHeaderGenericEvt");
  ASSERT_NE(activate, nullptr);
  EXPECT_EQ(ZEMMetaClass::DeclareEvent("ZEMTestHeaderActivateEvt", "Other"), activate);  // first declaration stays
  EXPECT_STREQ(activate->GetBaseName(), "ZEMTestHeaderGenericEvt");
  EXPECT_STREQ(activate->GetBaseMeta()->GetBaseName(), "ZEMNotification");
  EXPECT_STREQ(activate->GetFrameworkName(), "ApplicationFrame");
  EXPECT_EQ(ZEMMetaClass::Declare("", ZEMMetaClass::Event, nullptr, "x", 0), nullptr);

  ZEMHandle<ZEMNotification> n = ZEMHandle<ZEMNotification>::Take(new ZEMNotification(activate));
  // The notification reports the class of the metaobject it was built with, so a run-time event
  // class needs no C++ subclass.
  EXPECT_STREQ(n->IsA(), "ZEMTestHeaderActivateEvt");
  EXPECT_EQ(n->GetMetaObject(), activate);
  EXPECT_TRUE(n->IsAKindOf("ZEMTestHeaderGenericEvt"));
  EXPECT_TRUE(n->IsAKindOf("ZEMNotification"));
  EXPECT_TRUE(n->IsAKindOf("ZEMBaseUnknown"));
  EXPECT_FALSE(n->IsAKindOf("ZEMTestHeaderDeleteEvt"));

  ZEMHandle<ZEMNotification> plain = ZEMHandle<ZEMNotification>::Take(new ZEMNotification);
  EXPECT_STREQ(plain->IsA(), "ZEMNotification");
  EXPECT_EQ(plain->GetDestroyMode(), ZEMNotification::KeepAfterDispatch);
}

TEST_F(ObjectModel, HandlesCountReferences) {
  auto* square = new ZEMTestSquare;
  {
    ZEMHandle<ZEMITestShape> a(square);
    EXPECT_EQ(square->GetRefCount(), 2u);
    ZEMHandle<ZEMITestShape> b = a;
    EXPECT_EQ(square->GetRefCount(), 3u);
    ZEMHandle<ZEMITestShape> c = std::move(b);
    // The move handed b's reference to c, so b is empty and the count stays at 3.
    EXPECT_FALSE(b);
    EXPECT_EQ(square->GetRefCount(), 3u);
    c = a;  // same object
    EXPECT_EQ(square->GetRefCount(), 3u);
    a = nullptr;
    EXPECT_EQ(square->GetRefCount(), 2u);
    // Detach empties the handle without releasing. The count stays at 2 and raw now owns a
    // reference, which Take adopts on the next line; otherwise it would have to be released by
    // hand.
    ZEMITestShape* raw = c.Detach();
    EXPECT_EQ(square->GetRefCount(), 2u);
    ZEMHandle<ZEMITestShape> d = ZEMHandle<ZEMITestShape>::Take(raw);
    EXPECT_EQ(square->GetRefCount(), 2u);
    ZEMHandle<ZEMITestShape> nothing(static_cast<ZEMBaseUnknown*>(nullptr));
    EXPECT_FALSE(nothing);
  }
  // a was cleared, b moved from and c detached, so only d had a reference to release at the end of
  // the block: 2 to 1.
  EXPECT_EQ(square->GetRefCount(), 1u);
  square->Release();
  EXPECT_EQ(g_destroyed, 1);
}

TEST_F(ObjectModel, WeakReferencesGoNullWhenTheObjectGoes) {
  auto* square = new ZEMTestSquare;
  ZEMSysWeakRef weak(static_cast<ZEMITestShape*>(square));
  ZEMSysWeakRef copy = weak;
  ZEMWeakRef<ZEMTestSquare> typed(square);
  EXPECT_EQ(typed.Get(), square);
  ZEMBaseUnknown* resolved = weak.Resolve();
  EXPECT_EQ(resolved, static_cast<ZEMBaseUnknown*>(square));
  // Neither the three weak references nor Get counted; the second reference comes from Resolve,
  // and the caller has to release it.
  EXPECT_EQ(square->GetRefCount(), 2u);
  resolved->Release();

  // This was the last strong reference, so each weak reference goes null, including the one made
  // by copying.
  square->Release();
  EXPECT_EQ(weak.Get(), nullptr);
  EXPECT_EQ(copy.Get(), nullptr);
  EXPECT_EQ(weak.Resolve(), nullptr);
  EXPECT_EQ(typed.Get(), nullptr);
  EXPECT_FALSE(weak);

  ZEMSysWeakRef empty;
  EXPECT_EQ(empty.Get(), nullptr);
}

TEST_F(ObjectModel, WeakReferenceIsNullInsideTheDestructor) {
  struct Watched : ZEMBaseUnknown {
    ZEMSysWeakRef* watcher = nullptr;
    bool sawNull = false;
    ~Watched() override {
      sawNull = watcher->Get() == nullptr;
      ZEMSysWeakRef late(this);  // a dying object cannot be watched any more
      // -1 marks a wrong observation, while 0 would mean the destructor never ran.
      g_destroyed = (sawNull && !late) ? 1 : -1;
    }
  };
  auto* w = new Watched;
  ZEMSysWeakRef weak(w);
  // Must be set before the Release below, because the destructor uses watcher without testing it.
  w->watcher = &weak;
  w->Release();
  EXPECT_EQ(g_destroyed, 1);
}
