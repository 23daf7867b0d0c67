// The interactive sets of an editor: their elements and the model events
// they send, the refusal of graphic representations, the viewers they are
// attached to, the order of the background set, and the bag their
// visualization builds.
#include <dlfcn.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "EditorTestSupport.h"
#include "ZEM2DViewer.h"
#include "ZEM2DViewpoint.h"
#include "ZEM3DBagRep.h"
#include "ZEM3DViewer.h"
#include "ZEM3DViewpoint.h"
#include "ZEM4x4Matrix.h"
#include "ZEMCheck.h"
#include "ZEMCreate.h"
#include "ZEMDelete.h"
#include "ZEMExtIVisu.h"
#include "ZEMI2DGeoVisu.h"
#include "ZEMI3DGeoVisu.h"
#include "ZEMTestShownObject.h"
#include "ZEMIModelEvents.h"
#include "ZEMISO.h"
#include "ZEMISOAdd2DViewer.h"
#include "ZEMISOAdd3DViewer.h"
#include "ZEMISORemove2DViewer.h"
#include "ZEMISORemove3DViewer.h"
#include "ZEMModifyMatrix.h"
#include "ZEMModifyRemoveRep.h"
#include "ZEMNotificationDispatcher.h"
#include "ZEMVisManager.h"
#include "ZEMActiveObject.h"
#include "ZEMActiveObjectVisuController.h"
#include "ZEMFrmWindow.h"
#include "ZEMGraphicWindow.h"
#include "ZEMModify.h"

namespace {

// An object of no visualization.
class TstPlain : public ZEMBaseUnknown {};

// An extension whose implementation is missing.
class TstOrphan : public ZEMBaseUnknown {
public:
  // The set is given such an object in the element test and must ignore it like a null pointer: no
  // entry, and no Create in the log.
  ZEMBaseUnknown* GetImpl(int) override { return nullptr; }
};

// The fixture holds one reference to every object and viewer it makes, through the two vectors at
// its end. A count of 1 in the tests therefore means that the sets have let go, and each extra one
// is a reference held elsewhere.
class InteractiveSetTest : public EditorTest {
protected:
  // Records, in one sequence, the model events and the viewer
  // notifications of a set.
  struct Recorder : ZEMEventSubscriber {
    // Joins two channels: the model events come through the dispatcher of the set's
    // ZEMIModelEvents, the viewer notifications from the set itself by event name. Both append to
    // the same log, so the tests can check their order relative to each other. The callbacks
    // capture this, so a Recorder must stay where it is after Watch.
    void Watch(ZEMISO* set) {
      watched = set;
      void* out = nullptr;
      // A failed ASSERT leaves Watch but not the test that called it; the log then stays empty and
      // the later comparisons fail as well.
      ASSERT_EQ(set->QueryInterface(IID_ZEMIModelEvents, &out), S_OK);
      auto* events = static_cast<ZEMIModelEvents*>(out);
      AddCallback(events->GetDispatcher(), ZEMNotificationDispatcher::GetConnexion(),
                  [this](const char*, void* sender, ZEMNotification* n, void*, int) { OnModel(sender, n); });
      // Gives back the reference that QueryInterface added, so the counts checked on the set and
      // its objects are not disturbed.
      events->Release();
      for (const char* name : {"ZEMISOAdd2DViewer", "ZEMISOAdd3DViewer", "ZEMISORemove2DViewer",
                               "ZEMISORemove3DViewer"})
        AddCallback(set, name, [this, name](const char*, void* sender, ZEMNotification* n, void*, int) {
          EXPECT_EQ(sender, static_cast<void*>(watched)) << name;
          ZEMViewer* viewer = nullptr;
          if (auto* a = dynamic_cast<ZEMISOAdd2DViewer*>(n)) viewer = a->_viewer;
          if (auto* a = dynamic_cast<ZEMISOAdd3DViewer*>(n)) viewer = a->_viewer;
          if (auto* a = dynamic_cast<ZEMISORemove2DViewer*>(n)) viewer = a->_viewer;
          if (auto* a = dynamic_cast<ZEMISORemove3DViewer*>(n)) viewer = a->_viewer;
          // Skips the six letters of "ZEMISO", so "ZEMISOAdd2DViewer" for viewer v2 is logged as
          // "Add2DViewer(v2)". A notification that matches none of the four casts leaves the
          // viewer null and shows up as "null".
          log.push_back(std::string(name + 6) + "(" + (viewer ? viewer->GetName().str() : "null") + ")");
        });
    }
    static std::string Name(ZEMBaseUnknown* object) {
      auto* shown = dynamic_cast<ZEMTestShownObject*>(object);
      return shown ? shown->name : "?";
    }
    void OnModel(void* sender, ZEMNotification* n) {
      // The sender is compared as the address of the ZEMBaseUnknown part, since that is what the
      // model dispatcher passes. The viewer callbacks above compare with the set's own address;
      // with several base classes the two may differ.
      EXPECT_EQ(sender, static_cast<void*>(static_cast<ZEMBaseUnknown*>(watched)));
      // The special kinds are tried before the plain ZEMModify at the end. With the general test
      // first, a removal or a move that is also a ZEMModify would be logged as "Modify".
      if (auto* c = dynamic_cast<ZEMCreate*>(n)) {
        EXPECT_EQ(c->GetSender(), watched);
        log.push_back("Create(" + Name(c->GetObject()) + ")");
      } else if (dynamic_cast<ZEMDelete*>(n)) {
        log.push_back("Delete(" + Name(static_cast<ZEMModelNotification*>(n)->GetObject()) + ")");
      } else if (auto* r = dynamic_cast<ZEMModifyRemoveRep*>(n)) {
        // GetDataToRemove hands over a reference that the receiver must release. The object
        // therefore has at least three while the event goes out: the fixture's, the set's and this
        // one. Without the Release below, the count of 1 expected after a removal would not be
        // reached.
        ZEMBaseUnknown* gone = r->GetDataToRemove();
        log.push_back("RemoveRep(" + Name(gone) + ")");
        // The set's reference is still there while the event goes out.
        EXPECT_GE(gone->GetRefCount(), 3u);
        gone->Release();
      } else if (auto* m = dynamic_cast<ZEMModifyMatrix*>(n)) {
        // Entry 3 is the end of the matrix's first row, the shift along x. A matrix starting 1, 0,
        // 0, 7 is logged as "Move(b,7)"; the cast to int drops any fraction, so tests use whole
        // numbers.
        log.push_back("Move(" + Name(m->GetObject()) + "," + std::to_string(int(m->GetMatrix()[3])) + ")");
      } else if (auto* d = dynamic_cast<ZEMModify*>(n)) {
        log.push_back("Modify(" + Name(d->GetObject()) + "," + std::to_string(d->GetWithChildren()) + ")");
      }
    }
    ZEMISO* watched = nullptr;
    std::vector<std::string> log;
  };

