// "orvix -embedding" in the test process with the test as its container:
// files and storages opened through the class objects, the objects' life
// against their editors, and the server's end once the last one is gone.
#include <gtest/gtest.h>

#include <fstream>

#include "OleTestSupport.h"
#include "ZEMApplicationDocument.h"
#include "ZEMDialogDump.h"
#include "ZEMDlgConstants.h"
#include "ZEMDocument.h"
#include "ZEMDocumentServices.h"
#include "ZEMFrmEditor.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMSysWeakRef.h"
#include "ZEMWinMainWindow.h"

namespace {

// Plays the container's side against the server's class objects and checks the other side as well:
// editors, windows, the running object table, the lock count and the requested exits. A test gets
// an interface from Create or OpenFile, works through it, and uses Server to reach the
// ZEMOleDocument behind it. After a last Release the tests run Idle before they look for editors,
// which are watched through ZEMWeakRef because they can be gone by then. Delayed exits are reached
// by advancing the event loop's clock, not by waiting.
class OleServerEndToEndTest : public OleTest {
protected:
  OleServerEndToEndTest() : _dir("zem-ole") {}
  std::string File(const std::string& name) {
    // The file has to exist before Load is called on it. The temporary stream is closed at the end
    // of its statement, so the content is written when the path is returned.
    const std::string path = _dir / name;
    std::ofstream(path) << "content";
    return path;
  }
  // A file opened as a container opens it: an object of its type loaded
  // through IPersistFile.
  IPersistFile* OpenFile(const char* type, const std::string& path, HRESULT expected = S_OK) {
    auto* file = Create<IPersistFile>(type, IID_IPersistFile);
    const std::u16string name = Wide(path);
    EXPECT_EQ(file->Load(name.c_str(), 0), expected) << path;
    return file;
  }
  // Looks the path up as another process would, by a file moniker in the running object table.
  // IsRunning answers S_FALSE for an absent name, which is a success code too, so the result is
  // compared with S_OK itself. Table and moniker are released so that asking leaves no reference
  // behind.
  static bool Running(const std::string& path) {
    IMoniker* moniker = nullptr;
    const std::u16string name = Wide(path);
    CreateFileMoniker(name.c_str(), &moniker);
    IRunningObjectTable* table = nullptr;
    GetRunningObjectTable(0, &table);
    const bool running = table->IsRunning(moniker) == S_OK;
    table->Release();
    moniker->Release();
    return running;
  }
  ZEMScopedTempDir _dir;
};

TEST_F(OleServerEndToEndTest, AContainerOpensAFileAndEmbedsADocumentThenTheServerEnds) {
  ASSERT_EQ(App()->IsOleServer(), 1);
  // A file: opened in a window of the main window and registered as running.
  const std::string path = File("bracket.ZEMPart");
  IPersistFile* file = OpenFile("ZEMPart", path);
  ZEMOleDocument* fileServer = Server(file);
  EXPECT_EQ(fileServer->GetInsertionType(), ZEMOleDocument::FromFile);
  EXPECT_EQ(WindowTitles(), std::vector<std::string>{"bracket.ZEMPart"});
  // A weak reference turns null when the editor is destroyed, which the checks after the release
  // rely on; a plain pointer would dangle there.
  ZEMWeakRef<ZEMFrmEditor> fileEditor(fileServer->GetEditor());
  ASSERT_TRUE(fileEditor.Get());
  EXPECT_EQ(fileEditor->GetOleDocument(), fileServer);
  EXPECT_TRUE(Running(path));
  OLECHAR* current = nullptr;
  ASSERT_EQ(file->GetCurFile(&current), S_OK);
  EXPECT_EQ(std::u16string(current), Wide(path));
  CoTaskMemFree(current);

  // A new embedding: an editor, saved under the storage's name.
  auto* embedded = Create<IPersistStorage>("ZEMDrawing", IID_IPersistStorage);
  IStorage* storage = NewStorage();
  ASSERT_EQ(embedded->InitNew(storage), S_OK);
  ZEMWeakRef<ZEMFrmEditor> embeddedEditor(Server(embedded)->GetEditor());
  ASSERT_TRUE(embeddedEditor.Get());
  ASSERT_EQ(embedded->Save(storage, TRUE), S_OK);
  EXPECT_EQ(ZEMOleTstSavedNames()->back(), PseudoName(storage, "ZEMDrawing"));
  EXPECT_EQ(ZEMWinGetRunningObjectCount(), 1) << "only the file is running";
  EXPECT_GT(App()->GetOleLockCount(), 0);

  // The container lets go of both: the editors close, the server waits.
  file->Release();
  embedded->Release();
  Idle();
  EXPECT_FALSE(fileEditor.Get());
  EXPECT_FALSE(embeddedEditor.Get());
  EXPECT_FALSE(Running(path));
  EXPECT_EQ(ZEMOleDocument::GetObjectCount(), 0);
  EXPECT_EQ(App()->GetOleLockCount(), 0);
  EXPECT_EQ(App()->IsExitTimerArmed(), 1);
  // One clock unit before the delay ends there must be no exit, and the factories must still be
  // registered. The last unit brings exit code 0 and revokes them.
  ZEMEventLoop::Get().AdvanceClock(Orvix::OleServerExitDelay - 1);
  EXPECT_TRUE(_exits.empty());
  EXPECT_EQ(ZEMWinGetRegisteredClassCount(), CClassFactory::TypeCount);
  ZEMEventLoop::Get().AdvanceClock(1);
  EXPECT_EQ(_exits, std::vector<int>{0});
  EXPECT_EQ(ZEMWinGetRegisteredClassCount(), 0) << "the factories are revoked";
  storage->Release();
}

TEST_F(OleServerEndToEndTest, FileNamesAreKeptAsTheyAreOrRefused) {
  // The two escaped bytes are the UTF-8 form of e acute, and the dot after them ends the second
  // escape. The name goes to Load as UTF-16 and must come back as the same bytes.
  const std::string accented = File("cl\xC3\xA9.ZEMPart");
  IPersistFile* opened = OpenFile("ZEMPart", accented);
  EXPECT_EQ(ZEMOleTstOpenedNames()->back(), accented) << "not changed into another name";
  EXPECT_TRUE(Running(accented));
  opened->Release();

  IStorage* storage = NewStorage();
  const std::u16string unpaired = u"bad\xD800.ZEMPart";
  const std::u16string tooLong = Wide(std::string(256, 'a'));
  const std::u16string storageName = Wide(PseudoName(storage, "ZEMPart"));
  for (const std::u16string* name : {&unpaired, &tooLong, &storageName}) {
    // A fresh object for each name makes NotKnown the result of this refusal alone. E_FAIL does
    // not tell how far the load went, so the list of opened names is measured before and after.
    auto* file = Create<IPersistFile>("ZEMPart", IID_IPersistFile);
    const std::size_t opens = ZEMOleTstOpenedNames()->size();
    EXPECT_EQ(file->Load(name->c_str(), 0), E_FAIL);
    EXPECT_EQ(ZEMOleTstOpenedNames()->size(), opens) << "nothing was opened";
    EXPECT_EQ(Server(file)->GetInsertionType(), ZEMOleDocument::NotKnown);
    file->Release();
  }
  auto* file = Create<IPersistFile>("ZEMPart", IID_IPersistFile);
  EXPECT_EQ(file->Load(nullptr, 0), E_FAIL);
  // A missing file opens nothing; the object can be loaded again.
  EXPECT_EQ(file->Load(Wide(_dir / "missing.ZEMPart").c_str(), 0), E_FAIL);
  EXPECT_EQ(Server(file)->GetEditor(), nullptr);
  EXPECT_EQ(file->Load(Wide(File("again.ZEMPart")).c_str(), 0), S_OK);
  file->Release();
  storage->Release();
  Idle();
}

// ---------------------------------------------------------------- verbs

// A container inserts a new object and the user edits it: the invisible
// server shows the document in its own window, and closing asks to save.
TEST_F(OleServerEndToEndTest, APrimaryVerbOpensTheDocumentAndClosingAsksToSaveIt) {
  ZEMApplicationDocument* main = ZEMApplicationFrame::GetFrame()->GetApplicationDocument();
  ASSERT_EQ(App()->GetVisibility(), 0);
  ASSERT_EQ(main->GetVisibility(), ZEMDlgHide);
  IClassFactory* factory = nullptr;
  ASSERT_EQ(CoGetClassObject(ClassOf("ZEMPart"), CLSCTX_LOCAL_SERVER, nullptr, IID_IClassFactory,
                             reinterpret_cast<void**>(&factory)),
            S_OK);
  IOleObject* object = nullptr;
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_IOleObject, reinterpret_cast<void**>(&object)), S_OK);
  factory->Release();
  // As gives a borrowed pointer: persist is not released in this test, and the object still ends
  // with the one Release below.
  auto* persist = As<IPersistStorage>(object, IID_IPersistStorage);
  IStorage* storage = NewStorage();
  ASSERT_EQ(persist->InitNew(storage), S_OK);
  auto* site = new TstSite();
  // The container's part of a save, run while the object closes. TRUE says the storage is the one
  // the object was initialised with, and SaveCompleted with null ends the no-write state that Save
  // began, keeping the same storage. Both captured pointers must outlive the last Close, so they
  // are released after it.
  site->onSave = [persist, storage] {
    EXPECT_EQ(persist->Save(storage, TRUE), S_OK);
    persist->SaveCompleted(nullptr);
  };
  object->SetClientSite(site);
  ZEMWeakRef<ZEMFrmEditor> editor(Server(object)->GetEditor());

  ASSERT_EQ(object->DoVerb(OLEIVERB_PRIMARY, nullptr, site, 0, nullptr, nullptr), S_OK);
  EXPECT_EQ(App()->GetVisibility(), 1);
  EXPECT_EQ(main->GetVisibility(), ZEMDlgShow);
  EXPECT_EQ(ZEMDlgWindow::GetFrontWindow(), main) << "brought to the front";
  ASSERT_EQ(WindowTitles().size(), 1u);
  const std::string title = WindowTitles()[0];
  EXPECT_NE(ZEMDialogDump(main).find(title), std::string::npos) << "its window in the main window";
  EXPECT_EQ(site->calls, (std::vector<std::string>{"ShowObject", "OnShowWindow 1"}));

  main->Minimize();
  ASSERT_EQ(object->DoVerb(OLEIVERB_PRIMARY, nullptr, site, 0, nullptr, nullptr), S_OK);
  EXPECT_EQ(main->IsMinimized(), 0) << "the second one only brings it back";
  EXPECT_EQ(WindowTitles().size(), 1u);

  // A change; the user first cancels the close, then says yes.
  Server(object)->GetDocument()->SetModificationTimer(ZEMTime());
  // Old records are dropped so that the 2 counted below are the prompts of these two closes.
  // Answers are queued beforehand because the prompt comes up inside Close, which does not return
  // until it is answered.
  ZEMInteractiveApplication::ClearMessageBoxRecords();
  ZEMInteractiveApplication::QueueMessageBoxAnswer(ZEMDlgAnswerCancel);
  EXPECT_EQ(object->Close(OLECLOSE_PROMPTSAVE), OLE_E_PROMPTSAVECANCELLED);
  ASSERT_TRUE(editor.Get());
  EXPECT_EQ(editor->GetClosingStatus(), 0);
  EXPECT_EQ(WindowTitles().size(), 1u);
  ZEMInteractiveApplication::QueueMessageBoxAnswer(ZEMDlgAnswerYes);
  EXPECT_EQ(object->Close(OLECLOSE_PROMPTSAVE), S_OK);
  ASSERT_EQ(ZEMInteractiveApplication::GetMessageBoxRecords().size(), 2u);
  EXPECT_EQ(Narrow(ZEMInteractiveApplication::GetMessageBoxRecords()[1].text), "Do you want to save modifications ?");
  EXPECT_EQ(ZEMOleTstSavedNames()->back(), PseudoName(storage, "ZEMPart")) << "the container saved it";
  Idle();
  EXPECT_TRUE(WindowTitles().empty());

  // The last release ends the object; the application, shown to the user,
  // stays with the user.
  object->Release();
  Idle();
  EXPECT_FALSE(editor.Get());
  EXPECT_EQ(ZEMOleDocument::GetObjectCount(), 0);
  EXPECT_EQ(App()->GetOleLockCount(), 0);
  // Objects and locks are at zero just as in the first test, where the timer was armed. The
  // difference is that the verb made the application visible.
  EXPECT_EQ(App()->IsExitTimerArmed(), 0);
  site->Release();
  storage->Release();
}

