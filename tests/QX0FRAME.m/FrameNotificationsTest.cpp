/*
 * Checks that the frame's notification classes answer their own names, reach subscribers under
 * those names, and keep their own copies of the values they carry. A table of factory functions
 * makes one object of each class, and each goes through a fresh callback manager to an event log.
 * The last test sends an event by name alone, with no notification object, through a layout's
 * callback manager. The notifications are reference counted, and each test releases those it
 * makes.
 */
#include <functional>
#include <memory>

#include "FrameTestSupport.h"
#include "ZEMAfrAccessChangedNotification.h"
#include "ZEMAfrCommandActivateNotification.h"
#include "ZEMAfrPaletteDynamicNotification.h"
#include "ZEMBeforeWorkshopCreateRepsNotification.h"
#include "ZEMDialogAgentsBeginActivationNotification.h"
#include "ZEMDialogAgentsEndActivationNotification.h"
#include "ZEMFrameDnDNotification.h"
#include "ZEMFrameMessageNotification.h"
#include "ZEMLtNotification.h"
#include "ZEMStateChangeNotification.h"
#include "ZEMWorkbenchChanged.h"

namespace {
// One row of the class table. Each call of make returns a new object that the caller has to
// release.
struct FamilyCase {
  const char* className;
  std::function<ZEMNotification*()> make;
};

// Captures the arguments by value and builds the object only when called. A nullptr argument keeps
// its own type in the capture, so it still converts to whatever pointer type the constructor
// takes.
template <class N, class... A>
std::function<ZEMNotification*()> Maker(A... args) {
  return [=] { return new N(args...); };
}
}  // namespace

// Each class is dispatched under its own name and is a ZEMNotification.
TEST(FrameNotifications, EveryClassAnswersItsNameAndIsANotification) {
  const ZEMListPtrZEMCommandHeader none;
  const FamilyCase cases[] = {
      {"ZEMAfrCommandActivateNotification", Maker<ZEMAfrCommandActivateNotification>(1, nullptr)},
      {"ZEMAfrPaletteDynamicNotification", Maker<ZEMAfrPaletteDynamicNotification>(none)},
      {"ZEMDialogAgentsBeginActivationNotification", Maker<ZEMDialogAgentsBeginActivationNotification>()},
      {"ZEMDialogAgentsEndActivationNotification", Maker<ZEMDialogAgentsEndActivationNotification>()},
      {"ZEMFrameDnDNotification", Maker<ZEMFrameDnDNotification>()},
      {"ZEMFrameMessageNotification", Maker<ZEMFrameMessageNotification>()},
      {"ZEMLtNotification", Maker<ZEMLtNotification>(ZEMString("Part"))},
      {"ZEMStateChangeNotification", Maker<ZEMStateChangeNotification>(nullptr, nullptr, nullptr)},
      {"ZEMAfrAccessChangedNotification", Maker<ZEMAfrAccessChangedNotification>()},
      {"ZEMBeforeWorkshopCreateRepsNotification", Maker<ZEMBeforeWorkshopCreateRepsNotification>()},
      {"ZEMWorkbenchChanged", Maker<ZEMWorkbenchChanged>()},
  };
  for (const FamilyCase& c : cases) {
    ZEMNotification* n = c.make();
    EXPECT_STREQ(n->IsA(), c.className);
    EXPECT_TRUE(n->IsAKindOf("ZEMNotification")) << c.className;

    // A manager per class, so a subscription from one row cannot answer for another.
    auto manager = std::make_unique<ZEMCallbackManager>();
    EventLog log;
    log.Listen(manager.get(), c.className);
    // No event name is given, so the dispatch has to take it from the notification's class; that
    // is what the count below proves.
    manager->DispatchCallbacks(nullptr, n);
    EXPECT_EQ(log.Count(c.className), 1) << "reached under its class name: " << c.className;
    // The dispatch leaves the test's reference in place, so it is given back here.
    n->Release();
  }
}

TEST(FrameNotifications, DragAndDropDefaultsAndCopies) {
  auto* dnd = new ZEMFrameDnDNotification();
  EXPECT_EQ(dnd->GetEffect(), 2) << "a move";
  EXPECT_EQ(dnd->GetAccess(), nullptr);
  dnd->SetType(2);
  // Any distinct address will do. It is not a real access and must never be dereferenced.
  auto* access = reinterpret_cast<ZEMCmdAccess*>(dnd);  // only compared
  dnd->SetAccess(access);
  auto* copy = new ZEMFrameDnDNotification(*dnd);
  EXPECT_EQ(copy->GetType(), 2);
  EXPECT_EQ(copy->GetEffect(), 2);
  EXPECT_EQ(copy->GetAccess(), access);
  // The reference count must not be copied along with the values: the copy starts with one
  // reference of its own, which is why both objects are released separately below.
  EXPECT_EQ(copy->GetRefCount(), 1u) << "a copy is a new object";
  copy->Release();
  dnd->Release();
}

TEST(FrameNotifications, CarriedValuesAreCopies) {
  auto* lt = new ZEMLtNotification(ZEMString("Part"));
  ZEMString name = lt->GetName();
  // Changes only the test's variable; had GetName handed out the notification's own text, the
  // check below would read "Drawing".
  name = ZEMString("Drawing");
  EXPECT_EQ(lt->GetName(), "Part");
  lt->Release();

  ZEMListPtrZEMCommandHeader headers;
  // The list needs one element, whatever it points to. The pointer is no command header, so
  // nothing here may follow it.
  headers.Append(reinterpret_cast<ZEMCommandHeader*>(&headers));  // only counted
  auto* palette = new ZEMAfrPaletteDynamicNotification(headers);
  // Empties the source list after the notification was made; the size of 1 below shows that the
  // notification holds a list of its own.
  headers.RemoveAll();
  EXPECT_EQ(palette->GetHeaderList().Size(), 1);
  palette->Release();
}

TEST(FrameNotifications, WorkbenchChangeReachesTheLayoutWithoutNotification) {
  auto* layout = new ZEMFrmLayout();
  EventLog log;
  log.Listen(layout->GetCallbackManager(), ZEMWorkbenchChanged::ClassName());
  // Without a notification there is no class to take the event name from, so the caller has to
  // pass it.
  layout->GetCallbackManager()->DispatchCallbacks(ZEMWorkbenchChanged::ClassName(), nullptr);
  // An ASSERT, because the next line reads the first element and needs it to exist.
  ASSERT_EQ(log.events.size(), 1u);
  EXPECT_EQ(log.notifications[0], nullptr);
  layout->Release();
}
