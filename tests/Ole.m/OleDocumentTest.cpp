// The server object of one document as a container sees it: identity,
// persistence through storages, the running object table, data, extents
// and its life.
#include <gtest/gtest.h>

#include "OleTestSupport.h"
#include "ZEMDocument.h"
#include "ZEMFrmEditor.h"
#include "ZEMSysOLEAddrValidate.h"
#include "ZEMTrace.h"

namespace {

using OleDocumentTest = OleTest;

// The type has 18 characters and keeps its first 15, "ZEMAnalysisResu". The cut is no failure: the
// object is still made, and the trace is the one sign of it.
TEST_F(OleDocumentTest, ALongTypeIsCutToFifteenCharactersAndTraced) {
  ZEMScopedEnv trace("ZEM_TRACE", "OLEFRM");
  // Reset after the variable is set so that the trace takes notice of it, and again after the
  // capture so that the state does not carry on into later tests.
  ZEMTrace::ResetActivation();
  testing::internal::CaptureStderr();
  auto* object = new ZEMOleDocument("ZEMAnalysisResults", nullptr);
  const std::string err = testing::internal::GetCapturedStderr();
  ZEMTrace::ResetActivation();
  EXPECT_STREQ(object->GetType(), "ZEMAnalysisResu");
  EXPECT_NE(err.find("Error : Document extension length should be inferior to 15"), std::string::npos) << err;
  // An object straight from new has no reference yet; taking one and giving it back ends it.
  object->AddRef();
  object->Release();
}

// One expectation: the interface asked for, and whether the object should hand it out.
struct Answer {
  const IID* iid;
  bool answered;
};

// Asks for each interface and gives back what it gets, so the object's count is the same
// afterwards.
void ExpectAnswers(IUnknown* object, std::initializer_list<Answer> answers) {
  for (const Answer& a : answers) {
    // Starts as a non-null dummy, so a refusal passes only if QueryInterface itself writes null.
    void* out = reinterpret_cast<void*>(1);
    const HRESULT result = object->QueryInterface(*a.iid, &out);
    EXPECT_EQ(result, a.answered ? S_OK : E_NOINTERFACE) << ZEMOleDocument::GetIIDName(*a.iid);
    EXPECT_EQ(out != nullptr, a.answered) << ZEMOleDocument::GetIIDName(*a.iid);
    // The cast from void relies on the COM rule that each interface begins with the methods of
    // IUnknown.
    if (out) static_cast<IUnknown*>(out)->Release();
  }
}

// Checks which interfaces a plain server hands out and that its sub-objects share one reference
// count. The in-place and document interfaces are refused here; the next test shows what turns
// them on.
TEST_F(OleDocumentTest, QueryInterfaceAnswersTheServersInterfacesThroughOneCount) {
  IUnknown* object = Create<IUnknown>("ZEMPart", IID_IUnknown);
  ASSERT_NE(object, nullptr);
  ZEMOleDocument* server = Server(object);
  EXPECT_EQ(server->GetCount(), 1u) << "the container's reference is the first";
  ExpectAnswers(object, {{&IID_IUnknown, true},
                         {&IID_IOleObject, true},
                         {&IID_IDataObject, true},
                         {&IID_IPersistStorage, true},
                         {&IID_IPersist, true},
                         {&IID_IPersistFile, true},
                         {&IID_IOleInPlaceObject, false},
                         {&IID_IOleInPlaceActiveObject, false},
                         {&IID_IOleDocument, false},
                         {&IID_IOleDocumentView, false},
                         {&IID_IStream, false},
                         {&IID_IClassFactory, false}});
  // A sub-object's references are the object's.
  auto* persist = As<IPersistStorage>(object, IID_IPersistStorage);
  // The count is 2, not 3, so As hands out the interface without leaving a reference behind. Its
  // result must not be released unless the caller has added one, and it lives only as long as the
  // object.
  EXPECT_EQ(persist->AddRef(), 2u);
  EXPECT_EQ(server->GetCount(), 2u);
  persist->Release();
  EXPECT_EQ(object->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
  EXPECT_STREQ(ZEMOleDocument::GetIIDName(IID_IViewObject2), "IID_IViewObject2");
  // A class id is no interface id, so the lookup falls back to its fixed text instead of returning
  // null.
  EXPECT_STREQ(ZEMOleDocument::GetIIDName(ClassOf("ZEMPart")), "*Unfamiliar IID*");
  object->Release();
}

TEST_F(OleDocumentTest, WithZEMIPAReadOnceTheInPlaceFacesAnswerButNoViewYet) {
  // Unread, as in a fresh process: an earlier test may have read it.
  ZEMOleDocument::SetInPlaceAllowed(-1);
  // Declared outside the block so that the object outlives the variable set inside it.
  IUnknown* object = nullptr;
  {
    ZEMScopedEnv ipa("ZEMIPA", "1");
    object = Create<IUnknown>("ZEMPart", IID_IUnknown);
    ExpectAnswers(object, {{&IID_IOleInPlaceObject, true},
                           {&IID_IOleInPlaceActiveObject, true},
                           {&IID_IOleDocument, true},
                           {&IID_IOleDocumentView, false}});
  }
  // The variable is gone by now, yet the answer stays: the setting was read once and kept.
  ExpectAnswers(object, {{&IID_IOleDocument, true}});
  object->Release();
  // Back to unread, or later tests would inherit the in-place setting from this one.
  ZEMOleDocument::SetInPlaceAllowed(-1);
}

// Creation, storage load and storage save over every row of the type table.
TEST_F(OleDocumentTest, EveryTypeRowIsCreatedLoadedAndSavedOrRefusedWithItsBox) {
  // The message box a call should raise. A null key, as an empty initializer gives, means that no
  // box is expected.
  struct Box {
    const char* key;
    const char* text;
    ZEMDlgStyle style;
  };
  // What one type should give for InitNew, Save and Load, in the order the loop below calls them.
  struct Row {
    const char* type;
    HRESULT initNew;
    Box initBox;
    HRESULT save;
    Box saveBox;
    HRESULT load;
  };
  const Row rows[] = {
      {"model", E_FAIL, {"ModelCreation", "Creation of ZEMIA Model is not allowed", 0}, E_FAIL,
       {"ModelEmbed", "Embedding of ZEMIA Model is not allowed", 0x4}, E_FAIL},
      {"ZEMPart", S_OK, {}, S_OK, {}, S_OK},
      {"ZEMDrawing", S_OK, {}, S_OK, {}, S_OK},
      {"ZEMProduct", S_OK, {}, S_OK, {}, S_OK},
      // Nobody can create one, and without editor nothing is saved.
      {"ZEMIA", E_FAIL, {"ZEMIACreation", "Creation of ZEMIA Compound File is not allowed", 0}, E_FAIL, {}, E_FAIL},
      {"ZEMAnalysis", S_OK, {}, S_OK, {}, S_OK},
      {"ZEMShape", S_OK, {}, S_OK, {}, S_OK},
      {"bsk", S_OK, {}, S_OK, {}, S_OK},
      {"zgr", S_OK, {}, S_OK, {}, S_OK},
  };
  // Ties this table to the class factory's: a type added there fails here until it gets a row.
  ASSERT_EQ(std::size(rows), static_cast<std::size_t>(CClassFactory::TypeCount));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    auto* persist = Create<IPersistStorage>(row.type, IID_IPersistStorage);
    ASSERT_NE(persist, nullptr);
    ZEMOleDocument* server = Server(persist);
    IStorage* storage = NewStorage();

    // Records pile up across calls, so they are cleared before each step; the box counted next
    // then belongs to that step alone.
    ZEMInteractiveApplication::ClearMessageBoxRecords();
    EXPECT_EQ(persist->InitNew(storage), row.initNew);
    auto boxes = ZEMInteractiveApplication::GetMessageBoxRecords();
    if (row.initBox.key) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].name, row.initBox.key);
      EXPECT_EQ(Narrow(boxes[0].text), row.initBox.text);
      EXPECT_EQ(Narrow(boxes[0].title), "ZEMIA");
      EXPECT_EQ(boxes[0].style, row.initBox.style);
    } else {
      EXPECT_TRUE(boxes.empty());
    }
    // Success must leave a complete set: a document named after the storage, an editor, and the
    // editor's link back to this server.
    if (row.initNew == S_OK) {
      ASSERT_NE(server->GetDocument(), nullptr);
      EXPECT_EQ(Narrow(server->GetDocument()->StorageName()), PseudoName(storage, row.type));
      EXPECT_EQ(server->GetInsertionType(), ZEMOleDocument::InStorage);
      ASSERT_NE(server->GetEditor(), nullptr);
      EXPECT_EQ(server->GetEditor()->GetOleDocument(), server);
    }

    ZEMInteractiveApplication::ClearMessageBoxRecords();
    // The list of saved names also goes on growing from row to row, so the checks compare with its
    // length before this save.
    const std::size_t saves = ZEMOleTstSavedNames()->size();
    EXPECT_EQ(persist->Save(storage, TRUE), row.save);
    boxes = ZEMInteractiveApplication::GetMessageBoxRecords();
    EXPECT_EQ(boxes.size(), row.saveBox.key ? 1u : 0u);
    if (row.saveBox.key && !boxes.empty()) {
      EXPECT_EQ(boxes[0].name, row.saveBox.key);
      EXPECT_EQ(Narrow(boxes[0].text), row.saveBox.text);
      EXPECT_EQ(boxes[0].style, row.saveBox.style);
    }
    if (row.save == S_OK) {
      ASSERT_EQ(ZEMOleTstSavedNames()->size(), saves + 1);
      EXPECT_EQ(ZEMOleTstSavedNames()->back(), PseudoName(storage, row.type));
      std::string content;
      storage->ReadContent(&content);
      // The content names the type, so a save by the wrong editor would show: a part leaves
      // "ZEMOleTst:ZEMPart".
      EXPECT_EQ(content, std::string("ZEMOleTst:") + row.type);
    } else {
      EXPECT_EQ(ZEMOleTstSavedNames()->size(), saves) << "nothing saved";
    }
    // Holds for refused types as well: the server stays marked as living in a storage even if
    // nothing was created or saved.
    EXPECT_EQ(server->GetInsertionType(), ZEMOleDocument::InStorage);

    // Loading what was saved makes the document again, outside the table.
    auto* loader = Create<IPersistStorage>(row.type, IID_IPersistStorage);
    // Loads from the same storage while the first object is still alive, so two servers hold
    // documents of one storage here.
    EXPECT_EQ(loader->Load(storage), row.load);
    if (row.load == S_OK) {
      ZEMOleDocument* loaded = Server(loader);
      ASSERT_NE(loaded->GetDocument(), nullptr);
      EXPECT_STREQ(loaded->GetDocument()->IsA(), row.type);
      EXPECT_EQ(loaded->GetRotRegister(), 0u) << "a storage load never enters the running object table";
      EXPECT_EQ(loaded->GetInsertionType(), ZEMOleDocument::InStorage);
    }
    // Covers both objects, the one made by InitNew and the one just loaded.
    EXPECT_EQ(ZEMWinGetRunningObjectCount(), 0);
    EXPECT_EQ(ZEMSysOLEAddrIsDeclared(storage), 0) << "declared only while loading";
    loader->Release();
    persist->Release();
    storage->Release();
  }
  Idle();
}

