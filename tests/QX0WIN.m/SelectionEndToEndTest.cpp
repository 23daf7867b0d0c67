// As a user sees it: two documents open, a feature module (loaded by name
// through its headers) selects in each, and what its subscriber and sink
// hear shows in the message log.
#include <dlfcn.h>

#include "SelectionTestSupport.h"
#include "ZEMCmdContainer.h"
#include "ZEMCommandHeader.h"
#include "ZEMCmdStarter.h"
#include "ZEMDialogDriver.h"
#include "ZEMDialogDump.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgMDIChild.h"
#include "ZEMFrmMessageLog.h"
#include "ZEMFrmWindow.h"

namespace {

class SelectionEndToEndTest : public SelectionTest {
protected:
  // RTLD_NOLOAD answers a handle only if the module is already in the process, so a test that
  // never ran a command does not load it here. That dlopen still counts as one more use, which the
  // dlclose gives back.
  ~SelectionEndToEndTest() override {
    // The module's listeners and parts go with the test.
    if (void* module = ::dlopen("libZEMSelTestCommands.so", RTLD_NOW | RTLD_NOLOAD)) {
      // The function is looked up by its plain name, so the module has to export it unmangled and
      // without parameters; if it is absent, the reset is skipped.
      if (auto reset = reinterpret_cast<void (*)()>(::dlsym(module, "ZEMSelTstReset"))) reset();
      ::dlclose(module);
    }
  }
  // Opening a window also makes it the current one, so the document opened last has the current
  // editor.
  ZEMFrmWindow* OpenWindow(const char* name, ZEMFrmEditor* editor) {
    auto* window = new ZEMFrmWindow(ZEMString(name), editor);
    Layout()->SetCurrentWindow(window);
    return window;
  }
  // Reads the shown lines from the log's editor and leaves out empty ones. Without an editor the
  // result is empty, not a failure.
  std::vector<std::string> MessageLog() {
    std::vector<std::string> lines;
    ZEMDlgEditor* editor = Main()->GetMessageLog()->GetEditor();
    for (int i = 0; editor && i < editor->GetLineCount(); ++i) {
      std::string line = editor->GetLine(i).ToUTF8();
      if (!line.empty()) lines.push_back(line);
    }
    return lines;
  }
  void Choose(const char* item) {
    // The item is found by its path of identifiers, which must match the containers built in the
    // test: MenuBar, then Select, then the command's name.
    ZEMDialog* entry = ZEMDialogDriver::Find(Main(), (std::string("MenuBar/Select/") + item).c_str());
    ASSERT_NE(entry, nullptr) << ZEMDialogDump(Main());
    ASSERT_EQ(ZEMDialogDriver::ChooseMenuItem(entry), S_OK);
    Turn();
  }
};

TEST_F(SelectionEndToEndTest, EachDocumentKeepsItsSelectionAndClosingOneEmptiesIt) {
  // The arguments are paths separated by spaces; a leading minus deselects the path instead of
  // selecting it. They are arrays because the header takes a char*, and static so that they
  // outlive the test's body.
  static char faces[] = "Body/Face1 Body/Face2";
  static char edge[] = "Body/Edge3 -Body/Face1";
  auto* menu = new ZEMCmdContainer(ZEMString("MenuBar"), ZEMCmdAccess::Declared);
  auto* select = new ZEMCmdContainer(ZEMString("Select"), ZEMCmdAccess::Declared);
  for (const auto& [id, argument] : std::vector<std::pair<const char*, char*>>{{"SelectFaces", faces}, {"SelectEdge", edge}}) {
    // The header ties the identifier to a class in the module; the starter added to the menu below
    // refers to it by the same identifier.
    auto* header = new ZEMCommandHeader(ZEMString(id), ZEMString("ZEMSelTestCommands"),
                                        ZEMString("ZEMSelTstSelectCommand"), argument, 1);
    header->SetTitle(ZEMUnicodeString::FromUTF8(id));
    ASSERT_EQ(select->AddChild(new ZEMCmdStarter(ZEMString(id), ZEMCmdAccess::Declared)), S_OK);
  }
  // This command gets no starter and so no menu item. It is run by the window's close button
  // further down.
  new ZEMCommandHeader(ZEMString("FileClose"), ZEMString("ZEMSelTestCommands"), ZEMString("ZEMSelTstCloseDocument"),
                       nullptr, 1);
  ASSERT_EQ(menu->AddChild(select), S_OK);
  ASSERT_EQ(Letter()->SetMenu(menu), S_OK);

  ZEMFrmEditor* a = NewDocumentEditor("DocA");
  ZEMFrmEditor* b = NewDocumentEditor("DocB");
  ZEMFrmWindow* windowA = OpenWindow("/docs/a.model", a);
  ZEMFrmWindow* windowB = OpenWindow("/docs/b.model", b);
  // The second document was opened last, so the first has to be activated before anything is
  // selected in it.
  ASSERT_EQ(ZEMFrmEditor::GetCurrentEditor(), b);

  // In the first document: two faces.
  ASSERT_EQ(ZEMDialogDriver::ActOnMDIChild(windowA, ZEMDlgMDIChild::ActivateAction), S_OK);
  ASSERT_EQ(ZEMFrmEditor::GetCurrentEditor(), a);
  Choose("SelectFaces");
  // In the second: the faces, then an edge instead of the first face.
  ASSERT_EQ(ZEMDialogDriver::ActOnMDIChild(windowB, ZEMDlgMDIChild::ActivateAction), S_OK);
  Choose("SelectFaces");
  Choose("SelectEdge");
  // Within one change the subscriber is heard before the sink, and the sink's additions before its
  // removals. No line of DocB appears while DocA is active, or the other way round.
  EXPECT_EQ(MessageLog(), (std::vector<std::string>{
                              "DocA heard +Body/Face1 +Body/Face2",
                              "DocA sink added Body/Face1 Body/Face2",
                              "SelectFaces canceled",
                              "DocB heard +Body/Face1 +Body/Face2",
                              "DocB sink added Body/Face1 Body/Face2",
                              "SelectFaces canceled",
                              "DocB heard +Body/Edge3 -Body/Face1",
                              "DocB sink added Body/Edge3",
                              "DocB sink removed Body/Face1",
                              "SelectEdge canceled",
                          }));
  EXPECT_EQ(a->GetCSO()->GetSize(), 2);
  // Two faces, plus the edge, minus the first face.
  EXPECT_EQ(b->GetCSO()->GetSize(), 2);
  EXPECT_EQ(a->GetHSO()->GetSize(), 2) << "each document highlights its own";

  // The first document's window closed by its close button (which closes
  // the document): its selection goes with a last change.
  const std::size_t before = MessageLog().size();
  // A weak reference does not keep the selection alive, so it can show after the closing that the
  // object is really gone.
  ZEMWeakRef<ZEMCSO> selectionA(a->GetCSO());
  ASSERT_EQ(ZEMDialogDriver::CloseWindow(windowA), S_OK);
  Turn();
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), b);
  EXPECT_FALSE(selectionA.Get());
  std::vector<std::string> log = MessageLog();
  // Compares just the lines written since the closing began. The removal of both faces is reported
  // between the command's start and its end, so the listeners are still connected when the
  // selection goes.
  EXPECT_EQ(std::vector<std::string>(log.begin() + static_cast<long>(before), log.end()),
            (std::vector<std::string>{"FileClose started", "DocA heard -Body/Face1 -Body/Face2",
                                      "DocA sink removed Body/Face1 Body/Face2", "FileClose canceled"}));
  EXPECT_EQ(b->GetCSO()->GetSize(), 2) << "the other document's selection stays";
}

}  // namespace
