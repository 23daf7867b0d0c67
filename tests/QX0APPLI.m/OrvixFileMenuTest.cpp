// The host's file module as a user meets it: documents saved, closed and
// opened again with what they held, saves that fail told and losing
// nothing, files that are no document refused; and every command of the
// host's modules started with words.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "OrvixTestSupport.h"
#include "ZEMApplicationDocument.h"
#include "ZEMContainer.h"
#include "ZEMContainerObject.h"
#include "ZEMDialogDriver.h"
#include "ZEMDocument.h"
#include "ZEMFile.h"
#include "ZEMFmuDocumentFile.h"
#include "ZEMFrm3DCamera.h"
#include "ZEMFrmEditor.h"
#include "ZEMHandle.h"
#include "ZEMICamera.h"
#include "ZEMIPersistentCamera.h"
#include "ZEMInit.h"
#include "l_ZEMCommandHeader.h"

namespace {

// Every test begins with one new document, already settled. The helpers are static so that lambdas
// without captures, as handed to RunAsAnalysis, can call them, and they look up the current editor
// afresh at each call.
class OrvixFileMenuTest : public OrvixTest {
protected:
  OrvixFileMenuTest() {
    Start({});
    ZEMEventLoop::Get().RunIdleCycles(3);  // auto save, the new document, the selection
    ZEMEventLoop::Get().RunUntilIdle(200);
  }
  static ZEMFrmEditor* Editor() { return ZEMFrmEditor::GetCurrentEditor(); }
  // Names the objects in the current document's root container, in their order. Without an editor,
  // a document or a container the result is empty, so a test sees a wrong list and not a crash.
  static std::vector<std::string> Objects() {
    std::vector<std::string> names;
    ZEMFrmEditor* editor = Editor();
    ZEMInit_var init(editor ? editor->GetDocument() : nullptr);
    ZEMBaseUnknown_var root = init ? init->GetRootContainer("ZEMIContainer") : nullptr;
    auto* container = dynamic_cast<ZEMContainer*>(root ? root->GetImpl() : nullptr);
    for (int i = 1; container && i <= container->GetContents().Size(); ++i)
      if (auto* named = dynamic_cast<ZEMContainerObject*>(container->GetContents()[i]->GetImpl()))
        names.push_back(named->GetName());
    return names;
  }
  static ZEMHandle<ZEMIPersistentCamera> Cameras() {
    ZEMFrmEditor* editor = Editor();
    return ZEMHandle<ZEMIPersistentCamera>(editor ? static_cast<ZEMBaseUnknown*>(editor->GetDocument()) : nullptr);
  }
  static std::vector<std::string> CameraNames() {
    std::vector<std::string> names;
    // The handle is declared in the condition so that it lives for the whole loop over the list
    // obtained through it.
    if (ZEMHandle<ZEMIPersistentCamera> cameras = Cameras(); cameras)
      for (ZEMICamera* camera : cameras->GetCameraList()) names.push_back(camera->GetName().ToUTF8());
    return names;
  }
  // With no box recorded the answer is an empty string, so a search for the expected text simply
  // fails instead of reading the back of an empty list.
  static std::string LastBox() {
    const auto& boxes = ZEMInteractiveApplication::GetMessageBoxRecords();
    return boxes.empty() ? std::string() : boxes.back().text.ToUTF8();
  }
  // The caller of GetActiveEditorList deletes the list; null counts as no document.
  static int Documents() {
    ZEMListPtrZEMFrmEditor* editors = ZEMFrmContext::GetActiveEditorList();
    const int count = editors ? editors->Size() : 0;
    delete editors;
    return count;
  }
  // A directory is read in no particular order, so the names are sorted before a test compares
  // them. Whatever lies in the folder is listed, which is how a leftover lock or temporary file
  // shows.
  static std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  // GoogleTest builds a new fixture for each test, so no test finds the files of another.
  ZEMScopedTempDir _folder{"zem-orvix-documents"};
};

TEST_F(OrvixFileMenuTest, ADocumentSavedClosedAndOpenedAgainHoldsWhatWasSaved) {
  const std::string path = _folder.path() + "/part.orvix";
  ASSERT_NE(Editor(), nullptr);
  // An object less, and a named camera.
  ZEMEventLoop::Get().RunAsAnalysis([] {
    ZEMInit_var init(Editor()->GetDocument());
    ZEMBaseUnknown_var root = init->GetRootContainer("ZEMIContainer");
    auto* container = dynamic_cast<ZEMContainer*>(root->GetImpl());
    // A list of its own, taken before ClearContents empties the container. The loop then puts back
    // numbers 1 and 3 from it and leaves out number 2.
    const ZEMListValZEMBaseUnknown_var objects = container->GetContents();
    container->ClearContents();
    for (int i = 1; i <= objects.Size(); ++i)
      if (i != 2) container->AddContent(objects[i].get());
    auto* camera = new ZEMFrm3DCamera(ZEMUnicodeString::FromUTF8("Front of part"));
    ZEMICamera* named = ZEMFrmCamera::HandOn(camera);
    Cameras()->AddCameraToList(named);  // the list holds its own reference
    // Given up only after the list has the camera; released earlier, the camera could be gone
    // before the list took hold of it.
    named->Release();
  });
  ASSERT_EQ(Objects(), (std::vector<std::string>{"Object1", "Object3"}));

  Exec("FileSaveAs", path);
  // The file is read directly from disk here, so what was written is checked apart from how
  // FileOpen reads it further down.
  ZEMFmuDocumentFile file;
  std::string why;
  ASSERT_TRUE(ZEMFmuReadDocumentPath(path, file, why)) << why;
  EXPECT_EQ(file.type, "Product");
  EXPECT_EQ(file.objects, (std::vector<std::string>{"Object1", "Object3"}));
  EXPECT_EQ(FilesIn(_folder.path()), (std::vector<std::string>{"part.orvix"})) << "no lock file, no temporary";
  EXPECT_EQ(WindowTitles().back(), "part.orvix") << "the window takes the file's name";

  Exec("FileClose");
  // With no document left open, the objects compared after FileOpen can only have come from the
  // file.
  EXPECT_EQ(Documents(), 0);
  Exec("FileOpen", path);
  ASSERT_EQ(Documents(), 1);
  EXPECT_EQ(Editor()->GetDocument()->StorageName().ToUTF8(), path);
  EXPECT_EQ(Objects(), (std::vector<std::string>{"Object1", "Object3"}));
  const std::vector<std::string> cameras = CameraNames();
  // The camera is searched for by name because the document may hold other cameras too.
  EXPECT_NE(std::find(cameras.begin(), cameras.end(), "Front of part"), cameras.end());

  // Saved again into its file, which keeps its mode; a recent file opens it.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  Exec("FileSave");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The mask drops the file type bits of st_mode and leaves the permissions. A save that put a new
  // file in place without carrying the mode over would fail here.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  Exec("FileClose");
  Exec("FileMRU", path);
  EXPECT_EQ(Documents(), 1);
  EXPECT_EQ(Objects(), (std::vector<std::string>{"Object1", "Object3"}));
}

TEST_F(OrvixFileMenuTest, SaveAsOpensTheFileBoxAndSaveAllSavesEveryDocumentWithAFile) {
  const std::string first = _folder.path() + "/first.orvix";
  Exec("FileSaveAs", first);
  // The first document now has a file and the second has none, so FileSave on the second has to
  // open the box.
  Exec("FileNew");
  ASSERT_EQ(Documents(), 2);
  // A new document has no file: Save asks for one, proposing a name.
  Exec("FileSave");
  ZEMDialog* box = ZEMDialogDriver::Find(l_ZEMApplicationFrame::GetFrame()->GetApplicationDocument(), "SaveAs");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetVisibility(), ZEMDlgShow);
  ZEMDialog* name = ZEMDialogDriver::Find(box, "FileName");
  ASSERT_NE(name, nullptr);
  const std::string second = _folder.path() + "/second.orvix";
  ZEMEventLoop::Get().RunAsAnalysis([&] {
    EXPECT_EQ(ZEMDialogDriver::TypeText(name, ZEMUnicodeString::FromUTF8(second)), S_OK);
    EXPECT_EQ(ZEMDialogDriver::PressOK(box), S_OK);
  });
  // The save started by OK has to finish before the file is looked for.
  ZEMEventLoop::Get().RunUntilIdle(200);
  ASSERT_TRUE(ZEMFileExists(second));