// A catalogue text replaces the built-in one if it has 1 to 200 characters. The cases sit on both
// edges: 200 is shown whole, while 201 and 0 bring back the built-in English text rather than a
// shortened or blank box.
TEST_F(OleDocumentTest, BoxTextsComeFromTheCatalogueUpToTwoHundredCharacters) {
  struct Case {
    std::string message;
    std::string shown;
  } cases[] = {
      {"Pas de mod\xC3\xA8le ici", "Pas de mod\xC3\xA8le ici"},
      {std::string(200, 'x'), std::string(200, 'x')},
      {std::string(201, 'x'), "Creation of ZEMIA Model is not allowed"},
      {"", "Creation of ZEMIA Model is not allowed"},
  };
  for (const Case& c : cases) {
    WriteMsgCatalog("ZEMOleDocument", "ModelCreation = \"" + c.message + "\";\n");
    // Each round rewrites the same catalogue, so what was read in the round before has to be
    // dropped first.
    ResetPlatformCaches();
    ZEMInteractiveApplication::ClearMessageBoxRecords();
    auto* persist = Create<IPersistStorage>("model", IID_IPersistStorage);
    IStorage* storage = NewStorage();
    EXPECT_EQ(persist->InitNew(storage), E_FAIL);
    ASSERT_EQ(ZEMInteractiveApplication::GetMessageBoxRecords().size(), 1u);
    // The length is printed on failure because it tells the cases apart better than a row of 200
    // letters.
    EXPECT_EQ(Narrow(ZEMInteractiveApplication::GetMessageBoxRecords()[0].text), c.shown) << c.message.size();
    persist->Release();
    storage->Release();
  }
}

