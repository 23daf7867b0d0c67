// The shared menu of an embedded document: the main window's pop-ups
// merged with a container's groups, and taken apart without harming them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OleTestSupport.h"
#include "ZEMApplicationDocument.h"
#include "ZEMDialogDump.h"
#include "ZEMDlgBarMenu.h"
#include "ZEMDlgDocument.h"
#include "ZEMDlgPushItem.h"
#include "ZEMDlgSubMenu.h"
#include "ZEMFrmBarMenu.h"
#include "ZEMFrmEditor.h"
#include "ZEMSysWeakRef.h"
#include "ZEMWinMainWindow.h"
#include "ZEMWinMenu.h"

namespace {

// Builds the shared menu of an embedded document against a fake container frame and compares the
// items, the descriptor's widths and the menu counts before and after. The first two tests put a
// small main window of known pop-ups in place of the real one, let BuildOleSharedMenuBar merge it
// with the frame's groups, and check what DestroyOleSharedMenuBar leaves behind. The last test
// keeps the real main window and lets changes of the current editor build and destroy the menu.
std::string TextOf(HMENU menu, int position) {
  OLECHAR text[100] = {};
  GetMenuStringW(menu, static_cast<UINT>(position), text, 100, MF_BYPOSITION);
  return ZEMUnicodeString(text).ToUTF8();
}

std::vector<std::string> Texts(HMENU menu) {
  std::vector<std::string> texts;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) texts.push_back(TextOf(menu, i));
  return texts;
}

// A container's frame with its File, Container and Window groups of one
// pop-up each; it takes its pop-ups back in RemoveMenus.
class TstInPlaceFrame : public TstCom<IOleInPlaceFrame> {
public:
  // Taking a pop-up out of a menu does not destroy it, so the frame still owns the ones it made
  // and destroys them here.
  ~TstInPlaceFrame() override {
    for (HMENU menu : own) DestroyMenu(menu);
  }
  HRESULT GetWindow(HWND* out) override {
    *out = nullptr;
    return S_OK;
  }
  HRESULT ContextSensitiveHelp(BOOL) override { return S_OK; }
  HRESULT InsertMenus(HMENU shared, OLEMENUGROUPWIDTHS* widths) override {
    calls.push_back("InsertMenus");
    const char16_t* names[] = {u"Container File", u"Container Objects", u"Container Window"};
    for (int group = 0; group < 3; ++group) {
      HMENU popup = CreateMenu();
      own.push_back(popup);
      // The three pop-ups go to positions 0, 1 and 2, and their widths to the even groups: group 2
      // sets width[4]. The odd groups are left to the document.
      InsertMenuW(shared, static_cast<UINT>(group), MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(popup),
                  names[group]);
      widths->width[group * 2] = 1;
    }
    return S_OK;
  }
  HRESULT SetMenu(HMENU shared, HOLEMENU descriptor, HWND) override {
    calls.push_back(shared && descriptor ? "SetMenu" : "SetMenu null");
    return S_OK;
  }
  HRESULT RemoveMenus(HMENU shared) override {
    // The count is recorded on entry, so it shows what the document left in the menu. The loop
    // goes from the end because a removal shifts the items after it.
    calls.push_back("RemoveMenus " + std::to_string(GetMenuItemCount(shared)));
    for (int i = GetMenuItemCount(shared) - 1; i >= 0; --i)
      for (HMENU menu : own)
        if (GetSubMenu(shared, i) == menu) RemoveMenu(shared, static_cast<UINT>(i), MF_BYPOSITION);
    return S_OK;
  }
  std::vector<std::string> calls;
  std::vector<HMENU> own;
};

class OleSharedMenuTest : public OleTest {
protected:
  // Cleans up after a test that stopped early as well, so members already released must be null.
  // The real main window is put back before the test's own is deleted, or the thread would point
  // at a deleted one.
  ~OleSharedMenuTest() override {
    AfxGetThread()->SetMainWindow(ZEMApplicationFrame::GetFrame()->GetApplicationDocument());
    if (_object) _object->Release();
    if (_storage) _storage->Release();
    if (_window) ZEMCommandDeletion(_window);
    Idle();
  }
  // A main window whose bar holds pop-ups "P1" ... "Pn", and a push item
  // between the first two.
  void MainWindowWith(int popups) {
    _window = new ZEMDlgDocument(nullptr, ZEMString("TstMain"));
    auto* bar = new ZEMDlgBarMenu(_window, ZEMString("TstBar"));
    for (int i = 1; i <= popups; ++i) {
      auto* menu = new ZEMDlgSubMenu(bar, ZEMString("P" + std::to_string(i)));
      menu->SetTitle(ZEMUnicodeString::FromUTF8("P" + std::to_string(i)));
      new ZEMDlgPushItem(menu, ZEMString("P" + std::to_string(i) + "Item"));
      // The push item sits between P1 and P2, so a pop-up's number differs from its place on the
      // bar: P2 is the third child. Only pop-ups may count in the merge.
      if (i == 1) new ZEMDlgPushItem(bar, ZEMString("BarItem"));
    }
    AfxGetThread()->SetMainWindow(_window);
  }
  ZEMOleDocument* Embedded() {
    _object = Create<IUnknown>("ZEMPart", IID_IUnknown);
    _storage = NewStorage();
    EXPECT_EQ(As<IPersistStorage>(_object, IID_IPersistStorage)->InitNew(_storage), S_OK);
    return Server(_object);
  }
  IUnknown* _object = nullptr;
  IStorage* _storage = nullptr;
  ZEMDlgDocument* _window = nullptr;
};