  // Both files are deleted, so finding them again proves that FileSaveAll wrote each one.
  for (const std::string& file : {first, second}) ASSERT_EQ(::unlink(file.c_str()), 0);
  Exec("FileSaveAll");
  EXPECT_TRUE(ZEMFileExists(first));
  EXPECT_TRUE(ZEMFileExists(second));
}

// Lets a write go as far as the Written step and answers EIO there; 0 at the other steps lets them
// pass.
int FailWrites(ZEMAtomicWriteStep step, const std::string&) { return step == ZEMAtomicWriteStep::Written ? EIO : 0; }

TEST_F(OrvixFileMenuTest, ASaveThatFailsIsToldAndTheFileStaysAsItWas) {
  const std::string path = _folder.path() + "/kept.orvix";
  Exec("FileSaveAs", path);
  std::string before;
  ASSERT_TRUE(SUCCEEDED(ZEMReadFile(path, before)));
  ZEMEventLoop::Get().RunAsAnalysis([] { Editor()->GetDocument()->SetModificationTimer(ZEMTime()); });

  // The failing hook is in place for this one save. It is put back before any check, so a failed
  // ASSERT cannot return with it still set and break later saves.
  const ZEMAtomicWriteSeam previous = ZEMSetAtomicWriteSeam(&FailWrites);
  Exec("FileSave");
  ZEMSetAtomicWriteSeam(previous);
  EXPECT_NE(LastBox().find("Cannot save \"" + path + "\""), std::string::npos) << LastBox();
  std::string after;
  ASSERT_TRUE(SUCCEEDED(ZEMReadFile(path, after)));
  EXPECT_EQ(after, before);
  // The failed save may leave no temporary file beside the original either.
  EXPECT_EQ(FilesIn(_folder.path()), (std::vector<std::string>{"kept.orvix"}));
  EXPECT_EQ(Editor()->GetDocument()->IsModified(), 1) << "still to be saved";

  // A folder that cannot be written: told too.
  Exec("FileSaveAs", _folder.path() + "/no/such/folder/x.orvix");
  EXPECT_NE(LastBox().find("Cannot save"), std::string::npos) << LastBox();
}