  // Take adopts the reference that new gives, so the count starts at 1. The pointer returned stays
  // valid to the end of the test even when the vector grows, because growth moves the handles and
  // not the objects.
  ZEMTestShownObject* Shown(const std::string& name) {
    shown.push_back(ZEMHandle<ZEMTestShownObject>::Take(new ZEMTestShownObject(name)));
    return shown.back().get();
  }
  ZEM3DViewer* Viewer3D(const char* name) {
    viewers.push_back(ZEMHandle<ZEMViewer>::Take(new ZEM3DViewer(nullptr, ZEMString(name))));
    return static_cast<ZEM3DViewer*>(viewers.back().get());
  }
  ZEM2DViewer* Viewer2D(const char* name) {
    viewers.push_back(ZEMHandle<ZEMViewer>::Take(new ZEM2DViewer(nullptr, ZEMString(name))));
    return static_cast<ZEM2DViewer*>(viewers.back().get());
  }
  // Reads one of the four viewer lists: 0 is 2D, 1 is 3D, 2 is the viewers for 2D and any other
  // value those for 3D. The numbers are the positions in the lists of the viewer cases. Every
  // branch runs the Init first, as the cursors belong to the set and keep their place between
  // calls; a caller halfway through an iteration loses its position.
  static std::vector<std::string> Names(ZEMISO* set, int which) {
    std::vector<std::string> names;
    switch (which) {
      case 0:
        set->Init2DViewerList();
        while (ZEMViewer* v = set->GetNext2DViewer()) names.push_back(v->GetName().str());
        break;
      case 1:
        set->Init3DViewerList();
        while (ZEMViewer* v = set->GetNext3DViewer()) names.push_back(v->GetName().str());
        break;
      case 2:
        set->InitViewerFor2DList();
        while (ZEMViewer* v = set->GetNextViewerFor2D()) names.push_back(v->GetName().str());
        break;
      default:
        set->InitViewerFor3DList();
        while (ZEMViewer* v = set->GetNextViewerFor3D()) names.push_back(v->GetName().str());
    }
    return names;
  }
  // The attach and detach calls since the last look, as
  // "Attach(viewer,2D|3D,flags)" / "Detach(viewer,2D|3D,mode)".
  std::vector<std::string> Calls(ZEMISO* set) {
    // Reads and then clears the manager's record, so a second look answers only newer calls. The
    // record belongs to the one manager and not to the set: calls made for another set would fail
    // the path check, which is why tests clear it before the steps they measure.
    ZEMVisManager* manager = ZEMVisManager::GetVisManager();
    std::vector<std::string> calls;
    for (const ZEMVisManager::Call& call : manager->GetCalls()) {
      EXPECT_EQ(call.path, &set->GetPath());
      std::string text = call.name == "AttachTo" ? "Attach(" : "Detach(";
      ZEMViewer* viewer = call.viewpoint ? call.viewpoint->GetViewer() : nullptr;
      text += viewer ? viewer->GetName().str() : "null";
      EXPECT_EQ(call.identifiers.size(), 1u);
      // The interface asked for decides the side, not the type of the viewer, so a 3D viewer
      // attached in 2D reads "Attach(v3,2D,0,0,0,0,0)". Whatever is not the 2D interface is
      // written as 3D.
      text += !call.identifiers.empty() && call.identifiers[0] == IID_ZEMI2DGeoVisu ? ",2D" : ",3D";
      for (int flag : call.flags) text += "," + std::to_string(flag);
      calls.push_back(text + ")");
      if (call.name == "AttachTo") {
        // An attachment must carry the command selector of the set's editor. The check goes
        // through GetEditor, so this helper is for sets that have one.
        EXPECT_EQ(call.selector, set->GetEditor()->GetCommandSelector());
      }
    }
    manager->ClearCalls();
    return calls;
  }

  std::vector<ZEMHandle<ZEMTestShownObject>> shown;
  std::vector<ZEMHandle<ZEMViewer>> viewers;
};

TEST_F(InteractiveSetTest, ElementsSendTheirEventsOnceAndIgnoreWhatIsNoModelObject) {
  ZEMFrmEditor* editor = NewEditor();
  auto set = ZEMHandle<ZEMISO>::Take(new ZEMISO(editor, 0));
  Recorder recorder;
  recorder.Watch(set.get());
  ZEMTestShownObject* a = Shown("a");
  ZEMTestShownObject* b = Shown("b");
  ZEMTestShownObject* c = Shown("c");
  auto orphan = ZEMHandle<TstOrphan>::Take(new TstOrphan);
  set->AddElement(a);
  // The second a, the null pointer and the orphan below must each leave the set as it was: no
  // event, no entry and no extra reference.
  set->AddElement(a);
  set->AddElement(b);
  set->AddElement(c);
  set->AddElement(nullptr);
  set->AddElement(orphan.get());
  EXPECT_EQ(a->GetRefCount(), 2u) << "one reference for one entry";
  EXPECT_EQ(set->IsMember(a), 1);
  // IsMember answers a position counted from 1, with 0 for no member. The 3 for c shows that the
  // repeated a took no place.
  EXPECT_EQ(set->IsMember(c), 3);
  EXPECT_EQ(set->IsMember(nullptr), 0);
  ZEM4x4Matrix moved(std::array<double, 16>{1, 0, 0, 7, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
  set->UpdateElement(b, &moved);
  // Without a matrix the update is logged as "Modify(b,1)", where the 1 is the with-children flag;
  // with one it is a Move. The object updated next is not in the set and sends nothing.
  set->UpdateElement(b);
  set->UpdateElement(Shown("absent"));
  // The second argument chooses the event: with 1 the removal is sent as RemoveRep, without it as
  // Delete. The second removal of a, two lines on, finds no entry and is silent.
  set->RemoveElement(b, 1);
  set->RemoveElement(a);
  set->RemoveElement(a);
  EXPECT_EQ(set->IsMember(c), 1) << "positions follow removals";
  EXPECT_EQ(a->GetRefCount(), 1u);
  EXPECT_EQ(b->GetRefCount(), 1u);
  // The set now holds c and then a, and Empty sends one Delete for each in that order. These are
  // the last two entries of the expected log.
  set->AddElement(a);
  set->Empty();
  EXPECT_EQ(set->IsMember(a), 0);
  EXPECT_EQ(c->GetRefCount(), 1u);
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"Create(a)", "Create(b)", "Create(c)", "Move(b,7)",
                                                    "Modify(b,1)", "RemoveRep(b)", "Delete(a)", "Create(a)",
                                                    "Delete(c)", "Delete(a)"}));
}