// The storage's address becomes part of the document's name, padded to two digits per pointer
// byte. With 8-byte pointers the 11 digits here get 16 - 11 = 5 zeros in front:
// "000001F4A7B63E90". The made-up pointer serves as a number and does not lead to a real storage.
TEST_F(OleDocumentTest, StorageNamesAreFullWidthUpperCaseHex) {
  auto* storage = reinterpret_cast<IStorage*>(static_cast<std::uintptr_t>(0x1F4A7B63E90));
  const std::string digits = std::string(sizeof(void*) * 2 - 11, '0') + "1F4A7B63E90";
  EXPECT_EQ(PseudoName(storage, "ZEMPart"), "ISTO:" + digits + ".ZEMPart");
  // A null storage is named too, with zeros in all places.
  EXPECT_EQ(PseudoName(nullptr, "zgr"), "ISTO:" + std::string(sizeof(void*) * 2, '0') + ".zgr");
}

// Follows the one storage reference the server holds through InitNew, SaveCompleted and
// HandsOffStorage. The final Release calls are the proof: a count of 0 means the server kept
// nothing.
TEST_F(OleDocumentTest, SaveCompletedAndHandsOffManageTheHeldStorage) {
  auto* persist = Create<IPersistStorage>("ZEMPart", IID_IPersistStorage);
  ZEMOleDocument* server = Server(persist);
  IStorage* first = NewStorage();
  IStorage* second = NewStorage();
  ASSERT_EQ(persist->InitNew(first), S_OK);
  EXPECT_EQ(server->GetStorage(), first);
  EXPECT_EQ(persist->SaveCompleted(nullptr), S_OK);
  EXPECT_EQ(server->GetStorage(), first) << "null changes nothing";
  // A new storage replaces the held one and renames the document as well, since the name is built
  // from the storage's address.
  EXPECT_EQ(persist->SaveCompleted(second), S_OK);
  EXPECT_EQ(server->GetStorage(), second);
  EXPECT_EQ(Narrow(server->GetDocument()->StorageName()), PseudoName(second, "ZEMPart"));
  EXPECT_EQ(persist->HandsOffStorage(), S_OK);
  EXPECT_EQ(server->GetStorage(), nullptr);
  EXPECT_EQ(persist->Load(nullptr), E_FAIL);
  // Checked while the server is still alive, so the reference was given up when the storage
  // changed and not at the end.
  EXPECT_EQ(first->Release(), 0u) << "the server let go of it";
  persist->Release();
  EXPECT_EQ(second->Release(), 0u);
}