// One case with its expected result. In widths the even places 0, 2 and 4 belong to the container
// and the odd places 1, 3 and 5 to the document, as OLE lays out a shared menu.
struct MenuRow {
  int popups;
  bool container;
  std::vector<std::string> texts;
  std::vector<LONG> widths;  // the descriptor's six groups
};

TEST_F(OleSharedMenuTest, ThePopupsGoBetweenTheContainersGroupsAndComeBackWhole) {
  // In the last row the widths 1, 1, 1, 2, 1, 1 add up to the seven items: Container File, then
  // P2, Container Objects, then P3 and P4, Container Window, then P6. P1 and P5 are not merged.
  const MenuRow rows[] = {
      {3, false, {}, {0, 0, 0, 0, 0, 0}},
      {3, true, {"Container File", "Container Objects", "Container Window"}, {1, 0, 1, 0, 1, 0}},
      {4, false, {"P4"}, {0, 1, 0, 0, 0, 1}},
      {4, true, {"Container File", "P2", "Container Objects", "Container Window", "P4"}, {1, 1, 1, 0, 1, 1}},
      // Pop-up 2 falls on position 0 and stays out, its width counted.
      {6, false, {"P3", "P4", "P6"}, {0, 1, 0, 2, 0, 1}},
      {6, true, {"Container File", "P2", "Container Objects", "P3", "P4", "Container Window", "P6"}, {1, 1, 1, 2, 1, 1}},
  };
  for (const MenuRow& row : rows) {
    const std::string label = std::to_string(row.popups) + (row.container ? " with container" : " alone");
    MainWindowWith(row.popups);
    const std::string before = ZEMDialogDump(_window);
    ZEMOleDocument* document = Embedded();
    auto* frame = new TstInPlaceFrame();
    if (row.container) document->SetOleIPFrame(frame);
    const int menus = ZEMWinGetMenuCount();
    const int lost = ZEMWinGetPopupsDestroyedWithMenus();

    EXPECT_EQ(document->BuildOleSharedMenuBar(), 1) << label;
    HMENU shared = document->GetSharedMenu();
    ASSERT_NE(shared, nullptr) << label;
    EXPECT_EQ(Texts(shared), row.texts) << label;
    EXPECT_EQ(static_cast<int>(document->GetMenuList().size()), row.popups) << label;
    // The handle is kept aside because the document forgets it on destroy, and the descriptor
    // itself must be gone too.
    HOLEMENU handle = document->GetMenuDescriptor();
    const ZEMWinMenuDescriptor* descriptor = ZEMWinGetMenuDescriptor(handle);
    ASSERT_NE(descriptor, nullptr) << label;
    EXPECT_EQ(descriptor->menu, shared) << label;
    EXPECT_EQ(std::vector<LONG>(descriptor->widths.width, descriptor->widths.width + 6), row.widths) << label;
    // The shared menu shows the main window's own pop-ups.
    for (int i = 0; i < GetMenuItemCount(shared); ++i)
      if (TextOf(shared, i)[0] == 'P') {
        EXPECT_EQ(GetMenuItemCount(GetSubMenu(shared, i)), 1) << label;
      }

    document->DestroyOleSharedMenuBar();
    EXPECT_EQ(document->GetSharedMenu(), nullptr) << label;
    EXPECT_EQ(document->GetMenuDescriptor(), nullptr) << label;
    EXPECT_EQ(ZEMWinGetMenuDescriptor(handle), nullptr) << label;
    // The 3 are the frame's pop-ups, which live until the frame is released.
    EXPECT_EQ(ZEMWinGetMenuCount(), menus + (row.container ? 3 : 0)) << label << ": the shared menu is gone";
    // Destroying a menu also destroys the pop-ups still in it, so they must be detached first;
    // this counter would show one that was not.
    EXPECT_EQ(ZEMWinGetPopupsDestroyedWithMenus(), lost) << label << ": no pop-up went with it";
    EXPECT_EQ(ZEMDialogDump(_window), before) << label;
    if (row.container) {
      EXPECT_EQ(frame->calls, (std::vector<std::string>{"InsertMenus", "SetMenu", "SetMenu null",
                                                         "RemoveMenus " + std::to_string(3)}))
          << label << ": only the container's items are left for it";
    }
    // The document lets go of the frame first, and the object is released before the window its
    // menus came from. Setting the members to null keeps the destructor from releasing them again.
    document->SetOleIPFrame(nullptr);
    frame->Release();
    _object->Release();
    _object = nullptr;
    _storage->Release();
    _storage = nullptr;
    ZEMCommandDeletion(_window);
    _window = nullptr;
    Idle();
  }
}