TEST_F(OrvixFileMenuTest, AFileThatIsNoDocumentOpensNothingAndIsTold) {
  const std::string good = _folder.path() + "/good.orvix";
  Exec("FileSaveAs", good);
  std::string bytes;
  ASSERT_TRUE(SUCCEEDED(ZEMReadFile(good, bytes)));
  struct Case {
    const char* label;
    std::string content;
  };
  // The last two cases are a valid file with three bytes missing and with one byte too many, so a
  // reader that checks only the beginning would accept them.
  const std::vector<Case> cases = {
      {"empty", ""},
      {"plain text", "just some words\n"},
      {"cut short", bytes.substr(0, bytes.size() - 3)},
      {"trailing bytes", bytes + "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string path = _folder.path() + "/bad.orvix";
    ZEMWriteTestFile(path, c.content);
    // Both counts are taken anew for each case, so the boxes of earlier cases do not matter: a
    // refusal must add exactly one box and no document.
    const int documents = Documents();
    const std::size_t boxes = ZEMInteractiveApplication::GetMessageBoxRecords().size();
    Exec("FileOpen", path);
    EXPECT_EQ(Documents(), documents);
    EXPECT_EQ(ZEMInteractiveApplication::GetMessageBoxRecords().size(), boxes + 1);
    EXPECT_NE(LastBox().find("Cannot open \"" + path + "\""), std::string::npos) << LastBox();
  }
}

// Each new document costs what the first did: the workshop's header template
// keeps one header per identifier however many editors entered the
// workshop, and each editor adds its own copy of the workshop's header, no
// copy of a stale one.
TEST_F(OrvixFileMenuTest, EachNewDocumentAddsOneHeaderOfTheWorkshopAndTheTemplateStaysAsItWas) {
  // The first editor takes the workshop's first list; the second one is
  // copied from the template then made.
  Exec("FileNew");
  ASSERT_EQ(Documents(), 2);
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  ZEMCommandHeaderList* product = frame ? frame->GetHeaderList(ZEMString("Product")) : nullptr;
  ASSERT_NE(product, nullptr);
  // Counts the headers that share the letter object of the current ProductUndo header; a missing
  // header or letter gives 0.
  const auto sharing = [] {
    ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("ProductUndo"), 0);
    return header && header->GetLetterObject() ? header->GetLetterObject()->GetHeaders().Size() : 0;
  };
  // The reference values are taken with two documents open, and the loop compares each later
  // document with them.
  const std::size_t templateSize = product->GetHeaders().size();
  const int first = sharing();
  for (int documents = 3; documents <= 6; ++documents) {
    Exec("FileNew");
    ASSERT_EQ(Documents(), documents);
    EXPECT_EQ(product->GetHeaders().size(), templateSize) << documents << " documents";
    // One header more per document: with three open the count must be first + 1, with six first +
    // 4.
    EXPECT_EQ(sharing(), first + documents - 2) << documents << " documents";
    EXPECT_NE(ZEMCommandHeader::GetHeaderFromList(ZEMString("ProductUndo"), 0), nullptr);
  }
}