// An object made directly, without InitNew or Load, has nothing to save. It must say so with a
// failure, yet still know its class and count as unmodified.
TEST_F(OleDocumentTest, SavingWithoutEditorFailsAndTheClassOfAnOddTypeIsNull) {
  auto* object = new ZEMOleDocument("ZEMPart", nullptr);
  object->AddRef();
  IStorage* storage = NewStorage();
  EXPECT_EQ(object->SaveToStorage(storage, 1), E_FAIL) << "nothing was saved";
  EXPECT_EQ(object->IsDirty(), S_FALSE);
  // The dummy value shows that GetCurFile clears the pointer even when it fails.
  OLECHAR* file = reinterpret_cast<OLECHAR*>(1);
  EXPECT_EQ(object->GetCurFile(&file), E_FAIL);
  EXPECT_EQ(file, nullptr);
  CLSID clsid{};
  EXPECT_EQ(object->GetClassId(&clsid), S_OK);
  EXPECT_EQ(clsid, ClassOf("ZEMPart"));
  object->Release();
  // The small p is the point: types are compared with case, so "ZEMpart" matches no class.
  auto* odd = new ZEMOleDocument("ZEMpart", nullptr);
  odd->AddRef();
  // Filled with another class first, so the null found below must have been written by the call.
  // As the result is S_OK either way, a caller has to look at the class id to notice an unknown
  // type.
  clsid = ClassOf("zgr");
  EXPECT_EQ(odd->GetClassId(&clsid), S_OK) << "kept: callers answer S_OK";
  EXPECT_EQ(clsid, CLSID_NULL);
  odd->Release();
  storage->Release();
}