TEST_F(OleServerEndToEndTest, WithZEMIPAThePrimaryVerbShowsNothingAndTheServerEnds) {
  // The setting is static and would outlast this test, so it is set to -1 again at the end.
  ZEMOleDocument::SetInPlaceAllowed(1);
  auto* object = Create<IOleObject>("ZEMPart", IID_IOleObject);
  IStorage* storage = NewStorage();
  ASSERT_EQ(As<IPersistStorage>(object, IID_IPersistStorage)->InitNew(storage), S_OK);
  auto* site = new TstSite();
  object->SetClientSite(site);
  // The verb reports success although no window appears and the site gets no call. As the
  // application stays hidden, the release below arms the exit timer.
  EXPECT_EQ(object->DoVerb(OLEIVERB_PRIMARY, nullptr, site, 0, nullptr, nullptr), S_OK);
  EXPECT_EQ(App()->GetVisibility(), 0);
  EXPECT_EQ(ZEMApplicationFrame::GetFrame()->GetApplicationDocument()->GetVisibility(), ZEMDlgHide);
  EXPECT_TRUE(WindowTitles().empty());
  EXPECT_TRUE(site->calls.empty());
  object->Release();
  Idle();
  EXPECT_EQ(App()->IsExitTimerArmed(), 1);
  ZEMEventLoop::Get().AdvanceClock(Orvix::OleServerExitDelay);
  EXPECT_EQ(_exits, std::vector<int>{0});
  ZEMOleDocument::SetInPlaceAllowed(-1);
  site->Release();
  storage->Release();
}

