// The edit entry of menus: what it offers for each selection, its titles,
// the sub-menus it merges over several objects, and its representations.
#include "ActivateEntryTestSupport.h"
#include "ZEMCSO.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMDlgPushItem.h"
#include "ZEMDlgSubMenu.h"
#include "ZEMFrmActivateHeader.h"
#include "ZEMFrmActivateRep.h"
#include "ZEMFrmCtxMenu.h"
#include "ZEMGetMaxSelectionMove.h"
#include "ZEMWorkbenchChanged.h"
#include "l_ZEMApplicationFrame.h"

namespace {

const char* const kTitles =
    "ZEMFrmActivateHeader.Edit.Title = \"Edit\";\n"
    "ZEMFrmActivateHeader.Definition.Title = \"Definition...\";\n"
    "ZEMFrmActivateHeader.MultiSel.Title = \"Several\";\n"
    "ZEMFrmActivateHeader.SubMenu.Title = \"/p1 object\";\n";

// A sub-menu interface of its own (what a workbench's identifier asks).
class TstCustomMenu : public ZEMIContextualSubMenu {
public:
  // Takes over the caller's reference to chain: nothing is added here and the destructor releases
  // it, so a starter just made with new is passed in and not released by the caller.
  explicit TstCustomMenu(ZEMCmdAccess* chain) : chain(chain) {}
  ~TstCustomMenu() override { chain->Release(); }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIContextualSubMenu>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  ZEMCmdAccess* GetContextualSubMenu() override { return chain; }
  ZEMCmdAccess* chain;
};
// The identifier the test workbench puts in place of IID_ZEMIContextualSubMenu. What comes back
// for it is still used as a ZEMIContextualSubMenu, so an object answering it must hand out that
// interface.
const IID kCustomMenu = {0x6f1e2d3c, 0x4b5a, 0x4968, {0x87, 0x76, 0x65, 0x54, 0x43, 0x32, 0x21, 0x10}};

class TstCustomObject : public TstObject {
public:
  using TstObject::TstObject;
  // The answer for kCustomMenu comes from the separate object in custom, which is asked for the
  // standard interface. With custom null the request goes on to TstObject like the others, which
  // is how a test switches the object back to its own sub-menu.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (iid == kCustomMenu && custom) return custom->QueryInterface(IID_ZEMIContextualSubMenu, out);
    return TstObject::QueryInterface(iid, out);
  }
  ZEMHandle<TstCustomMenu> custom;
};

class ActivateHeaderTest : public UIActivationTest {
protected:
  // Writes the catalogue before making the header, so the titles are in place whenever the header
  // reads them. The editor is made current first for the same reason: the header then finds it and
  // its selection.
  ActivateHeaderTest() {
    WriteMsgCatalog("ZEMFrmActivateHeader", kTitles);
    editor = NewDocumentEditor("Plane");
    MakeCurrent(editor);
    doc = editor->GetDocument();
    other = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
    header = new ZEMFrmActivateHeader(ZEMString("TstActivate"));
  }
  // The maximum is set through a free function and outlives the test, so 100 is put back after the
  // tests that set 20 or 600.
  ~ActivateHeaderTest() override { ZEMSetMaxSelectionMove(100); }

