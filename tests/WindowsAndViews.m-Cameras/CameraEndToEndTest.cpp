// A user gives a document two named views and a default view, saves it
// ("File > Save"), closes it and opens it again ("File > Open"): the views
// come back, in order.
#include "CameraContainerSupport.h"
#include "WindowsTestSupport.h"
#include "ZEMCamTestCommands.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"

namespace {

using CameraEndToEndTest = WindowsTest;

TEST_F(CameraEndToEndTest, SavedDocumentKeepsItsNamedViews) {
  ScopedTempDir dir;
  // The command headers below are given path.data(), a bare pointer into this string. Static
  // storage keeps the string alive after the test body returns, and the assignment comes before
  // the headers because a later one could move the characters.
  static std::string path;
  path = dir / "house.model";
  auto* open = new ZEMCommandHeader(ZEMString("FileOpen"), ZEMString("ZEMCamTestCommands"),
                                    ZEMString("ZEMCamTstOpenDocument"), path.data(), 1);
  open->SetTitle(U("Open"));
  auto* save = new ZEMCommandHeader(ZEMString("FileSave"), ZEMString("ZEMCamTestCommands"),
                                    ZEMString("ZEMCamTstSaveDocument"), path.data(), 1);
  save->SetTitle(U("Save"));
  auto* menu = new ZEMCmdContainer(ZEMString("MenuBar"), ZEMCmdAccess::Declared);
  auto* file = new ZEMCmdContainer(ZEMString("File"), ZEMCmdAccess::Declared);
  // The names given here serve twice: each starter repeats the name of one header above, and
  // container and starter names together form the paths given to Find, such as
  // MenuBar/File/FileSave.
  ASSERT_EQ(file->AddChild(new ZEMCmdStarter(ZEMString("FileOpen"), ZEMCmdAccess::Declared)), S_OK);
  ASSERT_EQ(file->AddChild(new ZEMCmdStarter(ZEMString("FileSave"), ZEMCmdAccess::Declared)), S_OK);
  ASSERT_EQ(menu->AddChild(file), S_OK);
  ASSERT_EQ(Letter()->SetMenu(menu), S_OK);

  // The document, open in its window, with its views.
  ZEMSysWeakRef closed;
  {
    // The block bounds the lifetime of the document, the handle and the three cameras, so that the
    // references taken here are dropped before closed is tested.
    StoredDocument doc;
    doc.Container();
    ZEMWeakRef<ZEMFrmEditor> editor = new ZEMFrmEditor(doc.document.get());
    OpenWindow("house.model", editor.Get());
    ASSERT_EQ(ZEMFrmEditor::GetCurrentEditor(), editor.Get());
    ZEMHandle<ZEMIPersistentCamera> cameras = doc.Cameras();
    Held front(new ZEMFrm3DCamera(Name("Front"), ZEMMathPoint(0, -10, 0), ZEMMathDirection(0, 1, 0),
                                  ZEMMathDirection(0, 0, 1)));
    Held roof(new ZEMFrm3DCamera(Name("Roof"), ZEMMathPoint(0, 0, 10), ZEMMathDirection(0, 0, -1),
                                 ZEMMathDirection(0, 1, 0)));
    Held home(new ZEMFrm3DCamera(Name("Home"), ZEMMathPoint(5, 5, 5), ZEMMathDirection(-1, -1, -1),
                                 ZEMMathDirection(0, 0, 1)));
    cameras->AddCameraToList(front.camera());
    cameras->AddCameraToList(roof.camera());
    // Home is only made the default and not added to the list, so the reopened list holds two
    // names and Home is read back through GetDefaultCamera.
    cameras->SetDefaultCamera(home.camera(), 0);

    ZEMDialog* item = ZEMDialogDriver::Find(Main(), "MenuBar/File/FileSave");
    ASSERT_NE(item, nullptr) << ZEMDialogDump(Main());
    ASSERT_EQ(ZEMDialogDriver::ChooseMenuItem(item), S_OK);
    Turn();
    EXPECT_FALSE(doc.document->IsModified());

    // Closed: the editor goes, and the document with it.
    if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->SetEditor(nullptr);
    // The context lets go of the editor before its deletion is asked for, so that it does not go
    // on naming an editor that is being removed. The reopened editor is closed in the same order.
    ZEMCommandDeletion(editor.Get());
    Turn();
    // Taken while doc still holds the document; the handle lets go at the end of the block.
    closed = doc.document.get();
  }
  // If anything still held the first document, the views found below might come from memory
  // instead of the saved file.
  ASSERT_FALSE(closed.IsAlive());

  ZEMDialog* item = ZEMDialogDriver::Find(Main(), "MenuBar/File/FileOpen");
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(ZEMDialogDriver::ChooseMenuItem(item), S_OK);
  Turn();
  ZEMFrmEditor* reopened = ZEMFrmEditor::GetCurrentEditor();
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetName(), ZEMString("Reopened"));
  ZEMHandle<ZEMIPersistentCamera> cameras(static_cast<ZEMBaseUnknown*>(reopened->GetDocument()));
  ASSERT_TRUE(cameras);
  EXPECT_EQ(Names(cameras->GetCameraList()), (std::vector<std::string>{"Front", "Roof"}));
  // The list counts from 1, so index 2 is Roof, the second name expected above.
  ZEMI3DCamera_var roof(cameras->GetCameraList()[2]);
  ASSERT_TRUE(roof);
  EXPECT_EQ(roof->GetOrigin(), ZEMMathPoint(0, 0, 10));
  EXPECT_EQ(roof->GetDirection(), ZEMMathDirection(0, 0, -1));
  ASSERT_NE(cameras->GetDefaultCamera(), nullptr);
  EXPECT_EQ(cameras->GetDefaultCamera()->GetName(), Name("Home"));
  EXPECT_FALSE(reopened->GetDocument()->IsModified());

  if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->SetEditor(nullptr);
  ZEMCommandDeletion(reopened);
  Turn();
  // This state lives outside the test, so it is emptied last, once the reopened editor is closed.
  ZEMCamTstOpened().clear();
}

}  // namespace