// Every command of the host's modules started with words reads them as the
// text its class reads (under the sanitizers a wrong type is a fault).
TEST_F(OrvixFileMenuTest, EveryCommandOfTheHostsModulesStartsWithWords) {
  // The identifiers are collected as text before any command runs, because commands that open and
  // close documents change which header list is current. The set also keeps each one once.
  std::set<std::string> identifiers;
  for (ZEMCommandHeader* header : ZEMCommandHeaderList::GetCurrentList()->GetHeaders()) {
    const std::string library = header->GetName().ConvertToChar();
    if (library == "ZEMFileMenu" || library == "ZEMProductWorkshop") identifiers.insert(header->GetID().ConvertToChar());
  }
  // One command expected of each module; if the filter above matched nothing, the loop would
  // otherwise pass without starting anything.
  EXPECT_TRUE(identifiers.count("FileMRU"));
  EXPECT_TRUE(identifiers.count("ProductInsertComponent"));
  identifiers.erase("FileExit");  // ends the session: last
  for (const std::string& identifier : identifiers) {
    SCOPED_TRACE(identifier);
    // An earlier command, such as FileClose, may have left no document, and the next ones need an
    // editor to run in.
    if (!Editor()) Exec("FileNew");
    // Looked up again because the list current now may lack the command, which is then passed
    // over. The words contain spaces and a two-byte UTF-8 letter, so they are neither one word nor
    // plain ASCII.
    if (ZEMCommandHeader::GetHeaderFromList(ZEMString(identifier), 1))
      Exec(identifier.c_str(), _folder.path() + "/w\xc3\xa9rds and more");
  }
  Exec("FileExit", "some words");
  // Either state will do: the frame is already gone, or it is still there but being destroyed.
  EXPECT_TRUE(l_ZEMApplicationFrame::GetFrame() == nullptr || l_ZEMApplicationFrame::GetFrame()->IsDestroying());
}

}  // namespace