  // _objects keeps the reference taken here until the fixture is destroyed, so the raw pointer
  // returned stays valid for the whole test, whatever the selection does.
  TstObject* Object(const char* name, const char* className, TstObject::Kind kind) {
    _objects.push_back(ZEMHandle<TstObject>::Take(new TstObject(name, className, std::move(kind), &log)));
    return _objects.back().get();
  }
  // The name serves as alias too, which makes the expected title easy to derive: "a1" gives "a1
  // object". Entries are written with a prefix, "S:" for a starter and "C:" for a container, while
  // "-" is a separator.
  TstObject* MenuObject(const char* name, const char* className, const std::vector<std::string>& entries) {
    TstObject* object = Object(name, className, TstObject::Kind().SubMenu().Alias(name));
    object->SetSubMenu(entries);
    return object;
  }
  // Replaces the whole selection and then announces it with a single DispatchChange, so the header
  // judges the final content. A path made inside the call's argument list lives until the end of
  // that statement, hence past the dispatch.
  void Select(std::initializer_list<ZEMBaseUnknown*> elements) {
    ZEMCSO* cso = editor->GetCSO();
    cso->Empty(0);
    for (ZEMBaseUnknown* element : elements) cso->AddElement(element, 0);
    cso->DispatchChange();
  }
  void SelectPaths(const std::vector<Path>& paths) {
    ZEMCSO* cso = editor->GetCSO();
    cso->Empty(0);
    for (const Path& path : paths) cso->AddElement(path.get(), 0);
    cso->DispatchChange();
  }
  std::string Title() {
    ZEMUnicodeString title;
    return header->GetHeaderTitle(title).ToUTF8();
  }
  std::string SubMenu() { return ChainText(header->GetSubMenuAccess()); }

  ZEMFrmEditor* editor = nullptr;
  ZEMDocument* doc = nullptr;
  // A document other than the editor's own. An object linking or referring to it is offered for
  // opening in a new window, whereas one linking to doc is not.
  ZEMHandle<ZEMDocument> other;
  ZEMFrmActivateHeader* header = nullptr;

private:
  std::vector<ZEMHandle<TstObject>> _objects;
};

// The cases run one after the other on the same header, so their order is part of the test: a
// value kept from the case before would show up in the next one.
TEST_F(ActivateHeaderTest, TheEntryFollowsWhatIsSelected) {
  TstObject* plain = Object("plain", "TstPlain", TstObject::Kind());
  TstObject* spar = Object("spar", "TstSpar", TstObject::Kind().Activable().Alias("Spar.1"));
  TstObject* rib = Object("rib", "TstRib", TstObject::Kind().Edit());
  TstObject* menu = MenuObject("Menu.1", "TstMenu", {"S:Hide"});
  TstObject* linked = Object("linked", "TstLinked", TstObject::Kind().Link(other.get()));
  TstObject* reference = Object("reference", "TstRef", TstObject::Kind().Reference(other.get()));
  TstObject* own = Object("own", "TstOwn", TstObject::Kind().Link(doc));
  TstObject* edited = Object("edited", "TstEdited", TstObject::Kind().Activable().Alias("Edited.1"));
  // edited is the UI-active object.
  ASSERT_EQ(editor->SetActivePath(MakePath({doc, edited}).get(), 1), S_OK);

  struct Case {
    const char* name;
    std::vector<ZEMBaseUnknown*> selected;  // one path of these, or the element alone
    // True puts the selected objects one below the other in a single path. False adds the first
    // one to the selection as it is, without a path around it.
    bool asPath;
    int available;
    unsigned char action;
    const char* actionName;
    unsigned char open;
    const char* title;
  };
  // The two cases with "edited" show the rule for the UI-active object: reached as {doc, edited}
  // it offers nothing, but reached through "linked" it can still be opened in a new window, with
  // action 0 and its own title. An object without alias is named by its class in angle brackets,
  // as in "<TstRib> object".
  const Case cases[] = {
      {"a path without editable object", {doc, plain}, true, 0, 0, "<undefined>", 0, "Several"},
      {"an element that is no path", {spar}, false, 1, 1, "Edit", 0, "Several"},
      {"a UI-activable object", {doc, plain, spar}, true, 1, 1, "Edit", 0, "Spar.1 object"},
      // No action item is left over from the object selected before.
      {"through a linkable object", {doc, linked}, true, 1, 0, "<undefined>", 1, "Several"},
      {"an object edited by command", {doc, rib}, true, 1, 1, "Definition...", 0, "<TstRib> object"},
      {"an object with only a sub-menu and a name", {doc, menu}, true, 1, 0, "<no_action>", 0, "Menu.1 object"},
      {"the UI-active object", {doc, edited}, true, 0, 0, "<undefined>", 0, "Several"},
      {"the UI-active object in another document", {doc, linked, edited}, true, 1, 0, "Edit", 1, "Edited.1 object"},
      {"through a reference", {doc, reference}, true, 1, 0, "<undefined>", 1, "Several"},
      {"an object of the editor's own document", {doc, own}, true, 0, 0, "<undefined>", 0, "Several"},
  };
  for (const Case& c : cases) {
    if (c.asPath) {
      Path path = MakePath({});
      for (ZEMBaseUnknown* object : c.selected) path->AddChildElement(object);
      // The selection receives the path itself as its one element, not the objects in it.
      Select({path.get()});
    } else {
      Select({c.selected.front()});
    }
    EXPECT_EQ(header->IsAvailable(), c.available) << c.name;
    EXPECT_EQ(header->IsPathActivable(), c.action) << c.name;
    EXPECT_EQ(header->GetActionName().ToUTF8(), c.actionName) << c.name;
    EXPECT_EQ(header->WithOpenInNewWindow(), c.open) << c.name;
    EXPECT_EQ(Title(), c.title) << c.name;
  }
  // Follows a case that had no path either way, so the null path checked below belongs to the
  // empty selection itself.
  Select({});
  EXPECT_EQ(header->IsAvailable(), 0) << "empty";
  EXPECT_EQ(header->GetCurrentPath(), nullptr);
}

