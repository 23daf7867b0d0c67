// The two controllers and their entry points, as a module reaches them:
// undecorated names found with dlsym, the failure rules of each operation,
// copies of the model matrix, the active path set through the editing
// context, frame messages, and the lifetime of the editor a created
// controller holds.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZEMAfrControllers.h"
#include "ZEMApplicationFrame.h"
#include "ZEMDocument.h"
#include "ZEMEDocumentController.h"
#include "ZEMEFrameController.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMIObjectSet.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMMathTransformation.h"
#include "ZEMObject.h"
#include "ZEMPathElement.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTestMainFrame.h"
#include "ZEMTestPath.h"
#include "ZEMTestSupport.h"
#include "ZEMUIActivateTestSupport.h"

namespace {

// Controllers without an editor or a frame behind them.
[[maybe_unused]] const int notAnEditor = ZEMInterfaceDictionary::Register(
    "TstNotAnEditor", ZEMIDocumentController::ClassId(), "ZEMIDocumentController",
    &ZEMMakeExtension<ZEMEDocumentController>);
// The registration runs while statics are initialised, so both test types can be looked up before
// the first test starts. The int itself is never read, which is why it is marked maybe_unused.
[[maybe_unused]] const int notAFrame = ZEMInterfaceDictionary::Register(
    "TstNotAFrame", ZEMIFrameController::ClassId(), "ZEMIFrameController", &ZEMMakeExtension<ZEMEFrameController>);

template <class I>
ZEMHandle<ZEMBaseUnknown> Answering(const char* lateType, I** out) {
  auto object = ZEMBaseUnknown_var::Take(new ZEMObject(lateType));
  EXPECT_EQ(object->QueryInterface(I::ClassId(), reinterpret_cast<void**>(out)), S_OK) << lateType;
  return object;
}

// The caller owns the returned list, hence the unique_ptr, and a null list counts as no editors.
// Callers compare the count before and after a step instead of relying on an absolute number.
int EditorCount() {
  std::unique_ptr<ZEMListPtrZEMFrmEditor> editors(ZEMFrmContext::GetActiveEditorList());
  return editors ? editors->Size() : 0;
}

TEST(ControllerEntryPoints, AreExportedUndecorated) {
  // dlsym matches the exact string, so a C++ mangled name would not be found. Comparing addresses
  // also shows that the symbol is this very function and not another one of the same name.
  EXPECT_EQ(::dlsym(RTLD_DEFAULT, "ZEMAfrCreateDocumentController"),
            reinterpret_cast<void*>(&ZEMAfrCreateDocumentController));
  EXPECT_EQ(::dlsym(RTLD_DEFAULT, "ZEMAfrGetFrameController"), reinterpret_cast<void*>(&ZEMAfrGetFrameController));
}

TEST(ControllerEntryPoints, RefuseWithoutAFrameOrAnAddress) {
  // The address 0x1 is a marker that is compared but never dereferenced. It tells an output left
  // alone from one set to null.
  auto* untouched = reinterpret_cast<ZEMIFrameController*>(0x1);
  EXPECT_EQ(ZEMAfrGetFrameController(&untouched), E_FAIL);
  EXPECT_EQ(untouched, reinterpret_cast<ZEMIFrameController*>(0x1));
  EXPECT_EQ(ZEMAfrGetFrameController(nullptr), E_FAIL);

  // The handle keeps the document alive after the refused call, so its editor count can show that
  // the missing address was noticed before an editor was attached.
  auto document = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
  EXPECT_EQ(ZEMAfrCreateDocumentController(document.get(), nullptr), E_FAIL);
  EXPECT_EQ(document->GetEditorCount(), 0) << "no editor made";
  ZEMIDocumentController* controller = nullptr;
  EXPECT_EQ(ZEMAfrCreateDocumentController(nullptr, &controller), E_FAIL);
  EXPECT_EQ(controller, nullptr);
}

// Google Test builds a new fixture object for each test, so every TEST_F gets a main frame of its
// own, while the plain TESTs above run without this one.
class ControllersTest : public ::testing::Test {
protected:
  ZEMTestMainFrame frame;
};

TEST_F(ControllersTest, ReleasingTheCreatedControllerDestroysItsEditor) {
  frame.Layout();
  auto document = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
  // The baseline is taken before the controller exists, so editors already in the list do not
  // disturb the two later comparisons.
  const int before = EditorCount();
  ZEMIDocumentController* controller = nullptr;
  ASSERT_EQ(ZEMAfrCreateDocumentController(document.get(), &controller), S_OK);
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(document->GetEditorCount(), 1);
  EXPECT_EQ(EditorCount(), before + 1);
  // The controller interface is cast to its extension, and the extension's component is the
  // editor. These are dynamic casts because the interface, the extension and the component are
  // separate types in the hierarchy. A component that is no editor gives null and ends the test at
  // the next check.
  auto* editor = dynamic_cast<ZEMFrmEditor*>(dynamic_cast<ZEMExtension*>(static_cast<IUnknown*>(controller))->GetComponent());
  ASSERT_NE(editor, nullptr);
  EXPECT_STREQ(editor->IsA(), "ZEMFrmObjectEditor");
  // The weak reference observes the editor without keeping it alive. After the release below, the
  // raw editor pointer must not be used any more.
  ZEMWeakRef<ZEMFrmEditor> watched(editor);
  ZEMDocument* got = nullptr;
  EXPECT_EQ(controller->GetDocument(&got), S_OK);
  EXPECT_EQ(got, document.get());

  // A result of 0 means that the caller held the last reference to the controller. The loop then
  // runs until idle before the editor is checked, so destruction that is put off to the event loop
  // has happened by then.
  EXPECT_EQ(controller->Release(), 0u);
  ZEMEventLoop::Get().RunUntilIdle();
  EXPECT_EQ(watched.Get(), nullptr);
  EXPECT_EQ(EditorCount(), before);
  EXPECT_EQ(document->GetEditorCount(), 0);
}

TEST_F(ControllersTest, DocumentControllerFailuresAsTheTableSays) {
  frame.Layout();
  ZEMFrmEditor* editor = frame.NewDocumentEditor("Doc");
  ZEMIDocumentController* real = nullptr;
  ASSERT_EQ(editor->QueryInterface(ZEMIDocumentController::ClassId(), reinterpret_cast<void**>(&real)), S_OK);
  ZEMIDocumentController* none = nullptr;
  // holder owns the component behind none and must stay in scope until the last call through none.
  ZEMBaseUnknown_var holder = Answering("TstNotAnEditor", &none);

  auto* const mark = reinterpret_cast<void*>(0x1);
  // Unchanged means that the output still equals mark, Cleared that it is null, and Set that it is
  // neither of the two.
  enum Left { Unchanged, Cleared, Set };
  // One row is one call: withEditor picks real or none, and nullAddress passes nullptr in place of
  // &out. For example, "GetDocument null address" calls real->GetDocument(nullptr) and expects
  // E_FAIL.
  struct Case {
    const char* label;
    bool withEditor;
    bool nullAddress;
    std::function<HRESULT(ZEMIDocumentController*, void**)> call;
    HRESULT result;
    Left left;
  };
  // Each lambda hides the output type behind void**, so that one table can drive methods that
  // return documents, views, sets, paths and matrices.
  auto document = [](ZEMIDocumentController* c, void** o) { return c->GetDocument(reinterpret_cast<ZEMDocument**>(o)); };
  auto view = [](ZEMIDocumentController* c, void** o) { return c->GetDocumentView(reinterpret_cast<ZEMDialog**>(o)); };
  auto cso = [](ZEMIDocumentController* c, void** o) { return c->GetCurrentObjectSet(reinterpret_cast<ZEMIObjectSet**>(o)); };
  auto hso = [](ZEMIDocumentController* c, void** o) { return c->GetHSO(reinterpret_cast<ZEMIObjectSet**>(o)); };
  auto pso = [](ZEMIDocumentController* c, void** o) { return c->GetPSO(reinterpret_cast<ZEMIObjectSet**>(o)); };
  auto active = [](ZEMIDocumentController* c, void** o) { return c->GetActivePath(reinterpret_cast<ZEMIObjectPath**>(o)); };
  auto uiActive = [](ZEMIDocumentController* c, void** o) { return c->GetUIActiveObject(reinterpret_cast<ZEMIObjectPath**>(o)); };
  auto matrix = [](ZEMIDocumentController* c, void** o) { return c->GetModelMatrix(reinterpret_cast<ZEMMathTransformation**>(o)); };
  // Success does not prove that something was delivered: without an editor, GetDocument,
  // GetDocumentView and GetModelMatrix return S_OK and leave the output alone. GetCurrentObjectSet
  // fails and clears it, while the other getters listed without an editor fail and leave it alone.
  // Callers should therefore set their pointer to null beforehand.
  const Case cases[] = {
      {"GetDocument", true, false, document, S_OK, Set},
      {"GetDocument null address", true, true, document, E_FAIL, Unchanged},
      {"GetDocument no editor", false, false, document, S_OK, Unchanged},
      {"GetDocumentView null address", false, true, view, E_FAIL, Unchanged},
      {"GetDocumentView no editor", false, false, view, S_OK, Unchanged},
      {"GetModelMatrix no editor", false, false, matrix, S_OK, Unchanged},
      {"GetModelMatrix null address", true, true, matrix, E_FAIL, Unchanged},
      {"GetCurrentObjectSet", true, false, cso, S_OK, Set},
      {"GetCurrentObjectSet no editor", false, false, cso, E_FAIL, Cleared},
      {"GetCurrentObjectSet null address", true, true, cso, E_FAIL, Unchanged},
      {"GetHSO no editor", false, false, hso, E_FAIL, Unchanged},
      {"GetHSO null address", true, true, hso, E_FAIL, Unchanged},
      {"GetPSO no editor", false, false, pso, E_FAIL, Unchanged},
      {"GetActivePath", true, false, active, S_OK, Set},
      {"GetActivePath no editor", false, false, active, E_FAIL, Unchanged},
      {"GetActivePath null address", true, true, active, E_FAIL, Unchanged},
      {"GetUIActiveObject", true, false, uiActive, S_OK, Set},
      {"GetUIActiveObject no editor", false, false, uiActive, E_FAIL, Unchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    void* out = mark;
    EXPECT_EQ(c.call(c.withEditor ? real : none, c.nullAddress ? nullptr : &out), c.result);
    // In rows with a null address the method never sees out, so this check holds by itself and the
    // result code is what counts.
    if (c.left == Unchanged) {
      EXPECT_EQ(out, mark);
    }
    if (c.left == Cleared) {
      EXPECT_EQ(out, nullptr);
    }
    if (c.left == Set) {
      EXPECT_NE(out, mark);
      EXPECT_NE(out, nullptr);
      // The label becomes a std::string because == on two char pointers would compare addresses.
      // Object sets and paths are handed out with a reference and are released here; the document
      // is not.
      const std::string label = c.label;
      if (label == "GetCurrentObjectSet") static_cast<ZEMIObjectSet*>(out)->Release();
      if (label == "GetActivePath" || label == "GetUIActiveObject") static_cast<ZEMIObjectPath*>(out)->Release();
    }
  }
  // A set the editor does not have, or one that is no object set.
  void* out = mark;
  // Failure codes are negative, so this accepts any failure and not just E_FAIL. The output may be
  // left alone or cleared.
  EXPECT_LT(real->GetHSO(reinterpret_cast<ZEMIObjectSet**>(&out)), 0);
  EXPECT_EQ(out == mark || out == nullptr, true);

  EXPECT_EQ(none->SetUIActiveObject(nullptr), E_FAIL);
  // A null object is refused even when there is an editor. Two lines down, a valid object is
  // refused because there is no editor, so both conditions are needed.
  EXPECT_EQ(real->SetUIActiveObject(nullptr), E_FAIL);
  auto object = ZEMBaseUnknown_var::Take(new ZEMObject("TstObject"));
  EXPECT_EQ(none->SetUIActiveObject(object.get()), E_FAIL) << "no editor";
  real->Release();
  none->Release();
}

TEST_F(ControllersTest, TheModelMatrixIsHandedOutAsNewCopies) {
  frame.Layout();
  ZEMFrmEditor* editor = frame.NewDocumentEditor("Doc");
  ZEMIDocumentController* controller = nullptr;
  ASSERT_EQ(editor->QueryInterface(ZEMIDocumentController::ClassId(), reinterpret_cast<void**>(&controller)), S_OK);
  ZEMMathTransformation* first = nullptr;
  ZEMMathTransformation* second = nullptr;
  ASSERT_EQ(controller->GetModelMatrix(&first), S_OK);
  ASSERT_EQ(controller->GetModelMatrix(&second), S_OK);
  ASSERT_NE(first, nullptr);
  // The addresses must differ for the rest to mean anything: with one shared object, the write
  // through first would also show in second, and the two deletes would free it twice.
  ASSERT_NE(first, second);
  EXPECT_TRUE(*first == editor->GetModelMatrix());
  *first = ZEMMathTransformation({1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 2, 3});
  EXPECT_TRUE(*second == editor->GetModelMatrix()) << "changing one copy changes neither the other nor the editor";
  EXPECT_FALSE(*first == editor->GetModelMatrix());
  // The matrices are plain objects that belong to the caller, so they are freed with delete,
  // whereas interfaces are given back with Release.
  delete first;
  delete second;
  controller->Release();
}

TEST_F(ControllersTest, APathElementBecomesTheActivePathThroughTheEditingContext) {
  frame.Layout();
  ZEMFrmEditor* editor = frame.NewDocumentEditor("Doc");
  // The editor is made current in the editing context first, because the path change is expected
  // to pass through that context.
  ZEMFrmContext::GetContext()->SetEditor(editor);
  ZEMIDocumentController* controller = nullptr;
  ASSERT_EQ(editor->QueryInterface(ZEMIDocumentController::ClassId(), reinterpret_cast<void**>(&controller)), S_OK);
  int modified = 0;
  // The callback captures modified by reference, so the cookie is kept to remove it at the end of
  // the test, before that local goes away.
  const int cookie = ZEMFrmContext::GetContext()->AddCallback(
      ZEMFrmContext::FrmContextModified(), nullptr,
      [&](const char*, void*, ZEMNotification*, void*, int) { ++modified; });

  auto plain = ZEMBaseUnknown_var::Take(new ZEMObject("TstPlain"));
  // An object that offers no path element is accepted with S_OK although the active path stays
  // empty, so the size has to be checked as well.
  EXPECT_EQ(controller->SetUIActiveObject(plain.get()), S_OK) << "no path element: nothing changes";
  EXPECT_EQ(editor->GetActivePath().GetSize(), 0);

  auto* activable = new ZEMTstUIActivable();
  // The path runs from the document to the activable object, which gives the size 2 and puts the
  // activable at index 1.
  auto path = ZEMMakeTestPath({editor->GetDocument(), activable});
  ZEMIObjectPath* asPath = nullptr;
  ASSERT_EQ(path->QueryInterface(ZEMIObjectPath::ClassId(), reinterpret_cast<void**>(&asPath)), S_OK);
  EXPECT_EQ(controller->SetUIActiveObject(asPath), S_OK);
  asPath->Release();
  ASSERT_EQ(editor->GetActivePath().GetSize(), 2);
  // The cast turns the pointer into the base type that the path stores, so that the same subobject
  // is compared.
  EXPECT_EQ(editor->GetActivePath()[1], static_cast<ZEMBaseUnknown*>(activable));
  // At least one notification is required; the exact number is left open.
  EXPECT_GE(modified, 1) << "through the editing context";

  // Reading the path back takes two steps, first the path interface and then its path element.
  // Each hands out a reference, and each is released below.
  ZEMIObjectPath* back = nullptr;
  ASSERT_EQ(controller->GetActivePath(&back), S_OK);
  ZEMPathElement* element = nullptr;
  ASSERT_EQ(back->GetPathElement(&element), S_OK);
  EXPECT_EQ(element->GetSize(), 2);
  element->Release();
  back->Release();
  ZEMFrmContext::GetContext()->RemoveCallback(cookie);
  controller->Release();
  activable->Release();
}

TEST_F(ControllersTest, FrameControllerForwardsToTheFrame) {
  frame.Layout();
  ZEMIFrameController* controller = nullptr;
  ASSERT_EQ(ZEMAfrGetFrameController(&controller), S_OK);
  ZEMIFrameController* again = nullptr;
  ASSERT_EQ(ZEMAfrGetFrameController(&again), S_OK);
  // Both calls give the same pointer, yet each adds a reference, so again is released here and
  // controller at the end of its use.
  EXPECT_EQ(again, controller) << "one tie per frame";
  again->Release();

  ZEMDlgWindow* window = nullptr;
  EXPECT_EQ(controller->GetDocumentView(&window), S_OK);
  EXPECT_EQ(window, static_cast<ZEMDlgWindow*>(frame.Envelope()->GetApplicationDocument()));
  ZEMDialog* statusBar = nullptr;
  EXPECT_EQ(controller->GetStatusBar(&statusBar), S_OK);
  EXPECT_EQ(statusBar, frame.Envelope()->GetPermanentDialogArea());

  // The pointer starts as a marker and must not be used after the failed call. Just the result is
  // checked here, and the next successful call overwrites it.
  ZEMIDocumentController* current = reinterpret_cast<ZEMIDocumentController*>(0x1);
  EXPECT_EQ(controller->GetCurrentDocumentController(&current), E_FAIL) << "no document open";
  ZEMFrmEditor* editor = frame.NewDocumentEditor("Doc");
  ZEMFrmContext::GetContext()->SetEditor(editor);
  ASSERT_EQ(controller->GetCurrentDocumentController(&current), S_OK);
  ZEMIDocumentController* own = nullptr;
  ASSERT_EQ(editor->QueryInterface(ZEMIDocumentController::ClassId(), reinterpret_cast<void**>(&own)), S_OK);
  // The frame controller returns the same interface pointer as the editor does when asked
  // directly. Both carry their own reference.
  EXPECT_EQ(current, own);
  own->Release();
  current->Release();
  EXPECT_EQ(controller->GetCurrentDocumentController(nullptr), E_FAIL);

  // The busy count is static and may not start at zero, so the check is for a rise of one.
  const int busy = ZEMApplicationFrame::GetBusyCursorCount();
  EXPECT_EQ(controller->SetBusyCursor(), S_OK);
  EXPECT_EQ(ZEMApplicationFrame::GetBusyCursorCount(), busy + 1);

  frame.Envelope()->ClearMessages();
  // An empty shown text and a null one differ: "" means that an empty message is still added,
  // nullptr that none is.
  struct Case {
    int type;
    const wchar_t* text;
    HRESULT result;
    const char* shown;  // nullptr: nothing shown
  };
  // 0xDFFF is a low surrogate with no high one before it, so the text cannot be converted to valid
  // Unicode. The whole message is refused, and not even the leading x is shown.
  const wchar_t bad[] = {L'x', static_cast<wchar_t>(0xDFFF), 0};
  const Case cases[] = {
      {0, L"Information", S_OK, "Information"},
      {0, nullptr, S_OK, ""},
      {4, nullptr, S_OK, ""},
      {4, L"Log \u00e9t\u00e9 \U0001F600", S_OK, "Log \xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80"},
      {1, bad, E_FAIL, nullptr},
  };
  for (const Case& c : cases) {
    const std::size_t before = frame.Envelope()->GetMessages().size();
    EXPECT_EQ(controller->SetMessage(c.type, c.text), c.result);
    // For a refused text the loop must stop here, since the last message in the list would belong
    // to an earlier row.
    if (!c.shown) {
      EXPECT_EQ(frame.Envelope()->GetMessages().size(), before);
      continue;
    }
    // This check is fatal because back() on an empty list is undefined.
    ASSERT_EQ(frame.Envelope()->GetMessages().size(), before + 1);
    EXPECT_EQ(frame.Envelope()->GetMessages().back().type, c.type);
    EXPECT_EQ(frame.Envelope()->GetMessages().back().text, ZEMUnicodeString::FromUTF8(c.shown));
  }
  controller->Release();

  ZEMIFrameController* none = nullptr;
  ZEMBaseUnknown_var holder = Answering("TstNotAFrame", &none);
  window = reinterpret_cast<ZEMDlgWindow*>(0x1);
  // Without a frame, GetDocumentView and SetBusyCursor still report S_OK, and the window pointer
  // keeps its marker. SetMessage fails, as it has nowhere to show the text, and null addresses
  // fail as well.
  EXPECT_EQ(none->GetDocumentView(&window), S_OK);
  EXPECT_EQ(window, reinterpret_cast<ZEMDlgWindow*>(0x1));
  EXPECT_EQ(none->GetDocumentView(nullptr), E_FAIL);
  EXPECT_EQ(none->GetStatusBar(nullptr), E_FAIL);
  EXPECT_EQ(none->SetBusyCursor(), S_OK);
  EXPECT_EQ(none->SetMessage(0, L"x"), E_FAIL);
  none->Release();
}

}  // namespace