// ---------------------------------------------------------------- life

using OleObjectLifeTest = OleServerEndToEndTest;

TEST_F(OleObjectLifeTest, AFileOpenedForEditingStaysWithTheUserAndAnEmbeddingCloses) {
  IPersistFile* file = OpenFile("ZEMPart", File("kept.ZEMPart"));
  // This flag makes the difference from the first test, where a released file took its editor with
  // it.
  Server(file)->SetOpenEdit(1);
  ZEMWeakRef<ZEMFrmEditor> kept(Server(file)->GetEditor());
  auto* embedded = Create<IPersistStorage>("ZEMPart", IID_IPersistStorage);
  IStorage* storage = NewStorage();
  ASSERT_EQ(embedded->InitNew(storage), S_OK);
  ZEMWeakRef<ZEMFrmEditor> closed(Server(embedded)->GetEditor());

  file->Release();
  embedded->Release();
  Idle();
  ASSERT_TRUE(kept.Get()) << "the user goes on with it";
  EXPECT_EQ(kept->GetOleDocument(), nullptr);
  EXPECT_NE(kept->GetDocument(), nullptr) << "with its document";
  EXPECT_EQ(kept->GetClosingStatus(), 0);
  EXPECT_FALSE(closed.Get());
  EXPECT_EQ(ZEMOleDocument::GetObjectCount(), 0);
  storage->Release();
}

