// The selection filter's messages carry copies of their payloads.
#include <gtest/gtest.h>

#include "ZEMChangeActiveClasses.h"
#include "ZEMChangeClassFilterMode.h"
#include "ZEMChangeDisplayedClasses.h"
#include "ZEMChangeUserClasses.h"
#include "ZEMGiveAgentClasses.h"
#include "ZEMHandle.h"
#include "ZEMResetFilter.h"

namespace {

// Runs the same checks on each class given: N must be constructible from a list, copyable and
// assignable, and must expose _Classes. SCOPED_TRACE in the body names the class in a failure,
// since the line numbers are the same for each of them.
template <class N>
void ExpectListCopied(const char* className) {
  SCOPED_TRACE(className);
  ZEMListValZEMString classes{ZEMString("Face"), ZEMString("Edge")};
  auto notification = ZEMHandle<N>::Take(new N(classes));
  // The caller's list now has three names; the notification must still hold the two it was made
  // with.
  classes.Append(ZEMString("Vertex"));
  EXPECT_EQ(notification->_Classes, (ZEMListValZEMString{ZEMString("Face"), ZEMString("Edge")}));
  EXPECT_STREQ(notification->IsA(), className);
  EXPECT_TRUE(notification->IsAKindOf("ZEMNotification"));
  auto copy = ZEMHandle<N>::Take(new N(*notification));
  EXPECT_EQ(copy->_Classes, notification->_Classes);
  // Starting from a different list shows that assignment replaces the old content: Body must be
  // gone, not joined by Face and Edge.
  ZEMListValZEMString other{ZEMString("Body")};
  N assigned(other);
  assigned = *notification;
  EXPECT_EQ(assigned._Classes, notification->_Classes);
  notification->_Classes.RemoveAll();
  EXPECT_EQ(copy->_Classes.Size(), 2) << "the copy has its own list";
}

TEST(SelectionFilterNotificationsTest, EachCarriesItsOwnCopyOfThePayload) {
  ExpectListCopied<ZEMChangeActiveClasses>("ZEMChangeActiveClasses");
  ExpectListCopied<ZEMChangeDisplayedClasses>("ZEMChangeDisplayedClasses");
  ExpectListCopied<ZEMChangeUserClasses>("ZEMChangeUserClasses");

  auto mode = ZEMHandle<ZEMChangeClassFilterMode>::Take(new ZEMChangeClassFilterMode(3));
  // Made with 0, so the 3 read below can come only from the assignment.
  ZEMChangeClassFilterMode assigned(0);
  assigned = *mode;
  EXPECT_EQ(assigned._Mode, 3);
  EXPECT_EQ(ZEMChangeClassFilterMode(*mode)._Mode, 3);
  EXPECT_STREQ(mode->IsA(), "ZEMChangeClassFilterMode");

  auto give = ZEMHandle<ZEMGiveAgentClasses>::Take(new ZEMGiveAgentClasses());
  auto reset = ZEMHandle<ZEMResetFilter>::Take(new ZEMResetFilter());
  EXPECT_STREQ(give->IsA(), "ZEMGiveAgentClasses");
  EXPECT_STREQ(reset->IsA(), "ZEMResetFilter");
}

}  // namespace