TEST_F(OleDocumentTest, DirtinessFollowsTheDocumentAndASaveOfAModifiedOneNotifiesTheDataChange) {
  auto* persist = Create<IPersistStorage>("ZEMPart", IID_IPersistStorage);
  auto* data = As<IDataObject>(persist, IID_IDataObject);
  IStorage* storage = NewStorage();
  ASSERT_EQ(persist->InitNew(storage), S_OK);
  auto* sink = new TstSink();
  DWORD cookie = 0;
  // A null format asks for notice of data changes without naming a particular one.
  ASSERT_EQ(data->DAdvise(nullptr, 0, sink, &cookie), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  // Setting a modification time is what makes the document count as changed; IsDirty turns from
  // S_FALSE to S_OK.
  Server(persist)->GetDocument()->SetModificationTimer(ZEMTime());
  EXPECT_EQ(persist->IsDirty(), S_OK);
  EXPECT_EQ(persist->Save(storage, TRUE), S_OK);
  // Exactly one event: neither InitNew nor the change itself notified the sink, the save did.
  EXPECT_EQ(sink->events, std::vector<std::string>{"DataChange"});
  EXPECT_EQ(data->DUnadvise(cookie), S_OK);
  // The cookie is used up. This result differs from the E_FAIL an object gives when nobody has
  // ever advised.
  EXPECT_EQ(data->DUnadvise(cookie), OLE_E_NOCONNECTION);
  sink->Release();
  persist->Release();
  storage->Release();
}

// ---------------------------------------------------------------- extents and names

TEST_F(OleDocumentTest, TheExtentIsTheInitialSizeInHimetricForTheContentOnly) {
  // The size is kept in pixels, 600 by 400 at first, and turned into HIMETRIC, 2540 to the inch,
  // when asked for. At 96 dpi that is 600 * 2540 / 96 = 15875 and 400 * 2540 / 96 = 10583.3, so
  // 10583; at 120 dpi it is 12700 and 8466.7, rounded to 8467.
  struct Case {
    int dpi;
    DWORD aspect;
    HRESULT result;
    LONG cx, cy;
  } cases[] = {
      {96, DVASPECT_CONTENT, S_OK, 15875, 10583},
      {120, DVASPECT_CONTENT, S_OK, 12700, 8467},
      {96, DVASPECT_THUMBNAIL, E_FAIL, -1, -1},
      {96, DVASPECT_ICON, E_FAIL, -1, -1},
  };
  auto* object = Create<IOleObject>("ZEMPart", IID_IOleObject);
  for (const Case& c : cases) {
    ZEMWinSetScreenPixelsPerInch(c.dpi, c.dpi);
    // Starts at -1 to show that a refused aspect leaves the caller's size alone.
    SIZE size{-1, -1};
    EXPECT_EQ(object->GetExtent(c.aspect, &size), c.result) << c.dpi << " " << c.aspect;
    EXPECT_EQ(size.cx, c.cx);
    EXPECT_EQ(size.cy, c.cy);
  }
  // The resolution is global, so it goes back to 96, both for later tests and for the conversion
  // below.
  ZEMWinSetScreenPixelsPerInch(96, 96);
  EXPECT_EQ(object->GetExtent(DVASPECT_CONTENT, nullptr), E_FAIL);
  // Set in HIMETRIC, kept in pixels.
  SIZE himetric{2540, 5080};
  // One inch by two: 2540 becomes 96 pixels and 5080 becomes 192.
  EXPECT_EQ(object->SetExtent(DVASPECT_CONTENT, &himetric), S_OK);
  EXPECT_EQ(Server(object)->GetWidth(), 96);
  EXPECT_EQ(Server(object)->GetHeight(), 192);
  SIZE ignored{100, 100};
  // Another aspect or a null size is ignored but still answered with S_OK, so the result does not
  // tell a caller whether the size was taken.
  EXPECT_EQ(object->SetExtent(DVASPECT_ICON, &ignored), S_OK);
  EXPECT_EQ(object->SetExtent(DVASPECT_CONTENT, nullptr), S_OK);
  EXPECT_EQ(Server(object)->GetWidth(), 96) << "other aspects change nothing";
  object->Release();
}

// MulDiv rounds halves away from zero: 1 * 3 / 2 = 1.5 gives 2, -1.5 gives -2, and 7 * -10 / 4 =
// -17.5 gives -18. A zero divisor and a result too large for an int, such as 2^30 * 8, both give
// -1, which a true quotient can also be.
TEST_F(OleDocumentTest, MulDivRoundsAsWindowsDoes) {
  struct Case {
    int a, b, c, result;
  } cases[] = {{96, 15875, 2540, 600}, {2540, 400, 96, 10583}, {1, 3, 2, 2},     {-1, 3, 2, -2},
               {1, 1, 0, -1},          {1 << 30, 8, 1, -1},    {7, -10, 4, -18}, {0, 5, 3, 0}};
  for (const Case& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.result) << c.a << "*" << c.b << "/" << c.c;
}

TEST_F(OleDocumentTest, HostNamesNameTheDocumentAfterItsContainerObject) {
  auto* object = Create<IOleObject>("ZEMDrawing", IID_IOleObject);
  IStorage* storage = NewStorage();
  ASSERT_EQ(As<IPersistStorage>(object, IID_IPersistStorage)->InitNew(storage), S_OK);
  const std::u16string sheet = u"Sheet1";
  EXPECT_EQ(object->SetHostNames(u"Calc", sheet.c_str()), S_OK);
  // The name joins the type and the container's object; the application name, "Calc", has no part
  // in it.
  EXPECT_EQ(Narrow(Server(object)->GetDocument()->displayName()), "ZEMDrawing in Sheet1");
  // A null object name fails and leaves the earlier name in place.
  EXPECT_EQ(object->SetHostNames(u"Calc", nullptr), E_FAIL);
  EXPECT_EQ(Narrow(Server(object)->GetDocument()->displayName()), "ZEMDrawing in Sheet1");
  // Without a document there is nothing to name, and that is no failure.
  auto* bare = Create<IOleObject>("ZEMPart", IID_IOleObject);
  EXPECT_EQ(bare->SetHostNames(nullptr, sheet.c_str()), S_OK);
  bare->Release();
  object->Release();
  storage->Release();
}

// ---------------------------------------------------------------- data

TEST_F(OleDocumentTest, DataFormatsAreTheTwoPicturesOfTheContent) {
  // QueryGetData wants the exact medium, while GetData is content if the right medium is among
  // those offered. That is why the third case, metafile or global memory, is refused by the query
  // and still served by the call.
  struct Case {
    CLIPFORMAT format;
    DWORD aspect;
    DWORD tymed;
    HRESULT query;
    HRESULT get;
    DWORD medium;
  } cases[] = {
      {CF_METAFILEPICT, DVASPECT_CONTENT, TYMED_MFPICT, S_OK, S_OK, TYMED_MFPICT},
      {CF_ENHMETAFILE, DVASPECT_CONTENT, TYMED_ENHMF, S_OK, S_OK, TYMED_ENHMF},
      {CF_METAFILEPICT, DVASPECT_CONTENT, TYMED_MFPICT | TYMED_HGLOBAL, DV_E_FORMATETC, S_OK, TYMED_MFPICT},
      {CF_ENHMETAFILE, DVASPECT_CONTENT, TYMED_MFPICT, DV_E_FORMATETC, DV_E_FORMATETC, 0},
      {CF_METAFILEPICT, DVASPECT_ICON, TYMED_MFPICT, DV_E_FORMATETC, DV_E_FORMATETC, 0},
      {CF_TEXT, DVASPECT_CONTENT, TYMED_HGLOBAL, DV_E_FORMATETC, DV_E_FORMATETC, 0},
  };
  auto* data = Create<IDataObject>("ZEMPart", IID_IDataObject);
  IStorage* storage = NewStorage();
  ASSERT_EQ(As<IPersistStorage>(data, IID_IPersistStorage)->InitNew(storage), S_OK);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.format << " " << c.aspect << " " << c.tymed);
    FORMATETC format{c.format, nullptr, c.aspect, -1, c.tymed};
    EXPECT_EQ(data->QueryGetData(&format), c.query);
    // The handle starts as a dummy and the medium as 0: success has to overwrite both, and a
    // refusal has to leave the medium at 0.
    STGMEDIUM medium{0, reinterpret_cast<void*>(1), nullptr};
    EXPECT_EQ(data->GetData(&format, &medium), c.get);
    EXPECT_EQ(medium.tymed, c.medium);
    if (c.get == S_OK) {
      EXPECT_EQ(medium.hGlobal, nullptr) << "the base editor draws nothing";
      EXPECT_EQ(medium.pUnkForRelease, nullptr);
    }
  }
  FORMATETC picture{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};
  // A missing medium or format gives the same error as an unsupported format, instead of being
  // dereferenced.
  EXPECT_EQ(data->GetData(&picture, nullptr), DV_E_FORMATETC);
  EXPECT_EQ(data->GetData(nullptr, nullptr), DV_E_FORMATETC);
  // Even a format that GetData serves is refused here: the server neither fills a caller's medium
  // nor accepts data.
  EXPECT_EQ(data->GetDataHere(&picture, nullptr), DV_E_FORMATETC);
  EXPECT_EQ(data->SetData(&picture, nullptr, FALSE), DV_E_FORMATETC);
  IEnumFORMATETC* formats = reinterpret_cast<IEnumFORMATETC*>(1);
  // OLE_S_USEREG is a success code that sends the caller to the registry for the formats. The
  // pointer is null all the same, so testing for success is not enough before using it.
  EXPECT_EQ(data->EnumFormatEtc(1, &formats), OLE_S_USEREG);
  EXPECT_EQ(formats, nullptr);
  data->Release();
  storage->Release();
}

