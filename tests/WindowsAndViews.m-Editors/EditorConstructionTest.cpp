// An editor built on a document: names, selector, contextual menu, sets,
// OLE face, header lists, windows and compass.
#include <array>
#include <string>
#include <vector>

#include "EditorTestSupport.h"
#include "ZEMActiveObject.h"
#include "ZEMCSO.h"
#include "ZEMCmdContainer.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMDlgDecorator.h"
#include "ZEMEditingContext.h"
#include "ZEMFrmCompassCommand.h"
#include "ZEMFrmWindow.h"
#include "ZEMHSO.h"
#include "ZEMInPlace3DSite.h"
#include "ZEMISO.h"
#include "ZEMOleDocument.h"
#include "ZEMPSO.h"
#include "ZEMRecord.h"
#include "ZEMSDO.h"

namespace {

using EditorConstructionTest = EditorTest;

// The prefix check is not fatal, so the digits are parsed even after a mismatch. "ZEMFrmEditor12"
// with the prefix "ZEMFrmEditor" gives 12; text with no number there makes std::stoi throw, which
// fails the test too.
int NumberAfter(const ZEMString& name, const char* prefix) {
  const std::string text = name.str();
  EXPECT_EQ(text.rfind(prefix, 0), 0u) << text;
  return std::stoi(text.substr(std::string(prefix).size()));
}

TEST_F(EditorConstructionTest, EditorsAndTheirSelectorsAreNumberedInOrderOfCreation) {
  ZEMFrmEditor* first = NewEditor();
  ZEMFrmEditor* second = NewEditor();
  const int n = NumberAfter(first->GetName(), "ZEMFrmEditor");
  // The starting number is read from the first editor instead of being assumed, because other
  // tests in the same process may have created editors before. Only the step of one is fixed:
  // after ZEMFrmEditor4 comes ZEMFrmEditor5.
  EXPECT_EQ(second->GetName(), ZEMString(("ZEMFrmEditor" + std::to_string(n + 1)).c_str()));
  for (ZEMFrmEditor* editor : {first, second}) {
    ZEMCommandSelector* selector = editor->GetCommandSelector();
    ASSERT_NE(selector, nullptr);
    // The two numbers are tied by an offset of one, not equal: ZEMFrmEditor4 goes with
    // CommandSelector5. Since this holds for both editors, the selectors are numbered in creation
    // order as well.
    EXPECT_EQ(NumberAfter(selector->GetName(), "CommandSelector"), NumberAfter(editor->GetName(), "ZEMFrmEditor") + 1);
    EXPECT_EQ(selector->GetFather(), Global());
    EXPECT_EQ(editor->GetFather(), selector) << "the editor lives under its selector";
    EXPECT_EQ(DocumentOf(editor)->GetEditorCount(), 1);
    ASSERT_NE(editor->GetDecorator(), nullptr);
    EXPECT_EQ(editor->GetDecorator()->GetName().str(), editor->GetName().str() + "Decorator");
    ASSERT_NE(editor->GetOleDocument(), nullptr);
    EXPECT_STREQ(editor->GetOleDocument()->GetType(), "TstDocument");
    EXPECT_EQ(editor->GetOleDocument()->GetEditor(), editor);
  }
}

// Walks the sibling chain from the menu's first child, so the names come back in display order and
// entries below the first level are not visited. A null menu gives an empty list. The persistences
// are appended in the same order and not cleared first, so the caller passes an empty vector.
std::vector<std::string> MenuNames(ZEMCmdContainer* menu, std::vector<int>* persistences) {
  std::vector<std::string> names;
  for (ZEMCmdAccess* node = menu ? menu->GetChild() : nullptr; node; node = node->GetNext()) {
    names.push_back(node->GetName().str());
    persistences->push_back(node->GetPersistence());
  }
  return names;
}

// The longer menu needs three things at once: a main record, replay switched on and the level at
// 0. The four cases drop these conditions one after the other, and the last one shows that level 1
// brings the plain menu back.
TEST_F(EditorConstructionTest, ContextualMenuHasTheReplayEntriesOnlyInAReplayAtLevelZero) {
  const std::vector<std::string> plain = {"Cut",           "Copy",          "Paste",      "PasteSpecial",
                                          "Separator1",    "Delete",        "EditTranslation", "Separator2",
                                          "SelectionLoad", "SelectionSave", "Separator4", "FrmActivate"};
  // Holds the 12 plain names in the same order plus three more: OpenProperty after
  // EditTranslation, and SwapHideShow with Separator3 before FrmActivate. Comparing whole vectors
  // checks the positions as well as the presence of the entries.
  const std::vector<std::string> replay = {
      "Cut",           "Copy",          "Paste",      "PasteSpecial", "Separator1", "Delete",     "EditTranslation",
      "OpenProperty",  "Separator2",    "SelectionLoad", "SelectionSave", "Separator4", "SwapHideShow", "Separator3",
      "FrmActivate"};
  struct Case {
    bool record;
    int replayOn;
    int level;
    const std::vector<std::string>* expected;
  } cases[] = {
      {false, 0, 0, &plain}, {true, 0, 0, &plain}, {true, 1, 0, &replay}, {true, 1, 1, &plain},
  };
  for (const Case& c : cases) {
    ZEMRecord record;
    record.SetReplay(c.replayOn);
    record.SetSoftwareRecordLevel("IADRecordLevel", c.level);
    // In the first case the record is prepared but never installed, so the editor is built with no
    // main record at all.
    if (c.record) ZEMRecord::SetMain(&record);
    ZEMFrmEditor* editor = NewEditor();
    // The record is a local of this loop turn, so the global pointer to it must be cleared before
    // the turn ends. Doing it before the menu is read also shows that the entries were chosen
    // while the editor was being built.
    ZEMRecord::SetMain(nullptr);
    ZEMCmdContainer* menu = editor->GetContextualMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetName(), "EditorMenu");
    std::vector<int> persistences;
    EXPECT_EQ(MenuNames(menu, &persistences), *c.expected) << c.record << c.replayOn << c.level;
    for (int p : persistences) EXPECT_EQ(p, ZEMCmdAccess::Dynamic);
  }
}