TEST_F(InteractiveSetTest, IteratorsAnswerNullPastTheEndUntilTheirInit) {
  ZEMFrmEditor* editor = NewEditor();
  auto set = ZEMHandle<ZEMISO>::Take(new ZEMISO(editor, 0));
  ZEMTestShownObject* a = Shown("a");
  set->AddElement(a);
  ZEM3DViewer* v3 = Viewer3D("v3");
  ZEM2DViewer* v2 = Viewer2D("v2");
  set->AddViewer(v3);
  set->AddViewer(v2);
  set->InitElementList();
  EXPECT_EQ(set->GetNextElement(), a);
  EXPECT_EQ(set->GetNextElement(), nullptr);
  // Asking once more past the end must answer null again and not wrap round to the first element;
  // only a new Init restarts the walk.
  EXPECT_EQ(set->GetNextElement(), nullptr);
  set->InitElementList();
  EXPECT_EQ(set->GetNextElement(), a);
  set->InitElementList();
  set->GetNextElement();
  // Building the set's representation restarts the element cursor.
  ZEMIVisu* visu = ZEMQueryVisu(set.get(), IID_ZEMI3DGeoVisu);
  ASSERT_NE(visu, nullptr);
  // BuildRep hands its caller a reference, which is given back by the Release below.
  ZEMRep* bag = visu->BuildRep();
  EXPECT_EQ(set->GetNextElement(), nullptr);
  bag->Release();
  // v3 stands in the 3D list and in the one for 3D, v2 in the two 2D ones, so every list has
  // exactly one name.
  for (int which = 0; which < 4; ++which) {
    std::vector<std::string> first = Names(set.get(), which);
    EXPECT_EQ(first.size(), 1u) << which;
  }
  set->Init3DViewerList();
  EXPECT_EQ(set->GetNext3DViewer(), v3);
  EXPECT_EQ(set->GetNext3DViewer(), nullptr);
  EXPECT_EQ(set->GetNext3DViewer(), nullptr);
  set->Init2DViewerList();
  EXPECT_EQ(set->GetNext2DViewer(), v2);
  EXPECT_EQ(set->GetNext2DViewer(), nullptr);
  // A viewer attached on the side of the other kind is in that side's list,
  // and its iteration answers it.
  set->AddViewer(static_cast<ZEMViewer*>(v2), ZEMISO::Visu3D);
  set->AddViewer(static_cast<ZEMViewer*>(v3), ZEMISO::Visu2D);
  set->Init3DViewerList();
  // Late arrivals go to the end of a list: v3 was in the 3D list first, then v2 was attached on
  // that side. The 2D list below has the opposite order for the same reason.
  EXPECT_EQ(set->GetNext3DViewer(), v3);
  EXPECT_EQ(set->GetNext3DViewer(), v2);
  EXPECT_EQ(set->GetNext3DViewer(), nullptr);
  set->Init2DViewerList();
  EXPECT_EQ(set->GetNext2DViewer(), v2);
  EXPECT_EQ(set->GetNext2DViewer(), v3);
  EXPECT_EQ(set->GetNext2DViewer(), nullptr);
  set->Clean();
}