TEST_F(OleObjectLifeTest, AReferenceTakenWhileTheEditorClosesKeepsTheObject) {
  auto* object = Create<IOleObject>("ZEMPart", IID_IOleObject);
  IStorage* storage = NewStorage();
  ASSERT_EQ(As<IPersistStorage>(object, IID_IPersistStorage)->InitNew(storage), S_OK);
  ZEMWeakRef<ZEMFrmEditor> editor(Server(object)->GetEditor());
  auto* sink = new TstSink();
  // The event is recorded before this callback runs, so the size is 1 during the first Close and 2
  // during the second. Only the first one takes a reference; taking another at the second would
  // keep the object from ending.
  sink->onClose = [object, sink] {
    if (sink->events.size() == 1) object->AddRef();
  };
  DWORD cookie = 0;
  ASSERT_EQ(object->Advise(sink, &cookie), S_OK);
  object->Release();
  Idle();
  // The editor's close went through, and the editor waits for the holder.
  ASSERT_TRUE(editor.Get());
  EXPECT_EQ(editor->GetOleDocument(), nullptr);
  ASSERT_EQ(ZEMOleDocument::GetObjectCount(), 1) << "the object stays for the new holder";
  // The 1 is the reference taken in the callback; the container's own went with its Release.
  // Giving it back lets the object and the waiting editor end.
  EXPECT_EQ(Server(object)->GetCount(), 1u);
  object->Release();
  Idle();
  EXPECT_EQ(ZEMOleDocument::GetObjectCount(), 0);
  EXPECT_FALSE(editor.Get());
  EXPECT_EQ(sink->events, (std::vector<std::string>{"Close", "Close"})) << "the editor's close, then the object's end";
  sink->Release();
  storage->Release();
}

// The lock rises by one with the new object and by one more with AddRef. No Idle runs before the
// last check: the count has to fall within the Release calls themselves.
TEST_F(OleObjectLifeTest, TheApplicationLockFollowsTheReferences) {
  const int before = App()->GetOleLockCount();
  auto* object = Create<IUnknown>("ZEMPart", IID_IUnknown);
  EXPECT_EQ(App()->GetOleLockCount(), before + 1);
  object->AddRef();
  EXPECT_EQ(App()->GetOleLockCount(), before + 2);
  object->Release();
  object->Release();
  EXPECT_EQ(App()->GetOleLockCount(), before);
}