TEST_F(EditorConstructionTest, AnEditorMakesItsOwnSetsAndUndoEngine) {
  ZEMFrmEditor* editor = NewEditor();
  ASSERT_NE(editor->GetCSO(), nullptr);
  // The sets are wired to each other and not just present: the current set must point at the very
  // highlight set and undo engine that the editor hands out, otherwise changes would reach objects
  // the editor does not use.
  EXPECT_EQ(editor->GetCSO()->GetHSO(), editor->GetHSO());
  ASSERT_NE(editor->GetNoEngine(), nullptr);
  EXPECT_EQ(editor->GetCSO()->GetNoEngine(), editor->GetNoEngine());
  EXPECT_EQ(editor->GetNoEngine()->GetEditor(), editor);
  ASSERT_NE(editor->GetPSO(), nullptr);
  ASSERT_NE(editor->GetSDO(), nullptr);
  // The order of this array is part of the test: the index is compared with GetDisplayType, so the
  // interactive set must answer 0, the furtive one 1 and the background one 2.
  const ZEMISO* sets[] = {editor->GetISO(), editor->GetFurtiveISO(), editor->GetBackgrdISO()};
  for (int type = 0; type < 3; ++type) {
    ASSERT_NE(sets[type], nullptr);
    EXPECT_EQ(sets[type]->GetDisplayType(), type);
    EXPECT_EQ(sets[type]->GetEditor(), editor);
  }
  ASSERT_NE(editor->InternalGetActiveObject(), nullptr);
  EXPECT_EQ(editor->InternalGetActiveObject()->GetEditor(), editor);
  EXPECT_EQ(editor->GetEditingContext()->GetEditor(), editor);
  EXPECT_EQ(editor->GetHeaderFromList(ZEMString("Anything"), 0), nullptr) << "an editor's context has no list";
}