// Each case: a sequence of steps on the viewers v3 (3D), v2 (2D) and vp (a
// viewer of neither kind), then the four lists, the calls and the log.
TEST_F(InteractiveSetTest, ViewersAttachDetachAndNotifyAsTheirListsSay) {
  struct Case {
    const char* name;
    // A step is a verb and a viewer. The digit after "type" is the side passed to AddViewer, 0 for
    // 2D and 1 for 3D; 7 is neither and changes nothing. "remove0" takes the viewer off the 2D
    // side and "remove3" off the 3D side.
    std::vector<std::string> steps;
    std::vector<std::string> lists[4];  // 2D, 3D, for 2D, for 3D
    std::vector<std::string> calls;
    // Every accepted add sends Create(e) again, even for a viewer that is already listed, so that
    // the element reaches it. The Add notification goes out only when the viewer is new on that
    // side.
    std::vector<std::string> log;
    unsigned v3Refs;  // ours and one per list holding v3
  };
  // In "both sides lose one", v3 is attached in 2D and then in 3D, and loses 2D. It leaves the
  // list for 2D but stays in the 2D list while its 3D side lives, so three lists hold it and the
  // count is 1 + 3 = 4. Removing 3D as well empties all four lists and brings the count back to 1.
  // The "clean" case detaches the 3D side before the 2D one and sends no Remove notification.
  const std::vector<Case> cases = {
      {"2D", {"add2 v2"}, {{"v2"}, {}, {"v2"}, {}}, {"Attach(v2,2D,0,0,0,0,0)"}, {"Add2DViewer(v2)", "Create(e)"}, 1u},
      {"3D", {"add3 v3"}, {{}, {"v3"}, {}, {"v3"}}, {"Attach(v3,3D,0,0,0,0,0)"}, {"Add3DViewer(v3)", "Create(e)"}, 3u},
      {"by type", {"type1 v3", "type0 v2", "type7 v3"}, {{"v2"}, {"v3"}, {"v2"}, {"v3"}},
       {"Attach(v3,3D,0,0,0,0,0)", "Attach(v2,2D,0,0,0,0,0)"},
       {"Add3DViewer(v3)", "Create(e)", "Add2DViewer(v2)", "Create(e)"}, 3u},
      {"again", {"add3 v3", "add3 v3"}, {{}, {"v3"}, {}, {"v3"}}, {"Attach(v3,3D,0,0,0,0,0)"},
       {"Add3DViewer(v3)", "Create(e)", "Create(e)"}, 3u},
      {"null", {"add3 null", "add2 null"}, {{}, {}, {}, {}}, {}, {}, 1u},
      {"viewpoint of neither kind", {"viewpoint vp"}, {{}, {}, {}, {}}, {}, {}, 1u},
      {"viewpoint", {"viewpoint v3", "viewpoint v3"}, {{}, {"v3"}, {}, {"v3"}},
       {"Attach(v3,3D,0,0,0,0,0)", "Attach(v3,3D,0,0,0,0,0)"}, {"Add3DViewer(v3)", "Create(e)", "Create(e)"}, 3u},
      {"both sides lose one", {"type0 v3", "add3 v3", "remove0 v3"}, {{"v3"}, {"v3"}, {}, {"v3"}},
       {"Attach(v3,2D,0,0,0,0,0)", "Attach(v3,3D,0,0,0,0,0)", "Detach(v3,2D,1)"},
       {"Add2DViewer(v3)", "Create(e)", "Add3DViewer(v3)", "Create(e)", "Remove2DViewer(v3)"}, 4u},
      {"both sides lose both", {"type0 v3", "add3 v3", "remove0 v3", "remove3 v3"}, {{}, {}, {}, {}},
       {"Attach(v3,2D,0,0,0,0,0)", "Attach(v3,3D,0,0,0,0,0)", "Detach(v3,2D,1)", "Detach(v3,3D,1)"},
       {"Add2DViewer(v3)", "Create(e)", "Add3DViewer(v3)", "Create(e)", "Remove2DViewer(v3)",
        "Remove3DViewer(v3)"}, 1u},
      {"remove absent", {"remove3 v3"}, {{}, {}, {}, {}}, {}, {}, 1u},
      {"remove viewpoint", {"add2 v2", "unviewpoint v2", "unviewpoint v2"}, {{}, {}, {}, {}},
       {"Attach(v2,2D,0,0,0,0,0)", "Detach(v2,2D,1)", "Detach(v2,2D,1)"},
       {"Add2DViewer(v2)", "Create(e)", "Remove2DViewer(v2)"}, 1u},
      {"clean", {"add2 v2", "add3 v3", "clean"}, {{}, {}, {}, {}},
       {"Attach(v2,2D,0,0,0,0,0)", "Attach(v3,3D,0,0,0,0,0)", "Detach(v3,3D,1)", "Detach(v2,2D,1)"},
       {"Add2DViewer(v2)", "Create(e)", "Add3DViewer(v3)", "Create(e)"}, 1u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZEMFrmEditor* editor = NewEditor();
    auto set = ZEMHandle<ZEMISO>::Take(new ZEMISO(editor, 0));
    Recorder recorder;
    recorder.Watch(set.get());
    ZEMTestShownObject* e = Shown("e");
    set->AddElement(e);
    // Drops the Create(e) of the line above, so the log holds just what the steps send.
    recorder.log.clear();
    ZEM3DViewer* v3 = Viewer3D("v3");
    ZEM2DViewer* v2 = Viewer2D("v2");
    // A plain ZEMViewer is neither 2D nor 3D; the case that passes its viewpoint expects no
    // attachment and no list entry.
    viewers.push_back(ZEMHandle<ZEMViewer>::Take(new ZEMViewer(nullptr, ZEMString("vp"))));
    ZEMViewer* vp = viewers.back().get();
    ZEMVisManager::GetVisManager()->ClearCalls();
    for (const std::string& step : c.steps) {
      std::string verb = step.substr(0, step.find(' '));
      // "clean" has no blank: find answers npos, and npos + 1 wraps to 0, so who becomes the whole
      // word and the viewer is null. That is harmless because the clean step does not use it.
      std::string who = step.substr(step.find(' ') + 1);
      ZEMViewer* viewer = who == "v3" ? static_cast<ZEMViewer*>(v3) : who == "v2" ? v2 : who == "vp" ? vp : nullptr;
      // The cast picks the overload for 2D viewers, as the next line does for 3D. Cast from null
      // it stays null, which is how "add2 null" and "add3 null" test a typed null pointer.
      if (verb == "add2") set->AddViewer(dynamic_cast<ZEM2DViewer*>(viewer));
      if (verb == "add3") set->AddViewer(dynamic_cast<ZEM3DViewer*>(viewer));
      // rfind with start 0 tests whether the verb begins with "type"; what follows is the side, so
      // "type7" passes 7.
      if (verb.rfind("type", 0) == 0) set->AddViewer(viewer, std::stoi(verb.substr(4)));
      if (verb.rfind("remove", 0) == 0) set->RemoveViewer(viewer, verb == "remove3" ? 1 : 0);
      // These two steps name the viewpoint and the interface themselves instead of letting the set
      // derive them from the viewer. A repeated step therefore calls the manager again, as the two
      // Attach and the two Detach lines of their cases show, while the lists change once.
      if (verb == "viewpoint") set->AddViewpoint(viewer->GetMainViewpoint(), {IID_ZEMI3DGeoVisu});
      if (verb == "unviewpoint") set->RemoveViewpoint(viewer->GetMain2DViewpoint(), {IID_ZEMI2DGeoVisu});
      if (verb == "clean") set->Clean();
    }
    for (int which = 0; which < 4; ++which) EXPECT_EQ(Names(set.get(), which), c.lists[which]) << which;
    EXPECT_EQ(Calls(set.get()), c.calls);
    EXPECT_EQ(recorder.log, c.log);
    EXPECT_EQ(v3->GetRefCount(), c.v3Refs);
    // Not every case ends with empty lists, so the set is cleaned here before the counts are
    // checked; the calls this makes are dropped so that they do not show up in the next case.
    set->Clean();
    ZEMVisManager::GetVisManager()->ClearCalls();
    // Every viewer reference went with the lists.
    EXPECT_EQ(v3->GetRefCount(), 1u);
    EXPECT_EQ(v2->GetRefCount(), 1u);
  }
}

TEST_F(InteractiveSetTest, ShownSetsPutTheirBagOnTheViewpointAndTheBagFollowsTheElements) {
  ZEMFrmEditor* editor = NewEditor();
  auto set = ZEMHandle<ZEMISO>::Take(new ZEMISO(editor, 0));
  ZEM3DViewer* one = Viewer3D("one");
  ZEM3DViewer* two = Viewer3D("two");
  set->AddViewer(one);
  // Adding the viewer is enough to put the set's bag on the viewpoint; no element is needed.
  // GetChildren then answers an empty list and not null, which is what tells a bag from a plain
  // representation.
  ASSERT_EQ(one->GetMain3DViewpoint()->GetRepList().size(), 1u);
  const std::vector<ZEMRep*>* empty = one->GetMain3DViewpoint()->GetRepList()[0]->GetChildren();
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->empty()) << "an empty set: an empty bag";
  std::string line;
  one->DumpState(line);
  EXPECT_EQ(line.find("reps="), std::string::npos) << "an empty bag draws nothing";
  ZEMTestShownObject* a = Shown("a");
  ZEMTestShownObject* b = Shown("b");
  set->AddElement(a);
  set->AddElement(b);
  // The temporary handle lives to the end of this statement. After it the set's own reference is
  // the one that keeps the object alive.
  set->AddElement(ZEMHandle<TstPlain>::Take(new TstPlain).get());
  // This viewer comes after the elements, while the first was there before them. Both must show
  // the same children: one because its bag followed the additions, two because it received the bag
  // as it already stood.
  set->AddViewer(two);
  for (ZEM3DViewer* viewer : {one, two}) {
    const std::vector<ZEMRep*>& reps = viewer->GetMain3DViewpoint()->GetRepList();
    ASSERT_EQ(reps.size(), 1u);
    ASSERT_NE(reps[0]->GetChildren(), nullptr);
    // Pointers are compared, so the bag must hold the elements' own representations and not
    // copies. The plain object leaves no gap between or after them.
    EXPECT_EQ(*reps[0]->GetChildren(), (std::vector<ZEMRep*>{a->GiveRep(), b->GiveRep()}))
        << "an element without representation is skipped";
  }
  line.clear();
  two->DumpState(line);
  EXPECT_NE(line.find(" reps=[ZEM3DBagRep(p=0,x=0)[ZEM3DRep(p=0,x=0) ZEM3DRep(p=0,x=0)]]"), std::string::npos) << line;
  set->RemoveElement(a, 1);
  ZEM4x4Matrix moved(std::array<double, 16>{1, 0, 0, 2, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
  // The move must reach the representation itself: the 2 at position 3 of this matrix is read back
  // below from the matrix of b's representation.
  set->UpdateElement(b, &moved);
  const std::vector<ZEMRep*>* children = two->GetMain3DViewpoint()->GetRepList()[0]->GetChildren();
  EXPECT_EQ(*children, std::vector<ZEMRep*>{b->GiveRep()}) << "only the removed element's representation left";
  ASSERT_EQ(b->GiveRep()->GetMatrix().size(), 16u);
  EXPECT_EQ(b->GiveRep()->GetMatrix()[3], 2.0f);
  set->RemoveViewer(one);
  EXPECT_TRUE(one->GetMain3DViewpoint()->GetRepList().empty());
  EXPECT_EQ(two->GetMain3DViewpoint()->GetRepList().size(), 1u);
  set->Clean();
  EXPECT_TRUE(two->GetMain3DViewpoint()->GetRepList().empty());
  // Both viewers have been released by now, one by RemoveViewer and the other by Clean, so the
  // manager must have no attachment left over.
  EXPECT_EQ(ZEMVisManager::GetVisManager()->GetAttachmentCount(), 0);
  ZEMVisManager::GetVisManager()->ClearCalls();
}

TEST_F(InteractiveSetTest, FurtiveSetsAttachWithTheirFlagAndASetWithoutEditorAttachesNothing) {
  ZEMFrmEditor* editor = NewEditor();
  // The second constructor argument is the display type: 0 for the main set, 1 for the furtive one
  // and 2 for the background one. The furtive type arrives as the first of the five attach flags.
  auto furtive = ZEMHandle<ZEMISO>::Take(new ZEMISO(editor, 1));
  ZEM3DViewer* v3 = Viewer3D("v3");
  ZEMVisManager::GetVisManager()->ClearCalls();
  furtive->AddViewer(v3);
  EXPECT_EQ(Calls(furtive.get()), std::vector<std::string>{"Attach(v3,3D,1,0,0,0,0)"});
  furtive->Clean();
  ZEMVisManager::GetVisManager()->ClearCalls();
  auto orphan = ZEMHandle<ZEMISO>::Take(new ZEMISO(nullptr, 0));
  // The count of failed checks is shared, so it is set to zero first and the 1 expected below
  // belongs to this AddViewer. It is reset again at the end, because this failure is intended and
  // must not be counted against what runs later.
  ZEMResetFailedCheckCount();
  orphan->AddViewer(v3);
  EXPECT_EQ(ZEMGetFailedCheckCount(), 1);
  EXPECT_TRUE(ZEMVisManager::GetVisManager()->GetCalls().empty());
  EXPECT_TRUE(v3->GetMain3DViewpoint()->GetRepList().empty());
  orphan->Clean();
  ZEMVisManager::GetVisManager()->ClearCalls();
  ZEMResetFailedCheckCount();
}

// The diagnostic of a refused representation appears only when both
// development variables are defined; the refusal is the same in all cases.
TEST_F(InteractiveSetTest, AGraphicRepresentationIsRefusedWithItsDiagnostic) {
  struct Case {
    bool out;
    bool tmp;
    bool diagnostic;
  } cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
  ZEMFrmEditor* editor = NewEditor();
  auto set = ZEMHandle<ZEMISO>::Take(new ZEMISO(editor, 0));
  ZEMTestShownObject* a = Shown("a");
  set->AddElement(a);
  Recorder recorder;
  recorder.Watch(set.get());
  auto rep = ZEMHandle<ZEM3DRep>::Take(new ZEM3DRep);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.out) + std::to_string(c.tmp));
    // Both variables are set or removed in every round, since the value of the round before would
    // otherwise still be there.
    c.out ? setenv("VBL_VDT_OUT", "1", 1) : unsetenv("VBL_VDT_OUT");
    c.tmp ? setenv("VBL_VDT_TMP", "1", 1) : unsetenv("VBL_VDT_TMP");
    // The capture spans just the three refused calls, so output from the set-up cannot mix with
    // the text compared below.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    set->AddElement(rep.get());
    set->UpdateElement(rep.get());
    set->RemoveElement(rep.get());
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    const std::string lines =
        "--- Generation de Stack Par la Visu ----\n--- Ajout de rep dans l'ISO sans modele attache\n"
        "--- cf stack pour identifier le pbm\n";
    // Add, update and remove each refuse the representation and each print the three lines, nine
    // in all when both variables are defined. In the other rounds nothing at all may be printed.
    EXPECT_EQ(out, c.diagnostic ? lines + lines + lines : "");
    EXPECT_EQ(!err.empty(), c.diagnostic) << "the stack of the caller";
    EXPECT_EQ(set->IsMember(rep.get()), 0);
    EXPECT_EQ(set->IsMember(a), 1);
    EXPECT_TRUE(recorder.log.empty());
    // A refused representation gains no reference, and the element that was there before keeps its
    // position.
    EXPECT_EQ(rep->GetRefCount(), 1u);
  }
  unsetenv("VBL_VDT_OUT");
  unsetenv("VBL_VDT_TMP");
}