TEST_F(OleObjectLifeTest, APassingQueryInterfaceNeverClosesTheUsersDocument) {
  // The editor of a document the user opened makes and holds its object.
  ZEMDocument* document = nullptr;
  ASSERT_EQ(ZEMDocumentServices::New("ZEMPart", &document), S_OK);
  auto* editor = new ZEMFrmEditor(document);
  ZEMOleDocument* own = editor->GetOleDocument();
  ASSERT_NE(own, nullptr);
  IUnknown* seen = nullptr;
  ASSERT_EQ(own->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&seen)), S_OK);
  // This gives back the last reference from outside, the same step that closes an embedding's
  // editor. Here the editor holds the object itself, so it must stay open.
  seen->Release();
  Idle();
  EXPECT_FALSE(editor->IsDestroyed());
  EXPECT_EQ(editor->GetClosingStatus(), 0);
  EXPECT_EQ(editor->GetOleDocument(), own);
  // The window lock is one external reference, given back by the close.
  editor->AddWindow(nullptr);
  EXPECT_EQ(own->GetCount(), 2u);
  ZEMWeakRef<ZEMFrmEditor> ref(editor);
  const int objects = ZEMOleDocument::GetObjectCount();
  editor->Close();
  Idle();
  EXPECT_FALSE(ref.Get());
  EXPECT_EQ(ZEMOleDocument::GetObjectCount(), objects - 1);
  document->Release();
}

TEST_F(OleObjectLifeTest, TheRunningObjectTableFollowsRenamesAndChanges) {
  IPersistFile* file = OpenFile("ZEMPart", File("first.ZEMPart"));
  ZEMOleDocument* server = Server(file);
  auto* sink = new TstSink();
  DWORD cookie = 0;
  ASSERT_EQ(As<IOleObject>(file, IID_IOleObject)->Advise(sink, &cookie), S_OK);
  auto* dataSink = new TstSink();
  DWORD dataCookie = 0;
  ASSERT_EQ(As<IDataObject>(file, IID_IDataObject)->DAdvise(nullptr, 0, dataSink, &dataCookie), S_OK);

  const std::string renamed = _dir / "second.ZEMPart";
  // A new name replaces the entry instead of adding one, so the count stays at 1. No file exists
  // under the second name; the registration works on the name alone.
  server->GetEditor()->ROTRegister(renamed.c_str());
  EXPECT_EQ(sink->events, std::vector<std::string>{"Rename"});
  EXPECT_TRUE(Running(renamed));
  EXPECT_FALSE(Running(_dir / "first.ZEMPart"));
  EXPECT_EQ(ZEMWinGetRunningObjectCount(), 1);
  // The byte FF occurs in no UTF-8 text. The old entry must not be given up for a name that cannot
  // be converted, or the refusal would leave the file unregistered.
  EXPECT_EQ(server->ROTRegister("bad\xFF"), E_FAIL) << "not UTF-8";
  EXPECT_TRUE(Running(renamed)) << "a refused name changes nothing";

  server->GetEditor()->NotifySave();
  EXPECT_EQ(dataSink->events, std::vector<std::string>{"DataChange"});
  EXPECT_EQ(sink->events, (std::vector<std::string>{"Rename", "Save"}));
  // Only a file's object tells of its saves.
  auto* embedded = Create<IPersistStorage>("ZEMPart", IID_IPersistStorage);
  IStorage* storage = NewStorage();
  ASSERT_EQ(embedded->InitNew(storage), S_OK);
  auto* embeddedSink = new TstSink();
  ASSERT_EQ(As<IOleObject>(embedded, IID_IOleObject)->Advise(embeddedSink, &cookie), S_OK);
  Server(embedded)->NotifySave();
  EXPECT_TRUE(embeddedSink->events.empty());

  EXPECT_EQ(server->ROTRevoke(), S_OK);
  EXPECT_EQ(server->GetRotRegister(), 0u);
  EXPECT_EQ(ZEMWinGetRunningObjectCount(), 0);
  file->Release();
  embedded->Release();
  Idle();
  // The sinks go last, since an object still sends Close to them when it ends.
  for (TstSink* s : {sink, dataSink, embeddedSink}) s->Release();
  storage->Release();
}

}  // namespace