TEST_F(ActivateHeaderTest, ThePathToActivateEndsAtTheDeepestObjectOfTheWantedInterface) {
  TstObject* box = Object("box", "TstBox", TstObject::Kind().Activable());
  TstObject* spar = Object("spar", "TstSpar", TstObject::Kind().Activable());
  TstObject* face = Object("face", "TstFace", TstObject::Kind());
  Select({MakePath({doc, box, spar, face}).get()});
  ASSERT_NE(header->GetCurrentPath(), nullptr);
  // Of doc, box, spar and face, the last object that is UI-activable is spar. The path is cut
  // right after it, which leaves three elements with spar at index 2; box is activable too but
  // lies higher.
  EXPECT_EQ(header->GetCurrentPath()->GetSize(), 3);
  EXPECT_EQ((*header->GetCurrentPath())[2], spar);
}

TEST_F(ActivateHeaderTest, TitlesWithoutCatalogue) {
  // The caches must be dropped before the catalogue is overwritten and a second header made, or
  // the texts written by the fixture could still be served.
  ResetPlatformCaches();
  WriteMsgCatalog("ZEMFrmActivateHeader", "// none\n");
  header = new ZEMFrmActivateHeader(ZEMString("TstBare"));
  TstObject* spar = Object("spar", "TstSpar", TstObject::Kind().Activable().Alias("Spar.1"));
  TstObject* rib = Object("rib", "TstRib", TstObject::Kind().Edit());
  Select({MakePath({doc, spar}).get()});
  EXPECT_EQ(Title(), "Spar.1 ???");
  EXPECT_EQ(header->GetActionName().ToUTF8(), "") << "an empty action title";
  Select({MakePath({doc, rib}).get()});
  EXPECT_EQ(Title(), "<TstRib> ???");
}

TEST_F(ActivateHeaderTest, AboveTheSelectionThresholdTheEntryIsOff) {
  ZEMSetMaxSelectionMove(20);
  // The maximum of 20 does not lower the limit: 500 paths are still accepted and 501 are not. The
  // limit is thus the larger of 500 and the maximum, which the second half checks with 600 and 501
  // paths.
  for (int size : {500, 501}) {
    std::vector<Path> paths;
    // The objects share one class and one sub-menu, so merging them cannot be what switches the
    // entry off; the number of paths is the sole difference between the two rounds.
    for (int i = 0; i < size; ++i) paths.push_back(MakePath({doc, MenuObject("m", "TstMany", {"S:Hide"})}));
    SelectPaths(paths);
    EXPECT_EQ(header->IsAvailable(), size == 500 ? 1 : 0) << size;
    // Too large a selection still counts as a multiple one although the entry is off. This differs
    // from a selection with an object lacking a sub-menu, where SubMenusOverSeveralObjects expects
    // 0.
    EXPECT_EQ(header->IsMultiSelection(), 1) << size;
  }
  // A maximum above 500 counts instead.
  ZEMSetMaxSelectionMove(600);
  std::vector<Path> paths;
  for (int i = 0; i < 501; ++i) paths.push_back(MakePath({doc, MenuObject("m", "TstMany", {"S:Hide"})}));
  SelectPaths(paths);
  EXPECT_EQ(header->IsAvailable(), 1);
}