TEST_F(OleSharedMenuTest, DestroyingWithoutASharedMenuDoesNothingAndASecondBuildReplacesTheFirst) {
  ZEMOleDocument* document = Embedded();
  auto* frame = new TstInPlaceFrame();
  document->SetOleIPFrame(frame);
  const int menus = ZEMWinGetMenuCount();
  const int descriptors = ZEMWinGetMenuDescriptorCount();
  document->DestroyOleSharedMenuBar();
  EXPECT_TRUE(frame->calls.empty());
  EXPECT_EQ(ZEMWinGetMenuCount(), menus);
  EXPECT_EQ(ZEMWinGetMenuDescriptorCount(), descriptors);
  // Without the frame the rest runs as the row of six pop-ups alone, which gives P3, P4 and P6.
  document->SetOleIPFrame(nullptr);
  frame->Release();

  // The first shared menu and its descriptor do not stay behind.
  MainWindowWith(6);
  document->BuildOleSharedMenuBar();
  document->BuildOleSharedMenuBar();
  EXPECT_EQ(ZEMWinGetMenuCount(), menus + 1);
  EXPECT_EQ(ZEMWinGetMenuDescriptorCount(), descriptors + 1);
  EXPECT_EQ(Texts(document->GetSharedMenu()), (std::vector<std::string>{"P3", "P4", "P6"}));
  document->DestroyOleSharedMenuBar();
  EXPECT_EQ(ZEMWinGetMenuCount(), menus);
  EXPECT_EQ(ZEMWinGetMenuDescriptorCount(), descriptors);
}

// In place inside a container, the main window merges the menus of the
// current editor's document, and only of that one.
TEST_F(OleSharedMenuTest, InPlaceTheCurrentEditorsDocumentHasTheSharedMenu) {
  ZEMApplicationDocument* main = ZEMApplicationFrame::GetFrame()->GetApplicationDocument();
  // The bar's pop-ups and what each holds (titles change with the editor).
  auto popups = [main] {
    std::vector<std::pair<std::string, int>> found;
    ZEMDialog* bar = main->GetMenuBar();
    for (int i = 1; bar && i <= bar->GetChildCount(); ++i)
      found.emplace_back(bar->GetChildFromChildNumber(i)->GetName().ConvertToChar(),
                         bar->GetChildFromChildNumber(i)->GetChildCount());
    return found;
  };
  const auto before = popups();
  // Stops here if the bar is missing, since two empty lists would compare equal at the end.
  ASSERT_EQ(before.size(), 8u);
  ZEMOleDocument* first = Embedded();
  IUnknown* second = Create<IUnknown>("ZEMPart", IID_IUnknown);
  IStorage* storage = NewStorage();
  ASSERT_EQ(As<IPersistStorage>(second, IID_IPersistStorage)->InitNew(storage), S_OK);
  // Starting from no current editor makes the next call a real change, whichever editor the
  // creation left current.
  ZEMFrmEditor::SetCurrentEditorFromContext(nullptr);

  ZEMFrmEditor::SetCurrentEditorFromContext(first->GetEditor());
  EXPECT_EQ(first->GetSharedMenu(), nullptr) << "not in place: nothing merged";
  ZEMFrmEditor::SetCurrentEditorFromContext(nullptr);

  ZEMDlgDocument::SetOleInPlaceMode(1);
  ZEMFrmEditor::SetCurrentEditorFromContext(first->GetEditor());
  ASSERT_NE(first->GetSharedMenu(), nullptr);
  EXPECT_FALSE(Texts(first->GetSharedMenu()).empty()) << "the main window's menus";
  // Moving from one editor to the other takes down the first shared menu and builds the second.
  ZEMFrmEditor::SetCurrentEditorFromContext(Server(second)->GetEditor());
  EXPECT_EQ(first->GetSharedMenu(), nullptr);
  EXPECT_NE(Server(second)->GetSharedMenu(), nullptr);
  ZEMFrmEditor::SetCurrentEditorFromContext(nullptr);
  EXPECT_EQ(Server(second)->GetSharedMenu(), nullptr);
  ZEMDlgDocument::SetOleInPlaceMode(0);
  EXPECT_EQ(popups(), before) << "every pop-up of the main window whole";
  second->Release();
  storage->Release();
}

}  // namespace