// R1 (no children), R2 and R3 (bags) are on the viewpoint before the
// background set comes; sorting is read once per process, so each order is
// checked in a fresh child.
int BackgroundOrder(bool sort, InteractiveSetTest* test, ZEMFrmEditor* editor, ZEM3DViewer* viewer) {
  (void)test;
  // A reference to the viewpoint's own list: the assignment below places the three representations
  // directly, and the final comparison sees what AddViewer made of them.
  std::vector<ZEMRep*>& reps = viewer->GetMain3DViewpoint()->GetRepList();
  ZEMRep* r1 = new ZEM3DRep;
  ZEMRep* r2 = new ZEM3DBagRep;
  ZEMRep* r3 = new ZEM3DBagRep;
  reps = {r1, r2, r3};
  auto set = ZEMHandle<ZEMISO>::Take(new ZEMISO(editor, 2));
  set->AddViewer(viewer);
  ZEMRep* bag = ZEMQueryVisu(set.get(), IID_ZEMI3DGeoVisu)->GiveRep();
  // With sorting the set's bag goes in front of the first representation that has children, so R1
  // stays ahead of it: R1, bag, R2, R3. Without sorting it goes to the very front: bag, R1, R2,
  // R3.
  std::vector<ZEMRep*> expected = sort ? std::vector<ZEMRep*>{r1, bag, r2, r3} : std::vector<ZEMRep*>{bag, r1, r2, r3};
  int result = reps == expected ? 0 : 1;
  set->Clean();
  return result;
}

TEST_F(InteractiveSetTest, TheBackgroundSetGoesBehindTheDocumentAsTheSortingSwitchSays) {
  // In this style the child process starts the test program afresh and runs to the statement under
  // test, so a switch that is read once per process is read anew for each order.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (bool sort : {false, true}) {
    SCOPED_TRACE(sort);
    // The environment is set before the editor is made, so nothing in the child can read the
    // switch too early. The exit code carries the answer, 0 for the expected order. std::exit
    // leaves without destroying the fixture, so the child does no tear-down, and the parent's
    // environment and list stay untouched.
    EXPECT_EXIT(
        {
          if (sort)
            setenv("ZEMSortRep", "", 1);
          else
            unsetenv("ZEMSortRep");
          ZEMFrmEditor* editor = NewEditor();
          std::exit(BackgroundOrder(sort, this, editor, Viewer3D("v")));
        },
        testing::ExitedWithCode(0), "");
  }
}


// --- the windows of an editor -------------------------------------------------