// Pictures do not depend on the target device, so the canonical form has none. With a device
// given, the result differs from the input and the answer is S_OK; without one it is the same, and
// DATA_S_SAMEFORMATETC says so.
TEST_F(OleDocumentTest, TheCanonicalFormatDropsTheTargetDevice) {
  DVTARGETDEVICE device{4};
  struct Case {
    FORMATETC in;
    bool nullOut;
    HRESULT result;
  } cases[] = {
      {{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT}, false, DATA_S_SAMEFORMATETC},
      {{CF_ENHMETAFILE, &device, DVASPECT_CONTENT, -1, TYMED_ENHMF}, false, S_OK},
      {{CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}, false, DV_E_FORMATETC},
      {{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT}, true, E_INVALIDARG},
  };
  auto* data = Create<IDataObject>("ZEMPart", IID_IDataObject);
  for (Case& c : cases) {
    FORMATETC out{};
    EXPECT_EQ(data->GetCanonicalFormatEtc(&c.in, c.nullOut ? nullptr : &out), c.result) << c.in.cfFormat;
    // Both answers count as success, so the output is checked for the unchanged format too.
    if (SUCCEEDED(c.result)) {
      EXPECT_EQ(out.cfFormat, c.in.cfFormat);
      EXPECT_EQ(out.ptd, nullptr);
    }
  }
  EXPECT_EQ(data->GetCanonicalFormatEtc(nullptr, nullptr), E_INVALIDARG);
  data->Release();
}

