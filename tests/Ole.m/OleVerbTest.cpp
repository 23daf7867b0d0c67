// The verbs of an embedded document played by the test as its container:
// showing, hiding and opening it, closing it with or without saving, and
// the interfaces of its view and in-place faces.
#include <gtest/gtest.h>

#include <fstream>

#include "OleTestSupport.h"
#include "ZEMApplicationDocument.h"
#include "ZEMCommand.h"
#include "ZEMDlgConstants.h"
#include "ZEMDocument.h"
#include "ZEMFrmEditor.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMSysWeakRef.h"
#include "ZEMWinMainWindow.h"

namespace {

// Puts the in-place switch back to the environment's at the end.
struct InPlaceSwitch {
  // The tests pass 0 or 1 here; -1 is left to the destructor, so a test that ends early on a
  // failed ASSERT still hands back the switch.
  explicit InPlaceSwitch(int on) { ZEMOleDocument::SetInPlaceAllowed(on); }
  ~InPlaceSwitch() { ZEMOleDocument::SetInPlaceAllowed(-1); }
};

// Holds one embedding with its storage and its client site. The fixture owns one reference to
// each, and a test fills them through Embed or by hand when it needs an object loaded from a file
// or never initialised.
class OleVerbTest : public OleTest {
protected:
  // Each pointer is tested because some tests make no storage. The object goes before the storage
  // and the site it was given, and the event loop runs last so that work queued by the releases is
  // not left to the next test.
  ~OleVerbTest() override {
    if (_object) _object->Release();
    if (_storage) _storage->Release();
    if (_site) _site->Release();
    Idle();
  }
  // A new embedding in a storage, told its client site.
  IOleObject* Embed(TstSite* site = nullptr) {
    _object = Create<IOleObject>("ZEMPart", IID_IOleObject);
    _storage = NewStorage();
    // As gives back a pointer whose reference is already released, so it can be used in passing
    // like this without a Release. It stays valid as long as _object holds its own reference.
    EXPECT_EQ(As<IPersistStorage>(_object, IID_IPersistStorage)->InitNew(_storage), S_OK);
    // The site's first reference passes to the fixture, so a caller may write Embed(new
    // TstDocumentSite()) and forget it. Call Embed once in a test: a second call would overwrite
    // the three pointers without releasing them.
    _site = site ? site : new TstSite();
    _object->SetClientSite(_site);
    return _object;
  }
  ZEMOleDocument* Doc() const { return Server(_object); }
  // A reference to the recorded list itself, so that clear() on it starts a new record.
  static std::vector<std::string>& MainWindowCalls() { return CWnd::GetCalls(); }
  static ZEMApplicationDocument* MainWindow() { return ZEMApplicationFrame::GetFrame()->GetApplicationDocument(); }