TEST_F(InteractiveSetTest, WindowsShowTheEditorsThreeSetsWhileTheyAreOpen) {
  ZEMFrmEditor* editor = NewEditor();
  ZEMISO* sets[] = {editor->GetISO(), editor->GetFurtiveISO(), editor->GetBackgrdISO()};
  ZEM3DViewer* v3 = Viewer3D("v3");
  ZEM2DViewer* v2 = Viewer2D("v2");
  // A window without viewer keeps the editor open when the others go.
  new ZEMFrmWindow(ZEMString("a.model"), editor);
  auto* in3D = new ZEMFrmWindow(ZEMString("a.model"), editor);
  auto* in2D = new ZEMFrmWindow(ZEMString("a.model"), editor);
  // Giving a window its viewer is what attaches the editor's three sets to it; the test never
  // calls AddViewer. The type of the viewer decides the side.
  in3D->SetViewer(v3);
  in2D->SetViewer(v2);
  for (ZEMISO* set : sets) {
    EXPECT_EQ(Names(set, 3), std::vector<std::string>{"v3"}) << set->GetDisplayType();
    EXPECT_EQ(Names(set, 2), std::vector<std::string>{"v2"}) << "a 2D viewer shows the sets in 2D";
  }
  // One bag for each of the three sets, though all of them are empty.
  EXPECT_EQ(v3->GetMain3DViewpoint()->GetRepList().size(), 3u);
  // Deleting the window must take its viewer out of all three sets and leave the other window's
  // viewer alone, which the loop checks on both lists.
  in3D->DeleteWindow();
  for (ZEMISO* set : sets) {
    EXPECT_TRUE(Names(set, 3).empty()) << set->GetDisplayType();
    EXPECT_EQ(Names(set, 2), std::vector<std::string>{"v2"}) << "the other window's viewer stays";
  }
  EXPECT_TRUE(v3->GetMain3DViewpoint()->GetRepList().empty());
  in2D->DeleteWindow();
  EXPECT_TRUE(v2->GetMain2DViewpoint()->GetRepList().empty());
  Idle();
  ZEMVisManager::GetVisManager()->ClearCalls();
}

// As a user would: a feature module's command shows a preview in the
// editor's interactive set, and both windows on the document show it.
TEST_F(InteractiveSetTest, AModulesPreviewShowsInEveryWindowOfTheDocument) {
  ZEMFrmEditor* editor = NewEditor();
  MakeCurrent(editor);
  new ZEMFrmWindow(ZEMString("a.model"), editor);  // keeps the editor open
  auto* first = new ZEMFrmWindow(ZEMString("a.model"), editor);
  auto* second = new ZEMFrmWindow(ZEMString("a.model"), editor);
  ZEM3DViewer* one = Viewer3D("one");
  ZEM3DViewer* two = Viewer3D("two");
  first->SetViewer(one);
  second->SetViewer(two);
  // The header takes a pointer to modifiable characters as its argument. Static arrays keep that
  // pointer valid for as long as any header or command holds it.
  static char show[] = "show";
  static char move[] = "move";
  static char remove[] = "remove";
  // Each call makes a new header for the module's preview command and passes it the word as
  // argument. The loop runs until idle, so the command has done its work before the next check.
  auto run = [](char* what) {
    auto* header = new ZEMCommandHeader(ZEMString(what), ZEMString("ZEMIsoTestCommands"),
                                        ZEMString("ZEMIsoTstPreviewCommand"), what, 1);
    header->StartCommand();
    Idle();
  };
  // Cuts the state line down to the part from " reps=" on. A viewer that draws nothing has no such
  // part, and the answer is then an empty string.
  auto dump = [](ZEMViewer* viewer) {
    std::string line;
    viewer->DumpState(line);
    return line.find(" reps=") == std::string::npos ? std::string() : line.substr(line.find(" reps="));
  };
  run(show);
  for (ZEMViewer* viewer : {one, two}) EXPECT_EQ(dump(viewer), " reps=[ZEM3DBagRep(p=0,x=0)[ZEM3DRep(p=0,x=0)]]");
  run(move);
  // The main set's bag (the background set's goes first).
  ZEMRep* preview = nullptr;
  // Empty bags are passed over, so what is found is the first child of the bag holding the
  // preview, wherever that bag stands in the list.
  for (ZEMRep* rep : one->GetMain3DViewpoint()->GetRepList())
    if (rep->GetChildren() && !rep->GetChildren()->empty()) preview = rep->GetChildren()->front();
  ASSERT_NE(preview, nullptr);
  ASSERT_EQ(preview->GetMatrix().size(), 16u);
  EXPECT_EQ(preview->GetMatrix()[3], 5.0f);
  // The preview belongs to the editor's set and not to a window, so it must survive in the second
  // viewer when the first window goes.
  first->DeleteWindow();
  EXPECT_EQ(dump(one), "") << "the closed window's viewer no longer shows the set";
  EXPECT_EQ(dump(two), " reps=[ZEM3DBagRep(p=0,x=0)[ZEM3DRep(p=0,x=0)]]");
  run(remove);
  EXPECT_EQ(dump(two), "") << "the preview is gone";
  // RTLD_NOLOAD answers a handle only if the module is already in the process, so this does not
  // load it just to reset it. A successful call still adds a reference to the library, which
  // dlclose gives back.
  if (void* module = ::dlopen("libZEMIsoTestCommands.so", RTLD_NOW | RTLD_NOLOAD)) {
    if (auto reset = reinterpret_cast<void (*)()>(::dlsym(module, "ZEMIsoTstReset"))) reset();
    ::dlclose(module);
  }
  ZEMVisManager::GetVisManager()->ClearCalls();
}

// --- the highlight of the UI-active object ----------------------------------------

// An object of a given kind ("ASMPRODUCT", "PRTSketch", "Activity" ...)
// with its model events.
class TstKind : public ZEMTestShownObject, public ZEMIModelEvents {
public:
  TstKind(std::string n, std::string k) : ZEMTestShownObject(std::move(n)), kind(std::move(k)) {}
  // The dispatcher is made on first use, so an object that nobody listened to has none to release.
  ~TstKind() override {
    if (dispatcher) dispatcher->Release();
  }
  // The kind is compared as a whole, letter for letter; any other name is left to the base class,
  // so the object keeps its inherited kinds too.
  int IsAKindOf(const char* name) const override { return kind == name || ZEMTestShownObject::IsAKindOf(name); }
  // Both bases take part: the model events interface is answered here, and everything else goes on
  // to ZEMTestShownObject. Without that second step the object would lose its visualization.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIModelEvents>(this, iid, out)) return S_OK;
    return ZEMTestShownObject::QueryInterface(iid, out);
  }
  void Dispatch(ZEMNotification* n) override {
    GetDispatcher()->DispatchCallbacks(ZEMNotificationDispatcher::GetConnexion(), n, this);
  }
  void Receive(ZEMNotification* n) override { Dispatch(n); }
  ZEMNotificationDispatcher* GetDispatcher() override {
    if (!dispatcher) dispatcher = new ZEMNotificationDispatcher(this);
    return dispatcher;
  }
  std::string kind;
  ZEMNotificationDispatcher* dispatcher = nullptr;
};

// An assembly: its representation is a bag of its children's.
class TstBagKind : public TstKind {
public:
  using TstKind::TstKind;
  ZEMRep* BuildRep() override { return new ZEM3DBagRep; }
};

class TstLowlightWindow : public ZEMFrmWindow {
public:
  using ZEMFrmWindow::ZEMFrmWindow;
  // Marks a window whose viewer is to show the rest in lowlight. The tests put it beside plain
  // windows to check that those are left alone.
  int IsLowlightModeOn() override { return 1; }
};