// ---------------------------------------------------------------- advise, monikers, running objects

TEST_F(OleDocumentTest, SetMonikerRenamesAndRegistersUnderTheSitesMoniker) {
  // The object is taken through the stages in order: no site, a site without a moniker, then two
  // monikers in turn. The first two must fail without registering anything.
  auto* object = Create<IOleObject>("ZEMPart", IID_IOleObject);
  ZEMOleDocument* server = Server(object);
  EXPECT_EQ(object->SetMoniker(OLEWHICHMK_OBJFULL, nullptr), E_FAIL) << "no site";
  auto* site = new TstSite();
  ASSERT_EQ(object->SetClientSite(site), S_OK);
  EXPECT_EQ(object->SetClientSite(site), S_OK);
  // The test's own reference and the server's make 2; setting the same site again must not add a
  // third, or the site would outlive the object.
  EXPECT_EQ(site->count, 2u) << "one reference, however often it is set";
  EXPECT_EQ(object->SetMoniker(OLEWHICHMK_OBJFULL, nullptr), E_FAIL) << "the site has no moniker";
  EXPECT_EQ(server->GetRotRegister(), 0u);

  auto* sink = new TstSink();
  DWORD cookie = 0;
  ASSERT_EQ(object->Advise(sink, &cookie), S_OK);
  EXPECT_NE(cookie, 0u);
  site->moniker = u"Report.doc!Object1";
  EXPECT_EQ(object->SetMoniker(OLEWHICHMK_OBJFULL, nullptr), S_OK);
  // One event for the successful call; the failed attempts came before the sink was connected.
  EXPECT_EQ(sink->events, std::vector<std::string>{"Rename"});
  const DWORD first = server->GetRotRegister();
  EXPECT_NE(first, 0u);
  site->moniker = u"Report.doc!Object2";
  EXPECT_EQ(object->SetMoniker(OLEWHICHMK_OBJFULL, nullptr), S_OK);
  // A new moniker needs a new registration. The count of 1 below shows that the earlier one was
  // revoked and not left behind as a stale entry.
  EXPECT_NE(server->GetRotRegister(), first);
  EXPECT_EQ(ZEMWinGetRunningObjectCount(), 1) << "the old registration went";
  IMoniker* moniker = nullptr;
  ASSERT_EQ(object->GetMoniker(0, OLEWHICHMK_OBJFULL, &moniker), S_OK);
  IRunningObjectTable* table = nullptr;
  GetRunningObjectTable(0, &table);
  // The table is asked with the moniker the object itself gives out, which ties the two together:
  // a container that looks up that name finds this object running.
  EXPECT_EQ(table->IsRunning(moniker), S_OK);
  moniker->Release();

  // The client site hears the editor's close; the sinks hear it too.
  IStorage* storage = NewStorage();
  ASSERT_EQ(As<IPersistStorage>(object, IID_IPersistStorage)->InitNew(storage), S_OK);
  // Let go at once, since the server holds a reference of its own from InitNew on.
  storage->Release();
  EXPECT_EQ(object->Unadvise(cookie), S_OK);
  EXPECT_EQ(object->Unadvise(cookie), OLE_E_NOCONNECTION);
  object->Release();
  // The checks on closing and on the running object table come after pending work has been given
  // its turn.
  Idle();
  // Exactly one notice, FALSE: the site hears that the window closed and was never told of one
  // opening.
  EXPECT_EQ(site->shown, std::vector<BOOL>{FALSE});
  EXPECT_EQ(ZEMWinGetRunningObjectCount(), 0) << "revoked when it went";
  // The test's reference was the last, so the server gave back the one it took.
  EXPECT_EQ(site->Release(), 0u) << "released by the server";
  sink->Release();
  table->Release();
}