TEST_F(ActivateHeaderTest, TheSubMenuFollowsTheWorkbenchIdentifier) {
  auto* object = new TstCustomObject("w", "TstWb", TstObject::Kind().SubMenu().Alias("W.1"), &log);
  // Takes the reference from new, while the typed pointer stays in use for setting custom, which a
  // TstObject handle could not reach.
  ZEMHandle<TstObject> hold = ZEMHandle<TstObject>::Take(object);
  object->SetSubMenu({"S:Standard"});
  auto* custom = new ZEMCmdStarter(ZEMString("Custom"), ZEMCmdAccess::Dynamic);
  object->custom = ZEMHandle<TstCustomMenu>::Take(new TstCustomMenu(custom));
  Select({MakePath({doc, object}).get()});
  EXPECT_EQ(SubMenu(), "Standard");

  Envelope()->SetCurrentWorkshop(ZEMString("TstWsMenu"));
  ZEMCmdWorkshop* workshop = Letter()->GetWorkshop(ZEMString("TstWsMenu"));
  ASSERT_NE(workshop, nullptr);
  auto* workbench = new ZEMCmdWorkbench(ZEMString("TstWbMenu"), ZEMCmdAccess::Declared);
  const std::vector<const IID*> standard{&IID_ZEMIContextualSubMenu};
  const std::vector<const IID*> replaced{&kCustomMenu};
  // Tells the header to ask for kCustomMenu wherever it would ask for IID_ZEMIContextualSubMenu.
  // The lists hold pointers to identifiers, so the identifiers themselves must be ones that stay
  // alive.
  workbench->SetIIDList(&standard, &replaced);
  workshop->SetWorkbench(workbench);
  // The selection is left untouched between the two sub-menu checks, so "Custom" can come solely
  // from the header looking again when the workbench changes.
  workshop->SetCurrentWorkbench(workbench);
  EXPECT_EQ(header->GetSubMenuIID(), kCustomMenu);
  EXPECT_EQ(SubMenu(), "Custom") << "checked again on the workbench change";

  // An object without the workbench's interface shows its own.
  object->custom = nullptr;
  // Clearing custom sends no event. Emptying the selection and selecting the object again makes
  // the header evaluate it afresh.
  Select({});
  Select({MakePath({doc, object}).get()});
  EXPECT_EQ(SubMenu(), "Standard");
}

class ActivateRepTest : public ActivateHeaderTest {
protected:
  // The starter carries the name "TstActivate", the one the fixture's header was made with, which
  // ties the two together. The starter's own reference is released by the destructor.
  ActivateRepTest() {
    menuBar = new ZEMDlgSubMenu(Main(), ZEMString("TstEditMenu"));
    starter = new ZEMCmdStarter(ZEMString("UIActivation"), ZEMCmdAccess::Dynamic);
    starter->SetCommandOnly(ZEMString("TstActivate"));
  }
  // The representation is destroyed while its starter still exists, so the release has to come
  // second. The first call is also made after tests that destroyed the representation themselves
  // or made none.
  ~ActivateRepTest() override {
    header->DestroyMenuRep(starter);
    starter->Release();
  }
  ZEMDlgSubMenu* EntryMenu() { return dynamic_cast<ZEMDlgSubMenu*>(menuBar->FindChild(ZEMString("_subMenu"))); }
  // Writes the entry as its title, a colon and the names of its child dialogs, which are numbered
  // from 1. "Menu.1 object:" therefore means an entry with no child, and "(none)" that there is no
  // entry at all.
  std::string Entries() {
    ZEMDlgSubMenu* entry = EntryMenu();
    if (!entry) return "(none)";
    std::string text = entry->GetTitle().ToUTF8() + ":";
    for (int i = 1; i <= entry->GetChildCount(); ++i) {
      ZEMDialog* child = entry->GetChildFromChildNumber(i);
      text += " " + child->GetName().str();
    }
    return text;
  }
  ZEMDlgSubMenu* menuBar = nullptr;
  ZEMCmdStarter* starter = nullptr;
};