// An editor whose UI-active object is what the test says.
class TstPathEditor : public ZEMFrmEditor {
public:
  using ZEMFrmEditor::ZEMFrmEditor;
  // Answers the member by reference, so a test can fill the path directly. That sends no event,
  // which is why Activate dispatches the completed change itself.
  ZEMPathElement& GetUIActiveObject() override { return uiActive; }
  ZEMPathElement uiActive;
};

class ActiveObjectHighlightTest : public InteractiveSetTest {
protected:
  // Tests may already have closed their editors, so weak references tell which ones are left. This
  // body runs before any member is destroyed: the documents and the objects on the paths are still
  // there while the editors close and the loop finishes them.
  ~ActiveObjectHighlightTest() override {
    for (auto& editor : editors)
      if (ZEMFrmEditor* alive = editor.Get()) alive->Close();
    Idle();
  }
  ZEMFrmEditor* NewPathEditor() {
    documents.push_back(ZEMHandle<TstDocument>::Take(new TstDocument()));
    auto* editor = new TstPathEditor(documents.back().get(), nullptr);
    editors.emplace_back(editor);
    return editor;
  }
  std::vector<ZEMHandle<TstDocument>> documents;
  std::vector<ZEMWeakRef<ZEMFrmEditor>> editors;

  TstKind* Kind(const std::string& name, const std::string& kind) {
    // Asking for a name that is already in the map replaces the object and drops the map's
    // reference to the old one. Calling MakeObjects again therefore gives fresh objects, with no
    // priority or exception left from an earlier round.
    kinds[name] = ZEMHandle<TstKind>::Take(new TstKind(name, kind));
    return kinds[name].get();
  }
  // Makes the path of the named objects UI-active and completes the change.
  void Activate(ZEMFrmEditor* editor, const std::vector<std::string>& names) {
    // The path is rebuilt before the event goes out, because listeners read it from the editor. A
    // name that was not made with Kind makes at() throw, so a misspelt case cannot pass unnoticed.
    ZEMPathElement& path = static_cast<TstPathEditor*>(editor)->uiActive;
    path.Clear();
    for (const std::string& name : names) path.AddChildElement(kinds.at(name).get());
    editor->GetCallbackManager()->DispatchCallbacks(ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(), nullptr,
                                                    static_cast<ZEMEventSubscriber*>(editor));
  }
  int Priority(const std::string& name) { return kinds.at(name)->GiveRep()->GetGraphicAttributeSet().GetPriority(); }
  bool Exception(const std::string& name) {
    // The flags are a bit set; the mask leaves the exception bit, and any value but zero becomes
    // true.
    return kinds.at(name)->GiveRep()->GetGraphicAttributeSet().GetFlags() & ZEMGraphicAttributeSet::LowlightException;
  }
  void MakeObjects() {
    Kind("doc", "Document");
    Kind("P1", "ASMPRODUCT");
    Kind("P2", "ASMPRODUCT");
    Kind("X", "Part");
    Kind("Y", "Part");
    Kind("S", "PRTSketch");
    Kind("A", "Activity");
  }
  std::map<std::string, ZEMHandle<TstKind>> kinds;
};

TEST_F(ActiveObjectHighlightTest, ThePriorityMovesByOneOnlyWhenTheLeafChanges) {
  ZEMFrmEditor* editor = NewPathEditor();
  MakeObjects();
  auto plain = ZEMHandle<TstPlain>::Take(new TstPlain);
  // The leaf is the last object of the path, here X. Its priority goes from 0 to 1, stays at 1
  // when the same path comes again, and returns to 0 when Y takes over; P1, in the middle of the
  // path, stays at 0.
  Activate(editor, {"doc", "P1", "X"});
  EXPECT_EQ(Priority("X"), 1);
  Activate(editor, {"doc", "P1", "X"});
  EXPECT_EQ(Priority("X"), 1) << "the same object again";
  Activate(editor, {"doc", "P1", "Y"});
  EXPECT_EQ(Priority("X"), 0);
  EXPECT_EQ(Priority("Y"), 1);
  EXPECT_EQ(Priority("P1"), 0);
  // The path is filled by hand because the plain object is no TstKind and cannot stand in the map
  // that Activate reads.
  ZEMPathElement& path = static_cast<TstPathEditor*>(editor)->uiActive;
  path.Clear();
  path.AddChildElement(kinds.at("doc").get());
  path.AddChildElement(plain.get());
  editor->GetCallbackManager()->DispatchCallbacks(ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(), nullptr,
                                                  static_cast<ZEMEventSubscriber*>(editor));
  EXPECT_EQ(Priority("Y"), 0) << "an object without 3D visualization is skipped";
}

// Each case makes "first" then "second" UI-active, with no, one or two
// lowlight windows of the editor, and a lowlight window of another editor.
TEST_F(ActiveObjectHighlightTest, TheLowlightFollowsTheKindsOfObjectsOnTheUIActivePath) {
  struct Case {
    const char* name;
    std::vector<std::string> first;
    std::vector<std::string> second;
    int lowlight;        // the viewers' switch at the end
    int draws;           // the redraws of each viewer
    const char* lit;     // the product carrying the exception, or ""
  };
  // In "another product" the exception moves from P1 to P2 and the viewers draw once per change,
  // so twice. Both sketch cases expect one draw for the two changes, with the switch still on. The
  // activity case is the one that ends with the switch off, while P1 keeps its exception.
  const Case cases[] = {
      {"another product", {"doc", "P1", "X"}, {"doc", "P2", "X"}, 1, 2, "P2"},
      {"the same product", {"doc", "P1", "X"}, {"doc", "P1", "Y"}, 1, 2, ""},
      {"an activity", {"doc", "P1", "X"}, {"doc", "P1", "A", "X"}, 0, 2, "P1"},
      {"a sketch in another product", {"doc", "P1", "X"}, {"doc", "P2", "S"}, 1, 1, "P2"},
      {"a sketch in the same product", {"doc", "P1", "X"}, {"doc", "P1", "S"}, 1, 1, "P1"},
  };
  // With no lowlight window there is no viewer of ours to check, and neither product may carry the
  // exception. With two, both viewers must reach the same state with the same number of draws.
  for (int windows = 0; windows <= 2; ++windows) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(windows) + " lowlight windows");
      ZEMFrmEditor* editor = NewPathEditor();
      ZEMFrmEditor* other = NewPathEditor();
      MakeObjects();
      std::vector<ZEM3DViewer*> ours;
      for (int i = 0; i < windows; ++i) {
        ours.push_back(Viewer3D("ours"));
        (new TstLowlightWindow(ZEMString("a.model"), editor))->SetViewer(ours.back());
      }
      // Two controls: a plain window of the same editor, and a lowlight window of another editor.
      // The changes below must reach neither, so both keep the switch at 0 and are not drawn.
      ZEM3DViewer* plainViewer = Viewer3D("plain");
      (new ZEMFrmWindow(ZEMString("a.model"), editor))->SetViewer(plainViewer);
      ZEM3DViewer* foreign = Viewer3D("foreign");
      (new TstLowlightWindow(ZEMString("b.model"), other))->SetViewer(foreign);
      Activate(editor, c.first);
      Activate(editor, c.second);
      for (ZEM3DViewer* viewer : ours) {
        EXPECT_EQ(viewer->GetSupport()->GetLowlightMode(), c.lowlight);
        EXPECT_EQ(viewer->GetDrawCount(), c.draws);
      }
      for (ZEM3DViewer* untouched : {plainViewer, foreign}) {
        EXPECT_EQ(untouched->GetSupport()->GetLowlightMode(), 0);
        EXPECT_EQ(untouched->GetDrawCount(), 0);
      }
      for (const char* product : {"P1", "P2"})
        EXPECT_EQ(Exception(product), windows > 0 && std::string(c.lit) == product) << product;
      // Both editors are closed in every round, so the next one starts without windows from this
      // one that could be switched or drawn as well.
      editor->Close();
      other->Close();
      Idle();
    }
  }
  ZEMVisManager::GetVisManager()->ClearCalls();
}