// A child takes over its parent's set objects by pointer, while its selector hangs under the
// parent's selector and not under the global one. A change made through either editor's sets is
// therefore seen by both.
TEST_F(EditorConstructionTest, AChildEditorSharesItsParentsSetsAndSelectorTree) {
  ZEMFrmEditor* parent = NewEditor();
  ZEMFrmEditor* child = NewEditor(parent);
  EXPECT_EQ(child->GetParent(), parent);
  EXPECT_EQ(child->GetCSO(), parent->GetCSO());
  EXPECT_EQ(child->GetHSO(), parent->GetHSO());
  EXPECT_EQ(child->GetPSO(), parent->GetPSO());
  EXPECT_EQ(child->GetISO(), parent->GetISO());
  EXPECT_EQ(child->GetFurtiveISO(), parent->GetFurtiveISO());
  EXPECT_EQ(child->GetBackgrdISO(), parent->GetBackgrdISO());
  EXPECT_EQ(child->GetSDO(), parent->GetSDO());
  EXPECT_EQ(child->GetCommandSelector()->GetFather(), parent->GetCommandSelector());
  EXPECT_NE(child->GetNoEngine(), parent->GetNoEngine()) << "each editor has its own undo engine";
  // The sets outlive the child's end.
  ZEMWeakRef<ZEMCSO> shared(parent->GetCSO());
  child->Close();
  Idle();
  // The weak reference does not keep the set alive, so it can only still answer because the parent
  // holds the set after the child has gone.
  EXPECT_TRUE(shared.Get());
  EXPECT_EQ(parent->GetCSO(), shared.Get());
}

TEST_F(EditorConstructionTest, AnEditorMadeByAnOleDocumentMakesNoOleDocumentOfItsOwn) {
  // The flag is static and set before construction, because the constructor is what reads it. It
  // serves one editor only; if it stayed set, the second editor would have no OLE document either.
  ZEMFrmEditor::SetInitByOleDocument(1);
  ZEMFrmEditor* byOle = NewEditor();
  EXPECT_EQ(byOle->GetOleDocument(), nullptr);
  ZEMFrmEditor* next = NewEditor();
  EXPECT_NE(next->GetOleDocument(), nullptr) << "the flag is cleared by the editor it was set for";
}

TEST_F(EditorConstructionTest, SetsReplaceTheStoredOneAndTheOldInteractiveSetIsCleaned) {
  ZEMFrmEditor* editor = NewEditor();
  ZEMWeakRef<ZEMISO> old(editor->GetISO());
  auto dummy = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMBaseUnknown());
  old->AddElement(dummy.get());
  // This second strong reference keeps the replaced set alive, so that its content can still be
  // examined after the editor has dropped it. Without it the check for the removed element would
  // have no object to ask.
  ZEMHandle<ZEMISO> keep(old.Get());
  auto fresh = ZEMHandle<ZEMISO>::Take(new ZEMISO(editor, 0));
  editor->SetISO(fresh.get());
  EXPECT_EQ(editor->GetISO(), fresh.get());
  EXPECT_EQ(keep->IsMember(dummy.get()), 0) << "cleaned before it was let go";
  // Take adopts the reference that came with new, which counts as one, and the editor adds its
  // own, which makes two. A count of one would mean that the editor stored a bare pointer.
  EXPECT_EQ(fresh->GetRefCount(), 2u) << "ours and the editor's";
  keep.Reset();
  EXPECT_FALSE(old.Get()) << "the editor released the old set";
  // The preselected set follows the new one.
  auto pso = ZEMHandle<ZEMPSO>::Take(new ZEMPSO());
  ZEMWeakRef<ZEMPSO> oldPso(editor->GetPSO());
  editor->SetPSO(pso.get());
  // Nothing else holds the old preselected set, so its weak reference is empty as soon as the
  // editor lets go. The interactive set above lasted longer only because of the extra handle.
  EXPECT_FALSE(oldPso.Get());
  EXPECT_EQ(editor->GetPSO(), pso.get());
}

