// As a user sees it: a feature module (loaded by name through its headers)
// offers two objects of a document, each edited in place in a workshop of
// its own; choosing the menu entry that edits one makes its workshop
// current, with its menu in the menu bar and its default command.
#include <dlfcn.h>

#include "UIActivationTestSupport.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeader.h"
#include "ZEMDialogDriver.h"
#include "ZEMDialogDump.h"
#include "ZEMFrmWindow.h"

namespace {

class UIActivationEndToEndTest : public UIActivationTest {
protected:
  ~UIActivationEndToEndTest() override {
    if (void* module = ::dlopen("libZEMUIActTestObjects.so", RTLD_NOW | RTLD_NOLOAD)) {
      if (auto reset = reinterpret_cast<void (*)()>(::dlsym(module, "ZEMUIActTstReset"))) reset();
      ::dlclose(module);
    }
  }
  void Choose(const char* item) {
    ZEMDialog* entry = ZEMDialogDriver::Find(Main(), (std::string("MenuBar/Part/") + item).c_str());
    ASSERT_NE(entry, nullptr) << ZEMDialogDump(Main());
    ASSERT_EQ(ZEMDialogDriver::ChooseMenuItem(entry), S_OK);
    Turn();
  }
  // In the frame's menu bar (its access tree, from which the main window
  // builds its widgets).
  static bool Shows(const char* menu) {
    ZEMCmdContainer* bar = l_ZEMApplicationFrame::GetFrameMenu();
    for (ZEMCmdAccess* child = bar ? bar->GetChild() : nullptr; child; child = child->GetNext())
      if (child->GetName() == menu) return true;
    return false;
  }
  static std::string Bar() {
    std::string names;
    ZEMCmdContainer* bar = l_ZEMApplicationFrame::GetFrameMenu();
    for (ZEMCmdAccess* child = bar ? bar->GetChild() : nullptr; child; child = child->GetNext())
      names += child->GetName().str() + " ";
    return names;
  }
};

TEST_F(UIActivationEndToEndTest, EditingAnObjectSwitchesToItsWorkshopAndDefaultCommand) {
  static char wing[] = "Wing";
  static char rib[] = "Rib";
  auto* menu = new ZEMCmdContainer(ZEMString("MenuBar"), ZEMCmdAccess::Declared);
  auto* part = new ZEMCmdContainer(ZEMString("Part"), ZEMCmdAccess::Declared);
  for (const auto& [id, argument] : std::vector<std::pair<const char*, char*>>{{"EditWing", wing}, {"EditRib", rib}}) {
    auto* header = new ZEMCommandHeader(ZEMString(id), ZEMString("ZEMUIActTestObjects"),
                                        ZEMString("ZEMUIActTstEditCommand"), argument, 1);
    header->SetTitle(ZEMUnicodeString::FromUTF8(id));
    ASSERT_EQ(part->AddChild(new ZEMCmdStarter(ZEMString(id), ZEMCmdAccess::Declared)), S_OK);
  }
  ASSERT_EQ(menu->AddChild(part), S_OK);
  ASSERT_EQ(Letter()->SetMenu(menu), S_OK);
  ZEMFrmEditor* editor = NewDocumentEditor("Plane");
  auto* window = new ZEMFrmWindow(ZEMString("/docs/plane.model"), editor);
  Layout()->SetCurrentWindow(window);
  ASSERT_EQ(ZEMFrmEditor::GetCurrentEditor(), editor);
  EXPECT_EQ(Envelope()->GetCurrentWorkshop(), "");

  Choose("EditWing");
  EXPECT_EQ(NameOf(editor->GetUIActiveObject()).rfind("doc/", 0), 0u);
  EXPECT_EQ(editor->GetUIActiveObject().GetSize(), 2);
  EXPECT_EQ(Envelope()->GetCurrentWorkshop(), "TstActWing");
  EXPECT_TRUE(Shows("WingTools")) << Bar();
  EXPECT_NE(ZEMDialogDriver::Find(Main(), "MenuBar/WingTools"), nullptr) << ZEMDialogDump(Main());
  ASSERT_NE(editor->GetDefaultCommand(), nullptr);
  EXPECT_EQ(*editor->GetDefaultCommand(), "WingSketch");

  Choose("EditRib");
  EXPECT_EQ(Envelope()->GetCurrentWorkshop(), "TstActRib");
  EXPECT_TRUE(Shows("RibTools")) << Bar();
  EXPECT_FALSE(Shows("WingTools")) << Bar();
  EXPECT_NE(ZEMDialogDriver::Find(Main(), "MenuBar/RibTools"), nullptr) << ZEMDialogDump(Main());
  EXPECT_EQ(ZEMDialogDriver::Find(Main(), "MenuBar/WingTools"), nullptr) << ZEMDialogDump(Main());
  EXPECT_EQ(*editor->GetDefaultCommand(), "RibPocket");
  EXPECT_EQ(editor->GetActivePath().GetSize(), 2);
}

}  // namespace