  IOleObject* _object = nullptr;
  IStorage* _storage = nullptr;
  TstSite* _site = nullptr;
};

// ---------------------------------------------------------------- DoVerb

struct VerbRow {
  const char* name;
  LONG verb;
  int inPlaceAllowed;
  bool inPlaceSite;
  bool documentSite;
  bool applicationVisible;
  HRESULT answer;
  // Compared as a whole and in order, so an additional call or a swapped one fails the row.
  std::vector<std::string> siteCalls;
  bool opens;  // the application shown, the editor's window made, ...
};

// googletest finds this by the type of its argument, so it has to stay in the namespace of
// VerbRow. It makes a failure show the row's name instead of the bytes of the struct.
void PrintTo(const VerbRow& row, std::ostream* out) { *out << row.name; }

class OleDoVerbTest : public OleVerbTest, public testing::WithParamInterface<VerbRow> {};

// What the client site hears when open editing begins. It has to be defined above kVerbRows: both
// are filled at run time in the order of the file, and the rows copy this vector.
const std::vector<std::string> kOpened = {"ShowObject", "OnShowWindow 1"};

TEST_P(OleDoVerbTest, TheVerbSelectsWhatTheContainerAndTheUserSee) {
  const VerbRow& row = GetParam();
  InPlaceSwitch ipa(row.inPlaceAllowed);
  if (row.applicationVisible) App()->SetVisibility(1);
  Embed(row.documentSite ? new TstDocumentSite() : new TstSite());
  // Made for every row, so that the Release at the end needs no condition; the server gets it only
  // when the row asks for it.
  auto* inPlaceSite = new TstInPlaceSite();
  if (row.inPlaceSite) Doc()->SetOleIPSite(inPlaceSite);
  auto* pending = new ZEMCommand(ZEMString("WaitingForTheVerb"));
  // The weak reference becomes null when the command is deleted, which lets the test tell a
  // deleted command from one left alone without touching freed memory.
  ZEMWeakRef<ZEMCommand> pendingRef(pending);
  Doc()->SetPendingCommand(pending);
  // This has to come after Embed, which needs a class object to create the embedding. With the
  // count at 0 here, a count of TypeCount after the verb shows that the verb itself declared the
  // factories again.
  CClassFactory::RevokeAllTheOLEClassFactories();
  MainWindowCalls().clear();
  const std::size_t windows = WindowTitles().size();

  EXPECT_EQ(_object->DoVerb(row.verb, nullptr, nullptr, 0, nullptr, nullptr), row.answer);
  EXPECT_EQ(_site->calls, row.siteCalls);
  // Read as (opens or applicationVisible) ? 1 : 0. A verb that does not open leaves the visibility
  // as it was before the call.
  EXPECT_EQ(App()->GetVisibility(), row.opens || row.applicationVisible ? 1 : 0);
  EXPECT_EQ(Doc()->GetOpenEdit(), row.opens ? 1 : 0);
  EXPECT_EQ(pendingRef.Get() == nullptr, row.opens) << "open editing deletes the pending command";
  EXPECT_EQ(ZEMWinGetRegisteredClassCount(), row.opens ? CClassFactory::TypeCount : 0) << "factories declared";
  EXPECT_EQ(WindowTitles().size(), windows + (row.opens ? 1 : 0)) << "the editor's window";
  EXPECT_EQ(MainWindowCalls(), row.opens ? (std::vector<std::string>{"top", "topmost", "notopmost"})
                                         : std::vector<std::string>{});
  if (row.opens) {
    EXPECT_EQ(MainWindow()->GetVisibility(), ZEMDlgShow);
    EXPECT_EQ(ZEMDlgWindow::GetFrontWindow(), MainWindow());
  }
  // Just PrimaryZEMIPADocumentSite gets here: with the switch on, the server has found the
  // document site through the client site it was given.
  if (row.documentSite && row.inPlaceAllowed) {
    EXPECT_NE(Doc()->GetOleDocumentSite(), nullptr);
  }
  // A row that does not open leaves the command alive, and the test then has to delete it.
  if (ZEMCommand* left = pendingRef.Get()) ZEMCommandDeletion(left);
  // Takes back the server's reference first, so that the Release below brings the count to 0 and
  // the site deletes itself.
  Doc()->SetOleIPSite(nullptr);
  inPlaceSite->Release();
}

// The columns follow VerbRow. OPEN opens even with an in-place site, while PRIMARY with one does
// nothing visible. With the switch at 1 and no document site, PRIMARY opens if the application is
// already visible and otherwise answers S_OK without a call. With a document site it gives
// ActivateMe's S_FALSE, and the recorded name without "view" shows that a null view was passed.
// Verbs 2 and -7 get OLEOBJ_S_INVALIDVERB, which is a success code.
const VerbRow kVerbRows[] = {
    {"Primary", OLEIVERB_PRIMARY, 0, false, false, false, S_OK, kOpened, true},
    {"Show", OLEIVERB_SHOW, 0, false, false, false, S_OK, kOpened, true},
    {"Open", OLEIVERB_OPEN, 0, false, false, false, S_OK, kOpened, true},
    {"Secondary", 1, 0, false, false, false, S_OK, kOpened, true},
    {"Two", 2, 0, false, false, false, OLEOBJ_S_INVALIDVERB, {}, false},
    {"MinusSeven", -7, 0, false, false, false, OLEOBJ_S_INVALIDVERB, {}, false},
    {"DiscardUndoState", OLEIVERB_DISCARDUNDOSTATE, 0, false, false, false, S_OK, {}, false},
    {"InPlaceActivate", OLEIVERB_INPLACEACTIVATE, 0, false, false, false, S_OK, {}, false},
    {"UIActivate", OLEIVERB_UIACTIVATE, 0, false, false, false, S_OK, {}, false},
    {"HideTellsTheClientSite", OLEIVERB_HIDE, 0, false, false, false, S_OK, {"OnShowWindow 0"}, false},
    {"HideInPlace", OLEIVERB_HIDE, 0, true, false, false, S_OK, {}, false},
    {"PrimaryInPlaceSite", OLEIVERB_PRIMARY, 0, true, false, false, S_OK, {}, false},
    {"OpenInPlaceSite", OLEIVERB_OPEN, 0, true, false, false, S_OK, kOpened, true},
    {"PrimaryZEMIPAInvisible", OLEIVERB_PRIMARY, 1, false, false, false, S_OK, {}, false},
    {"ShowZEMIPAInvisible", OLEIVERB_SHOW, 1, false, false, false, S_OK, {}, false},
    {"PrimaryZEMIPAVisible", OLEIVERB_PRIMARY, 1, false, false, true, S_OK, kOpened, true},
    {"PrimaryZEMIPADocumentSite", OLEIVERB_PRIMARY, 1, false, true, false, S_FALSE, {"ActivateMe"}, false},
    {"PrimaryDocumentSiteWithoutZEMIPA", OLEIVERB_PRIMARY, 0, false, true, false, S_OK, kOpened, true},
};

// Test names may hold only letters, digits and underscores and must differ, hence row names such
// as MinusSeven.
INSTANTIATE_TEST_SUITE_P(Verbs, OleDoVerbTest, testing::ValuesIn(kVerbRows),
                         [](const testing::TestParamInfo<VerbRow>& info) { return std::string(info.param.name); });

TEST_F(OleVerbTest, ASecondPrimaryOnlyBringsTheWindowForwardAndAMinimisedOneIsRestored) {
  Embed();
  ASSERT_EQ(_object->DoVerb(OLEIVERB_PRIMARY, nullptr, nullptr, 0, nullptr, nullptr), S_OK);
  const std::size_t windows = WindowTitles().size();
  _site->calls.clear();
  MainWindowCalls().clear();
  EXPECT_EQ(_object->DoVerb(OLEIVERB_PRIMARY, nullptr, nullptr, 0, nullptr, nullptr), S_OK);
  EXPECT_TRUE(_site->calls.empty());
  EXPECT_EQ(WindowTitles().size(), windows) << "no second window";
  // The first opening also records "top"; a repeated verb leaves that step out.
  EXPECT_EQ(MainWindowCalls(), (std::vector<std::string>{"topmost", "notopmost"}));

  MainWindow()->Minimize();
  // Cleared after Minimize, so that the list holds the calls of the verb alone. Restoring the
  // window takes the place of the topmost pair, so the list stays empty.
  MainWindowCalls().clear();
  EXPECT_EQ(_object->DoVerb(OLEIVERB_PRIMARY, nullptr, nullptr, 0, nullptr, nullptr), S_OK);
  EXPECT_EQ(MainWindow()->IsMinimized(), 0);
  EXPECT_TRUE(MainWindowCalls().empty());
}

TEST_F(OleVerbTest, OpenEditingNeedsAnEditorAndTheActiveSiteComesFirst) {
  // Made but never given a document: nothing to show.
  _object = Create<IOleObject>("ZEMPart", IID_IOleObject);
  _site = new TstSite();
  _object->SetClientSite(_site);
  // Neither InitNew nor Load was called. The verb has to fail before it shows the application or
  // calls the site, so that the user is not left with an empty window.
  EXPECT_EQ(_object->DoVerb(OLEIVERB_OPEN, nullptr, nullptr, 0, nullptr, nullptr), E_FAIL);
  EXPECT_TRUE(_site->calls.empty());
  EXPECT_EQ(App()->GetVisibility(), 0);

  // The call's own site is the document site when it is one.
  InPlaceSwitch ipa(1);
  auto* active = new TstDocumentSite();
  // The object still has no document, yet the answer is the S_FALSE of ActivateMe and not E_FAIL:
  // the document site is asked before an editor is needed. The client site given earlier hears
  // nothing.
  EXPECT_EQ(_object->DoVerb(OLEIVERB_SHOW, nullptr, active, 0, nullptr, nullptr), S_FALSE);
  EXPECT_EQ(active->calls, std::vector<std::string>{"ActivateMe"});
  EXPECT_TRUE(_site->calls.empty());
  // The fixture does not know this site, so the test gives up its reference itself.
  active->Release();
}

// ---------------------------------------------------------------- Close

struct CloseRow {
  const char* name;
  DWORD option;
  bool dirty;
  // Loaded through IPersistFile instead of being initialised in a container's storage. Such an
  // object saves its own document and does not ask the site for SaveObject.
  bool fromFile;
  int answer;  // queued for the box, 0 for none
  HRESULT result;
  bool asked;
  // Holds SaveObject calls only; the test filters out the others before it compares.
  std::vector<std::string> siteCalls;
  bool documentSaved;  // through its ZEMIPersistent, and the sinks told
  bool closed;
};

void PrintTo(const CloseRow& row, std::ostream* out) { *out << row.name; }

class OleCloseTest : public OleVerbTest, public testing::WithParamInterface<CloseRow> {
protected:
  OleCloseTest() : _dir("zem-ole-close") {}
  ZEMScopedTempDir _dir;
};

// Opens the document, makes it dirty if the row says so, closes it and then looks at each party in
// turn: the message box, the client site, the saved document, both sinks, the editor and the
// storage.
TEST_P(OleCloseTest, TheOptionTheChangesAndTheUsersAnswerDecideTheSave) {
  const CloseRow& row = GetParam();
  if (row.fromFile) {
    const std::string path = _dir / "closed.ZEMPart";
    std::ofstream(path) << "content";
    _object = Create<IOleObject>("ZEMPart", IID_IOleObject);
    ASSERT_EQ(As<IPersistFile>(_object, IID_IPersistFile)->Load(Wide(path).c_str(), 0), S_OK);
    _site = new TstSite();
    _object->SetClientSite(_site);
  } else {
    Embed();
  }
  auto* sink = new TstSink();
  DWORD cookie = 0;
  ASSERT_EQ(_object->Advise(sink, &cookie), S_OK);
  auto* dataSink = new TstSink();
  // The same variable receives both cookies, so the first one is overwritten; the Unadvise at the
  // end passes a literal instead.
  ASSERT_EQ(As<IDataObject>(_object, IID_IDataObject)->DAdvise(nullptr, 0, dataSink, &cookie), S_OK);
  // The document is opened first, so that there are an editor and a window for Close to take down.
  ASSERT_EQ(_object->DoVerb(OLEIVERB_PRIMARY, nullptr, nullptr, 0, nullptr, nullptr), S_OK);
  // Setting a modification time is what makes the document dirty. It is done after the opening, so
  // that the change is the last thing to happen before Close.
  if (row.dirty) Doc()->GetDocument()->SetModificationTimer(ZEMTime());
  ZEMWeakRef<ZEMFrmEditor> editor(Doc()->GetEditor());
  const std::size_t saves = ZEMOleTstSavedNames()->size();
  _site->calls.clear();
  ZEMInteractiveApplication::ClearMessageBoxRecords();
  // The box takes its answer from a queue. Rows with 0 expect no box, so nothing is queued that
  // could be left over for a later one.
  if (row.answer) ZEMInteractiveApplication::QueueMessageBoxAnswer(row.answer);

  EXPECT_EQ(_object->Close(row.option), row.result);
  const auto& boxes = ZEMInteractiveApplication::GetMessageBoxRecords();
  // An ASSERT, because boxes[0] is read below.
  ASSERT_EQ(boxes.size(), row.asked ? 1u : 0u);
  if (row.asked) {
    EXPECT_EQ(Narrow(boxes[0].text), "Do you want to save modifications ?");
    EXPECT_EQ(Narrow(boxes[0].title), "ZEMIA");
    EXPECT_EQ(boxes[0].style & ZEMDlgButtonsMask, ZEMDlgButtonsYesNoCancel);
  }
  std::vector<std::string> siteCalls;
  for (const std::string& call : _site->calls)
    if (call == "SaveObject") siteCalls.push_back(call);
  EXPECT_EQ(siteCalls, row.siteCalls);
  // Counted against the number taken before Close, as the list is shared by the tests. In the
  // SaveObject rows the count does not move, since TstSite merely records the request and saves
  // nothing.
  EXPECT_EQ(ZEMOleTstSavedNames()->size(), saves + (row.documentSaved ? 1 : 0));
  EXPECT_EQ(std::count(sink->events.begin(), sink->events.end(), "Save"), row.documentSaved ? 1 : 0);
  EXPECT_EQ(dataSink->events.size(), row.documentSaved ? 1u : 0u) << "the data change before the save";
  ASSERT_TRUE(editor.Get());
  // The editor object outlives Close, as the assertion above requires; what changes is its link to
  // the document.
  EXPECT_EQ(editor->GetOleDocument() == nullptr, row.closed) << "the editor's close detaches it";
  EXPECT_EQ(WindowTitles().empty(), row.closed);
  // An object loaded from a file has no storage at any time, so that check says something about
  // the close only for embedded ones.
  EXPECT_EQ(Doc()->GetStorage() == nullptr, row.closed || row.fromFile) << "the storage goes with the close";
  EXPECT_EQ(Doc()->GetOpenEdit(), row.closed ? 0 : 1);
  _object->Unadvise(1);
  sink->Release();
  dataSink->Release();
}

// Without changes no option saves or asks. PromptCancel is the one row that stays open: the box is
// answered with Cancel, Close returns OLE_E_PROMPTSAVECANCELLED, and the storage, the window and
// open editing remain. Option 7 closes a dirty document without saving, as NOSAVE does.
const CloseRow kCloseRows[] = {
    {"SaveIfDirty", OLECLOSE_SAVEIFDIRTY, true, false, 0, S_OK, false, {"SaveObject"}, false, true},
    {"SaveIfDirtyClean", OLECLOSE_SAVEIFDIRTY, false, false, 0, S_OK, false, {}, false, true},
    {"SaveIfDirtyFile", OLECLOSE_SAVEIFDIRTY, true, true, 0, S_OK, false, {}, true, true},
    {"NoSave", OLECLOSE_NOSAVE, true, false, 0, S_OK, false, {}, false, true},
    {"PromptYes", OLECLOSE_PROMPTSAVE, true, false, ZEMDlgAnswerYes, S_OK, true, {"SaveObject"}, false, true},
    {"PromptNo", OLECLOSE_PROMPTSAVE, true, false, ZEMDlgAnswerNo, S_OK, true, {}, false, true},
    {"PromptCancel", OLECLOSE_PROMPTSAVE, true, false, ZEMDlgAnswerCancel, OLE_E_PROMPTSAVECANCELLED, true, {}, false,
     false},
    {"PromptClean", OLECLOSE_PROMPTSAVE, false, false, 0, S_OK, false, {}, false, true},
    {"PromptYesFile", OLECLOSE_PROMPTSAVE, true, true, ZEMDlgAnswerYes, S_OK, true, {}, true, true},
    {"OtherOption", 7, true, false, 0, S_OK, false, {}, false, true},
};

INSTANTIATE_TEST_SUITE_P(Options, OleCloseTest, testing::ValuesIn(kCloseRows),
                         [](const testing::TestParamInfo<CloseRow>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- document and in-place faces

class OleFacesTest : public OleVerbTest {
protected:
  // The switch is on for the whole test. As a member of the derived class it is put back before
  // the base destructor releases the object.
  OleFacesTest() : _ipa(1) {}
  InPlaceSwitch _ipa;
};

TEST_F(OleFacesTest, TheDocumentHasOneViewAndAnswersItsStatus) {
  Embed();
  auto* document = As<IOleDocument>(_object, IID_IOleDocument);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->CreateView(nullptr, nullptr, 0, nullptr), E_INVALIDARG);
  const ULONG count = Doc()->GetCount();
  auto* site = new TstInPlaceSite();
  IOleDocumentView* view = nullptr;
  ASSERT_EQ(document->CreateView(site, nullptr, 0, &view), S_OK);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Doc()->GetCount(), count + 1) << "the reference is the document's";
  EXPECT_EQ(Doc()->GetOleIPSite(), nullptr) << "the site is not kept";
  // Asking the object for the view interface gives the same pointer, so the view is another face
  // of the server object and shares its count.
  EXPECT_EQ(As<IOleDocumentView>(_object, IID_IOleDocumentView), view);
  // The pointers start at a value that is not null, so that the checks for null prove the failing
  // calls wrote to them.
  auto* again = reinterpret_cast<IOleDocumentView*>(0x1);
  EXPECT_EQ(document->CreateView(site, nullptr, 0, &again), E_FAIL);
  EXPECT_EQ(again, nullptr);

  IEnumOleDocumentViews* views = reinterpret_cast<IEnumOleDocumentViews*>(0x1);
  IOleDocumentView* one = view;
  EXPECT_EQ(document->EnumViews(nullptr, &one), E_INVALIDARG);
  EXPECT_EQ(document->EnumViews(&views, nullptr), E_INVALIDARG);
  EXPECT_EQ(document->EnumViews(&views, &one), E_NOTIMPL);
  EXPECT_EQ(views, nullptr);
  // No Release is owed: one was a plain copy of view, and the test still holds the reference that
  // CreateView gave.
  EXPECT_EQ(one, nullptr);
  DWORD status = 99;
  EXPECT_EQ(document->GetDocMiscStatus(nullptr), E_INVALIDARG);
  EXPECT_EQ(document->GetDocMiscStatus(&status), S_OK);
  EXPECT_EQ(status, 0u);
  view->Release();
  site->Release();
}

TEST_F(OleFacesTest, TheViewAnswersItsTable) {
  Embed();
  IOleDocumentView* view = nullptr;
  ASSERT_EQ(As<IOleDocument>(_object, IID_IOleDocument)->CreateView(nullptr, nullptr, 0, &view), S_OK);
  IOleInPlaceSite* site = nullptr;
  EXPECT_EQ(view->GetInPlaceSite(&site), E_FAIL) << "no in-place site";
  EXPECT_EQ(site, nullptr);
  auto* inPlace = new TstInPlaceSite();
  Doc()->SetOleIPSite(inPlace);
  EXPECT_EQ(view->GetInPlaceSite(&site), S_OK);
  EXPECT_EQ(site, inPlace);
  // The three are new's count of 1, one from SetOleIPSite and one from GetInPlaceSite. The two
  // lines below give back the last two.
  EXPECT_EQ(inPlace->count, 3u) << "the test's, the document's and the answer's";
  site->Release();
  Doc()->SetOleIPSite(nullptr);
  IUnknown* document = nullptr;
  EXPECT_EQ(view->GetDocument(&document), S_OK);
  EXPECT_EQ(document, As<IOleDocument>(_object, IID_IOleDocument));
  document->Release();

  // Sides other than zero, so that the zeros read back below can only come from GetRect.
  RECT rect{1, 2, 3, 4};
  EXPECT_EQ(view->SetInPlaceSite(inPlace), S_OK);
  // SetInPlaceSite answers S_OK but does not keep the site, unlike SetOleIPSite on the server
  // object.
  EXPECT_EQ(Doc()->GetOleIPSite(), nullptr);
  EXPECT_EQ(view->SetRect(&rect), S_OK);
  EXPECT_EQ(view->Show(TRUE), S_OK);
  EXPECT_EQ(view->GetRect(&rect), S_OK);
  // The OR of the four sides is 0 only if each of them is 0.
  EXPECT_EQ(rect.left | rect.top | rect.right | rect.bottom, 0);
  EXPECT_EQ(view->SetRectComplex(&rect, &rect, &rect, &rect), E_NOTIMPL);
  EXPECT_EQ(view->SaveViewState(nullptr), E_NOTIMPL);
  EXPECT_EQ(view->ApplyViewState(nullptr), E_NOTIMPL);
  EXPECT_EQ(view->CloseView(0), S_OK);
  IOleDocumentView* clone = view;
  EXPECT_EQ(view->Clone(nullptr, &clone), E_NOTIMPL);
  EXPECT_EQ(clone, nullptr);

  // Invisible application: in place, which changes nothing.
  EXPECT_EQ(view->UIActivate(TRUE), S_OK);
  EXPECT_EQ(view->UIActivate(FALSE), S_OK);
  EXPECT_EQ(App()->GetVisibility(), 0);
  EXPECT_TRUE(_site->calls.empty());
  // Open: open editing through the client site.
  EXPECT_EQ(view->Open(), S_OK);
  // The list was empty just before, so these two calls come from Open alone.
  EXPECT_EQ(_site->calls, kOpened);
  EXPECT_EQ(App()->GetVisibility(), 1);
  EXPECT_EQ(view->UIActivate(TRUE), S_OK) << "a visible application deactivates";
  EXPECT_EQ(Doc()->GetOleIPFrame(), nullptr);
  view->Release();
  inPlace->Release();
}

TEST_F(OleFacesTest, TheInPlaceStepsAnswerSuccessAndChangeNothing) {
  Embed();
  auto* object = As<IOleInPlaceObject>(_object, IID_IOleInPlaceObject);
  auto* active = As<IOleInPlaceActiveObject>(_object, IID_IOleInPlaceActiveObject);
  ASSERT_NE(object, nullptr);
  ASSERT_NE(active, nullptr);
  HWND window = reinterpret_cast<HWND>(0x1);
  EXPECT_EQ(object->GetWindow(&window), S_OK);
  EXPECT_EQ(window, nullptr);
  window = reinterpret_cast<HWND>(0x1);
  EXPECT_EQ(active->GetWindow(&window), S_OK);
  EXPECT_EQ(window, nullptr);
  RECT rect{};
  struct Call {
    const char* name;
    HRESULT answer;
    HRESULT expected;
  };
  // The calls are made while the array is filled, and a braced list is evaluated from left to
  // right, so they run in the order of the rows. The comparison follows in the loop.
  const Call calls[] = {
      {"IPObject ContextSensitiveHelp", object->ContextSensitiveHelp(TRUE), S_OK},
      {"InPlaceDeactivate", object->InPlaceDeactivate(), S_OK},
      {"UIDeactivate", object->UIDeactivate(), S_OK},
      {"SetObjectRects", object->SetObjectRects(&rect, &rect), S_OK},
      {"ReactivateAndUndo", object->ReactivateAndUndo(), INPLACE_E_NOTUNDOABLE},
      {"IPAObject ContextSensitiveHelp", active->ContextSensitiveHelp(TRUE), E_NOTIMPL},
      {"TranslateAccelerator", active->TranslateAccelerator(nullptr), S_FALSE},
      {"OnFrameWindowActivate", active->OnFrameWindowActivate(TRUE), S_OK},
      {"OnDocWindowActivate", active->OnDocWindowActivate(TRUE), S_OK},
      {"ResizeBorder", active->ResizeBorder(&rect, nullptr, TRUE), S_OK},
      {"EnableModeless", active->EnableModeless(TRUE), S_OK},
  };
  for (const Call& call : calls) EXPECT_EQ(call.answer, call.expected) << call.name;
  for (HRESULT step : {Doc()->DoIPActivate(_site, TRUE), Doc()->DoUIActivate(), Doc()->IPToolsRenegotiate()})
    EXPECT_EQ(step, S_OK);
  Doc()->DoIPDeactivate();
  Doc()->DoUIDeactivate();
  EXPECT_EQ(Doc()->GetOleIPFrame(), nullptr);
  EXPECT_EQ(Doc()->GetOleIPSite(), nullptr);
  EXPECT_EQ(Doc()->GetOpenEdit(), 0);
  EXPECT_EQ(App()->GetVisibility(), 0);
  // Checked after all the steps together: none of them may reach the client site, show the
  // application or begin open editing.
  EXPECT_TRUE(_site->calls.empty());
}

}  // namespace