// The name is the key: setting a list under a known name replaces the entry, and setting null
// makes the lookup answer null without touching other names. The test deletes none of the lists,
// since they belong to the editor once they are registered.
TEST_F(EditorConstructionTest, HeaderListsAreRegisteredReplacedAndRemovedByWorkshopName) {
  ZEMFrmEditor* editor = NewEditor();
  const ZEMString part("Part");
  editor->SetHeaderList(part, nullptr);
  EXPECT_EQ(editor->GetHeaderList(part), nullptr) << "registered with a null list";
  auto* first = new ZEMCommandHeaderList(1);
  editor->SetHeaderList(part, first);
  EXPECT_EQ(editor->GetHeaderList(part), first);
  auto* second = new ZEMCommandHeaderList(1);
  editor->SetHeaderList(part, second);
  EXPECT_EQ(editor->GetHeaderList(part), second);
  auto* drawing = new ZEMCommandHeaderList(1);
  editor->SetHeaderList(ZEMString("Drawing"), drawing);
  editor->SetHeaderList(part, nullptr);
  EXPECT_EQ(editor->GetHeaderList(part), nullptr);
  EXPECT_EQ(editor->GetHeaderList(ZEMString("Drawing")), drawing) << "the other name keeps its list";
  // The editor destroys what it still holds (the sanitizer sees leaks).
}