TEST_F(ActivateRepTest, TheEntryIsRebuiltOnEveryAvailabilityChange) {
  TstObject* spar = Object("spar", "TstSpar", TstObject::Kind().Activable().Alias("Spar.1"));
  TstObject* linked = Object("linked", "TstLinked", TstObject::Kind().Link(other.get()));
  TstObject* menu = MenuObject("Menu.1", "TstMenu", {"S:Hide", "S:Show"});
  // Made while nothing is selected: the header remembers starter and menu but builds no entry. The
  // later selections build it without a second CreateMenuRep.
  header->CreateMenuRep(starter, menuBar);
  EXPECT_EQ(Entries(), "(none)") << "unavailable: nothing shown";
  Select({MakePath({doc, spar}).get()});
  EXPECT_EQ(Entries(), "Spar.1 object: _dialog");
  auto* item = dynamic_cast<ZEMDlgPushItem*>(EntryMenu()->FindChild(ZEMString("_dialog")));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetTitle().ToUTF8(), "Edit");
  // Two things come together here: the path passes through "linked", which puts OpenInNewWnd at
  // the front of the chain, and ends at an object with a sub-menu but no action, so "_dialog"
  // disappears.
  Select({MakePath({doc, linked, menu}).get()});
  auto* rep = dynamic_cast<ZEMFrmActivateRep*>(starter->GetRep());
  ASSERT_NE(rep, nullptr);
  EXPECT_EQ(ChainText(rep->GetAccessChain()), "OpenInNewWnd Hide Show") << "a copy of the object's sub-menu";
  EXPECT_EQ(Entries(), "Menu.1 object:") << "no action item";
  Select({});
  EXPECT_EQ(Entries(), "(none)");
  EXPECT_EQ(header->GetRepCount(), 1) << "the params stay for the next rebuild";
  header->DestroyMenuRep(starter);
  EXPECT_EQ(header->GetRepCount(), 0);
}

TEST_F(ActivateRepTest, AShownContextualMenuIgnoresSelectionChanges) {
  TstObject* spar = Object("spar", "TstSpar", TstObject::Kind().Activable().Alias("Spar.1"));
  TstObject* rib = Object("rib", "TstRib", TstObject::Kind().Edit().Alias("Rib.1"));
  Select({MakePath({doc, spar}).get()});
  header->CreateCtxMenuRep(starter, menuBar);
  EXPECT_EQ(header->IsCtxMenuShown(), 1);
  EXPECT_EQ(ZEMFrmCtxMenu, 0) << "set only while the entries are built";
  // The header would normally switch to Rib.1. While the contextual menu is shown it keeps the
  // entry the menu was opened with.
  Select({MakePath({doc, rib}).get()});
  EXPECT_EQ(Entries(), "Spar.1 object: _dialog");
  header->DestroyCtxMenuRep(starter);
  EXPECT_EQ(header->IsCtxMenuShown(), 0);
  // The change made while the menu was shown is not relied on; the same path is selected again so
  // that the header sees a change after the menu has gone.
  Select({MakePath({doc, rib}).get()});
  EXPECT_EQ(header->GetActionName().ToUTF8(), "Definition...");
}