TEST_F(ActiveObjectHighlightTest, AModifiedProductAppliesTheLowlightAgainAndTheSubscriptionFollows) {
  ZEMFrmEditor* editor = NewPathEditor();
  MakeObjects();
  ZEM3DViewer* viewer = Viewer3D("ours");
  (new TstLowlightWindow(ZEMString("a.model"), editor))->SetViewer(viewer);
  Activate(editor, {"doc", "P1"});
  EXPECT_TRUE(Exception("P1"));
  // The dispatcher belongs to P1, which the map keeps alive, so the pointer can still be asked
  // after the path has moved on to P2.
  ZEMNotificationDispatcher* p1 = kinds.at("P1")->GetDispatcher();
  EXPECT_EQ(p1->GetCallbackCount(), 1);
  // Activating P1 has already drawn, so the checks below count from here. The modification must
  // add exactly one draw and the Create, sent through the same dispatcher, none.
  const int draws = viewer->GetDrawCount();
  auto modify = ZEMHandle<ZEMModify>::Take(new ZEMModify(kinds.at("P1").get(), IID_ZEMBaseUnknown, 0));
  kinds.at("P1")->Dispatch(modify.get());
  EXPECT_EQ(viewer->GetDrawCount(), draws + 1) << "applied again";
  auto create = ZEMHandle<ZEMCreate>::Take(new ZEMCreate(kinds.at("X").get(), kinds.at("P1").get(), 0));
  kinds.at("P1")->Dispatch(create.get());
  EXPECT_EQ(viewer->GetDrawCount(), draws + 1) << "not a modification";
  Activate(editor, {"doc", "P2"});
  // The subscription moves with the lit product: P1 loses its callback and P2 gains one. Closing
  // the editor must then remove the one on P2 too, as that product outlives it.
  EXPECT_EQ(p1->GetCallbackCount(), 0);
  ZEMNotificationDispatcher* p2 = kinds.at("P2")->GetDispatcher();
  EXPECT_EQ(p2->GetCallbackCount(), 1);
  // The controller goes with the editor and leaves nothing behind.
  editor->Close();
  Idle();
  EXPECT_EQ(p2->GetCallbackCount(), 0);
  ZEMVisManager::GetVisManager()->ClearCalls();
}

// As a user would, in the headless driver: a feature module's own window,
// which shows the rest in lowlight, shows the document; the dump of its
// viewer tells the priorities and which product stays lit as sub-products
// become UI-active.
TEST_F(ActiveObjectHighlightTest, AModulesLowlightWindowShowsTheUIActiveProductLit) {
  ZEMFrmEditor* editor = NewPathEditor();
  MakeCurrent(editor);
  MakeObjects();
  // The document shows its products, the first product its part.
  kinds["doc"] = ZEMHandle<TstKind>::Take(new TstBagKind("doc", "Document"));
  // P1 is made again as a bag, like the document above, before any representation is asked for. A
  // plain TstKind could not take the child added below, and the casts to ZEM3DBagRep rely on this.
  kinds["P1"] = ZEMHandle<TstKind>::Take(new TstBagKind("P1", "ASMPRODUCT"));
  auto* document = static_cast<ZEM3DBagRep*>(kinds.at("doc")->GiveRep());
  document->AddChild(kinds.at("P1")->GiveRep());
  document->AddChild(kinds.at("P2")->GiveRep());
  static_cast<ZEM3DBagRep*>(kinds.at("P1")->GiveRep())->AddChild(kinds.at("X")->GiveRep());
  // The document is made UI-active before the window exists, so the first dump shows that a window
  // opened later still comes up with the right priority.
  Activate(editor, {"doc"});
  static char lowlight[] = "lowlight";
  auto* header = new ZEMCommandHeader(ZEMString("TstLowlightWindow"), ZEMString("ZEMIsoTestCommands"),
                                      ZEMString("ZEMIsoTstPreviewCommand"), lowlight, 1);
  header->StartCommand();
  Idle();
  ZEMFrmWindow* window = nullptr;
  // The command does not hand back its window, so it is looked up in the layout by its editor and
  // its lowlight mode.
  for (ZEMFrmWindow* each : Layout()->GetWindowList(0, 0))
    if (each->GetEditor() == editor && each->IsLowlightModeOn()) window = each;
  ASSERT_NE(window, nullptr) << "the module's window";
  ZEMViewer* viewer = window->GetViewer();
  ASSERT_NE(viewer, nullptr);
  auto dump = [viewer] {
    std::string line;
    viewer->DumpState(line);
    return line.find(" reps=") == std::string::npos ? std::string() : line.substr(line.find(" reps="));
  };
  EXPECT_EQ(dump(), " reps=[ZEM3DBagRep(p=1,x=0)[ZEM3DBagRep(p=0,x=0)[ZEM3DRep(p=0,x=0)] ZEM3DRep(p=0,x=0)]]")
      << "the document, UI-active, stands out";
  // In the dump p is the priority and x the exception. The change takes p from the document (1 to
  // 0) and gives it to X (0 to 1), and sets x on P1, the product on the path.
  Activate(editor, {"doc", "P1", "X"});
  EXPECT_EQ(dump(), " reps=[ZEM3DBagRep(p=0,x=0)[ZEM3DBagRep(p=0,x=1)[ZEM3DRep(p=1,x=0)] ZEM3DRep(p=0,x=0)]]")
      << "the part rises, its product stays lit";
  EXPECT_EQ(viewer->GetSupport()->GetLowlightMode(), 1);
  // P2 is both the leaf and the product, so it gets p=1 and x=1 together, while X and P1 go back
  // to 0.
  Activate(editor, {"doc", "P2"});
  EXPECT_EQ(dump(), " reps=[ZEM3DBagRep(p=0,x=0)[ZEM3DBagRep(p=0,x=0)[ZEM3DRep(p=0,x=0)] ZEM3DRep(p=1,x=1)]]")
      << "the exception leaves the first product for the second";
  window->DeleteWindow();
  Idle();
  EXPECT_EQ(dump(), "") << "the closed window's viewer shows nothing";
  ZEMVisManager::GetVisManager()->ClearCalls();
}

}  // namespace