// An object nobody has advised or given a site must answer each of these calls cleanly. The output
// pointers start as dummies, so the null found afterwards shows that the call cleared them, even
// on failure.
TEST_F(OleDocumentTest, WithoutHolderOrSiteTheAdviseAndMonikerCallsFail) {
  auto* object = Create<IOleObject>("ZEMPart", IID_IOleObject);
  IEnumSTATDATA* advises = reinterpret_cast<IEnumSTATDATA*>(1);
  // With no connection ever made the answer is E_FAIL, not the OLE_E_NOCONNECTION that an unknown
  // cookie gets later on.
  EXPECT_EQ(object->Unadvise(1), E_FAIL);
  EXPECT_EQ(object->EnumAdvise(&advises), E_FAIL);
  EXPECT_EQ(advises, nullptr);
  IMoniker* moniker = reinterpret_cast<IMoniker*>(1);
  EXPECT_EQ(object->GetMoniker(0, OLEWHICHMK_OBJFULL, &moniker), E_FAIL);
  EXPECT_EQ(moniker, nullptr);
  IOleClientSite* site = reinterpret_cast<IOleClientSite*>(1);
  // Having no site is a valid state and no error: the call succeeds with null, so the caller must
  // check the pointer.
  EXPECT_EQ(object->GetClientSite(&site), S_OK);
  EXPECT_EQ(site, nullptr);
  auto* data = As<IDataObject>(object, IID_IDataObject);
  EXPECT_EQ(data->DUnadvise(1), E_FAIL);
  EXPECT_EQ(data->EnumDAdvise(&advises), E_FAIL);
  EXPECT_EQ(Server(object)->SaveEmbed(), E_FAIL);
  // What the registry would answer.
  DWORD status = 7;
  // As with the formats, the success code refers to the registry; the status is cleared from its
  // earlier value, so no stray flags remain.
  EXPECT_EQ(object->GetMiscStatus(DVASPECT_CONTENT, &status), OLE_S_USEREG);
  EXPECT_EQ(status, 0u);
  // S_FALSE is a polite refusal: the object does not start from offered data, yet the call has not
  // failed.
  EXPECT_EQ(object->InitFromData(nullptr, TRUE, 0), S_FALSE);
  IDataObject* clip = reinterpret_cast<IDataObject*>(1);
  EXPECT_EQ(object->GetClipboardData(0, &clip), E_NOTIMPL);
  EXPECT_EQ(clip, nullptr);
  object->Release();
}

}  // namespace