TEST_F(ActivateRepTest, TheHeaderGoesWithItsRepresentations) {
  TstObject* spar = Object("spar", "TstSpar", TstObject::Kind().Activable().Alias("Spar.1"));
  Select({MakePath({doc, spar}).get()});
  auto* mine = new ZEMFrmActivateHeader(ZEMString("TstGoing"));
  // This header is made after the selection was announced, so it is handed the selection directly;
  // otherwise it would have no entry to represent.
  mine->CheckCSO(editor->GetCSO());
  auto* otherStarter = new ZEMCmdStarter(ZEMString("Going"), ZEMCmdAccess::Dynamic);
  mine->CreateMenuRep(otherStarter, menuBar);
  ASSERT_NE(dynamic_cast<ZEMFrmActivateRep*>(otherStarter->GetRep()), nullptr);
  mine->Release();
  // The representation is looked for after a turn, since the removal need not be finished when
  // Release returns. The starter is released last because it is still asked for its
  // representation.
  Turn();
  EXPECT_EQ(otherStarter->GetRep(), nullptr);
  otherStarter->Release();
}

TEST_F(ActivateRepTest, SubMenusOverSeveralObjects) {
  // Worked through with a and b: Open and Hide are in both, Rename and Measure drop out, and b's
  // separator stays between them, giving "Open - Hide". Adding c, where Hide precedes Open and
  // there is no separator, gives "Hide Open".
  const std::vector<std::string> a{"S:Open", "S:Rename", "-", "S:Hide"};
  const std::vector<std::string> b{"S:Open", "-", "S:Hide", "S:Measure"};
  const std::vector<std::string> c{"S:Hide", "S:Open", "S:Zoom"};
  TstObject* a1 = MenuObject("a1", "TstA", a);
  TstObject* a2 = MenuObject("a2", "TstA", a);
  TstObject* a3 = MenuObject("a3", "TstA", a);
  TstObject* b1 = MenuObject("b1", "TstB", b);
  TstObject* c1 = MenuObject("c1", "TstC", c);
  // The container between two starters common to a is enough to leave the merged sub-menu empty,
  // yet the entry stays available.
  TstObject* boxed = MenuObject("boxed", "TstBoxed", {"S:Open", "C:More", "S:Hide"});
  TstObject* bare = Object("bare", "TstBare", TstObject::Kind().Activable());
  header->CreateMenuRep(starter, menuBar);
  struct Case {
    const char* name;
    std::vector<TstObject*> objects;
    int available;
    const char* subMenu;
    const char* title;
  };
  const Case cases[] = {
      {"one object", {a1}, 1, "Open Rename - Hide", "a1 object"},
      {"two of one class", {a1, a2}, 1, "Open Rename - Hide", "Several"},
      // The last object's order; its separator once a starter is kept.
      {"two of two classes", {a1, b1}, 1, "Open - Hide", "Several"},
      {"three of one class", {a1, a2, a3}, 1, "Open Rename - Hide", "Several"},
      {"three of three classes", {a1, b1, c1}, 1, "Hide Open", "Several"},
      {"a container in a clone", {a1, boxed}, 1, "", "Several"},
      {"an object without sub-menu", {a1, bare}, 0, "", ""},
  };
  for (const Case& k : cases) {
    std::vector<Path> paths;
    for (TstObject* object : k.objects) paths.push_back(MakePath({doc, object}));
    SelectPaths(paths);
    EXPECT_EQ(header->IsAvailable(), k.available) << k.name;
    // The conditional applies to the whole "and": 1 is expected for more than one object in an
    // available entry, otherwise 0.
    EXPECT_EQ(header->IsMultiSelection(), k.objects.size() > 1 && k.available ? 1 : 0) << k.name;
    auto* rep = dynamic_cast<ZEMFrmActivateRep*>(starter->GetRep());
    EXPECT_EQ(rep != nullptr, k.available == 1) << k.name;
    // Without an available entry the starter has no representation, so the empty texts of the last
    // case are not compared with anything.
    if (rep) {
      EXPECT_EQ(ChainText(rep->GetAccessChain()), k.subMenu) << k.name;
      EXPECT_EQ(rep->GetSubMenu()->GetTitle().ToUTF8(), k.title) << k.name;
    }
  }
}

}  // namespace