// RemoveWindow answers 1 only for the last window, and in that case the count stays at 1 while
// FileClose is started. With two windows it answers 0 and counts down to 1; with none it answers 0
// and starts nothing.
TEST_F(EditorConstructionTest, RemovingWindowsCountsDownAndTheLastOneStartsFileClose) {
  Declare("FileClose", "ZEMEdtTstOneShot");
  struct Case {
    int windows;
    int answer;
    int countAfter;
    int fileCloses;
  } cases[] = {{2, 0, 1, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    // The creation counters are shared by the cases, so they are reset here; otherwise the
    // FileClose of the second case would still be counted in the third.
    ZEMEdtTestReset();
    ZEMFrmEditor* editor = NewEditor();
    // A null window is enough here, because only the count and the lock on the OLE document are
    // looked at.
    for (int i = 0; i < c.windows; ++i) editor->AddWindow(nullptr);
    // One external lock, whatever the number of windows.
    EXPECT_EQ(editor->GetOleDocument()->GetWindowLockCount(), c.windows > 0 ? 1 : 0);
    EXPECT_EQ(editor->RemoveWindow(nullptr), c.answer) << c.windows;
    EXPECT_EQ(editor->GetWindowCount(), c.countAfter) << c.windows;
    // The event loop runs before the creations are counted, so a command whose start is deferred
    // to a later turn is not missed.
    Idle();
    EXPECT_EQ(ZEMEdtTestCreated("ZEMEdtTstOneShot"), c.fileCloses) << c.windows;
    editor->Close();
    Idle();
  }
}

// Even though both windows of the editor go, the last-window rule of RemoveWindow must not fire: a
// FileClose started from inside a close would ask for the same close again.
TEST_F(EditorConstructionTest, ClosingLetsTheEditorsWindowsGoWithoutFileClose) {
  Declare("FileClose", "ZEMEdtTstOneShot");
  ZEMFrmEditor* editor = NewEditor();
  ZEMFrmEditor* other = NewEditor();
  // The test holds the windows by weak references only, so an empty reference after the close
  // proves that the window was really destroyed and not just hidden.
  ZEMWeakRef<ZEMFrmWindow> first(new ZEMFrmWindow(ZEMString("a.model"), editor));
  ZEMWeakRef<ZEMFrmWindow> second(new ZEMFrmWindow(ZEMString("a.model"), editor));
  ZEMWeakRef<ZEMFrmWindow> kept(new ZEMFrmWindow(ZEMString("b.model"), other));
  EXPECT_EQ(editor->GetWindowCount(), 2);
  editor->Close();
  Idle();
  EXPECT_FALSE(first.Get());
  EXPECT_FALSE(second.Get());
  EXPECT_TRUE(kept.Get()) << "another editor's window stays";
  EXPECT_EQ(ZEMEdtTestCreated("ZEMEdtTstOneShot"), 0) << "no FileClose while closing";
  EXPECT_EQ(other->GetWindowCount(), 1);
}

TEST_F(EditorConstructionTest, TheEditorNamesAndActivatesItsOwnWindows) {
  ZEMFrmEditor* editor = NewEditor();
  ZEMFrmEditor* other = NewEditor();
  auto* first = new ZEMFrmWindow(ZEMString("a.model"), editor);
  auto* second = new ZEMFrmWindow(ZEMString("a.model"), editor);
  auto* foreign = new ZEMFrmWindow(ZEMString("b.model"), other);
  editor->SetWindowName(ZEMUnicodeString(u"c.model"));
  EXPECT_EQ(first->GetBaseName(), ZEMUnicodeString(u"c.model"));
  EXPECT_EQ(second->GetBaseName(), ZEMUnicodeString(u"c.model"));
  EXPECT_EQ(foreign->GetBaseName(), ZEMUnicodeString(u"b.model"));
  Layout()->SetCurrentWindow(second);
  // Another editor's window is made current last, so the editor has to remember which of its own
  // windows was active. Falling back on the first window in its list would give the wrong answer
  // here.
  Layout()->SetCurrentWindow(foreign);
  editor->ActivateByWindow();
  EXPECT_EQ(Layout()->GetCurrentWindow(), second) << "its window activated last";
  // Show does nothing for an editor that has windows.
  editor->Show();
  EXPECT_EQ(editor->GetWindowCount(), 2);
}

// The cases share one editor and build on each other, so their order matters. The second row
// stores the compass through index 1 and reads it through index 0; the third then finds the place
// taken and leaves the first compass there.
TEST_F(EditorConstructionTest, OneCompassForIndexesZeroAndOneDestroyedWithTheClose) {
  ZEMFrmEditor* editor = NewEditor();
  EXPECT_EQ(editor->GetCompass(0), nullptr) << "no compass command yet";
  auto* compass = new ZEMCommand(ZEMString("Compass"));
  ZEMWeakRef<ZEMCommand> compassRef(compass);
  auto* other = new ZEMCommand(ZEMString("Other"));
  struct Case {
    ZEMBaseUnknown* set;
    int setIndex;
    int getIndex;
    ZEMBaseUnknown* expected;
  } cases[] = {
      {compass, 2, 0, nullptr},  // index 2 stores nothing
      {compass, 1, 0, compass},  // indexes 0 and 1 share it
      {other, 0, 1, compass},    // not replaced while held
      {nullptr, 0, 2, nullptr},  // index 2 answers null
  };
  for (const Case& c : cases) {
    // A null entry in the table means that SetCompass is not called at all, so the last row only
    // reads.
    if (c.set) editor->SetCompass(c.set, c.setIndex);
    EXPECT_EQ(editor->GetCompass(c.getIndex), c.expected) << c.setIndex << " " << c.getIndex;
  }
  ZEMWeakRef<ZEMFrmCompassCommand> command(editor->GetCompassCommand());
  ASSERT_TRUE(command.Get());
  EXPECT_EQ(command->GetName(), "CompassCommand");
  EXPECT_EQ(command->GetFather(), editor);
  editor->Close();
  Idle();
  EXPECT_FALSE(compassRef.Get()) << "the compass was ended";
  EXPECT_FALSE(command.Get());
  // The editor refused this command and so never became responsible for it; the test has to end it
  // itself. The compass that was accepted has already ended with the editor.
  ZEMCommandDeletion(other);
}

// Only GetModelMatrix succeeds, with an identity rotation and the translation (10, 20, 30). The
// other methods fail, so a matrix with that translation can have come from this one call only.
class TstSite : public ZEMInPlace3DSite {
public:
  HRESULT GetModelMatrix(ZEMMathTransformation* matrix) override {
    *matrix = ZEMMathTransformation({1, 0, 0, 0, 1, 0, 0, 0, 1}, {10, 20, 30});
    return S_OK;
  }
  HRESULT GetLocalTransfo(ZEMMathTransformation*, ZEMBaseUnknown*) override { return E_FAIL; }
  HRESULT ComputeModelMatrix(ZEMInPlace3DSite*) override { return E_FAIL; }
  HRESULT CanDrawBoundingBox(ZEMBaseUnknown*) override { return E_FAIL; }
};

TEST_F(EditorConstructionTest, LocalAxisSystemsAreAnnouncedAndTheModelMatrixComesFromTheSite) {
  ZEMFrmEditor* editor = NewEditor();
  EventLog log;
  log.Listen(Layout(), ZEMFrmEditor::CURRENTLOCALAXISSYSTEM_CHANGED());
  log.Listen(Layout(), ZEMFrmEditor::CURRENTLOCALAXISSYSTEM2D_CHANGED());
  // A quarter turn about the third axis with its origin at (1, 2, 3): the first axis becomes (0,
  // 1, 0) and the second (-1, 0, 0). It differs from the identity in both parts, so a value that
  // was not stored would show.
  const ZEMMathAxis moved({1, 2, 3}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
  const ZEMUnicodeString name(u"Axis.1");
  editor->SetCurrentLocalAxisSystem(moved, &name, 4);
  // The same axis system is set again with a null name: the attribute still goes from 4 to 5, and
  // a second event is sent although the axis has not changed.
  editor->SetCurrentLocalAxisSystem(moved, nullptr, 5);
  ZEMUnicodeString gotName;
  int attribute = 0;
  editor->GetCurrentLocalAxisSystemInfo(gotName, attribute);
  EXPECT_EQ(gotName, name) << "a null name keeps the stored one";
  EXPECT_EQ(attribute, 5);
  EXPECT_EQ(editor->GetCurrentLocalAxisSystem(), moved);
  const ZEMMathAxis2D plane({5, 5}, {0, 1}, {-1, 0});
  editor->SetCurrentLocalAxisSystem2D(plane);
  EXPECT_EQ(editor->GetCurrentLocalAxisSystem2D(), plane);
  // The sender arrives as a void pointer to the event subscriber part of the editor. That address
  // may differ from the editor's own under multiple inheritance, so the cast comes first.
  void* asEditor = static_cast<ZEMEventSubscriber*>(editor);
  EXPECT_EQ(log.events, (std::vector<std::string>{ZEMFrmEditor::CURRENTLOCALAXISSYSTEM_CHANGED(),
                                                  ZEMFrmEditor::CURRENTLOCALAXISSYSTEM_CHANGED(),
                                                  ZEMFrmEditor::CURRENTLOCALAXISSYSTEM2D_CHANGED()}));
  EXPECT_EQ(log.senders, (std::vector<void*>{asEditor, asEditor, asEditor}));

  EXPECT_TRUE(editor->GetModelMatrix().IsIdentity());
  // A null site is accepted and leaves the matrix as it was, here still the identity.
  editor->SetModelMatrix(nullptr);
  EXPECT_TRUE(editor->GetModelMatrix().IsIdentity());
  auto site = ZEMHandle<TstSite>::Take(new TstSite());
  editor->SetModelMatrix(site.get());
  EXPECT_EQ(editor->GetModelMatrix().GetTranslation(), (std::array<double, 3>{10, 20, 30}));
}

}  // namespace
