// The headers users made: their records, the headers made from them, and
// the records following what is changed on those headers.
#include <string>
#include <vector>

#include "GlobalTestSupport.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMExternalObject.h"
#include "ZEMHeaderAttributes.h"
#include "ZEMNotification.h"
#include "ZEMRuntimeHeader.h"
#include "ZEMSysWeakRef.h"

namespace {

ZEMHeaderAttributes* UserRecord(const char* id, const char* library, const char* className, const char* argument,
                            const char* title = "", const char* category = "") {
  return new ZEMHeaderAttributes(ZEMString(id), ZEMString(library), ZEMString(className), ZEMString(argument),
                                 ZEMUnicodeString::FromUTF8(category), ZEMUnicodeString::FromUTF8(title));
}

class UserHeadersTest : public GlobalBuildTest {};

TEST(HeaderAttributesTest, AChainBelongsToItsHeadAndGoesWithItOneRecordAtATime) {
  ZEMHeaderAttributes* head = UserRecord("A", "LibA", "ClsA", "argA", "Title A", "Macros");
  EXPECT_EQ(head->GetIconName(), "");
  EXPECT_EQ(head->GetAccelerator().ToUTF8(), "");
  EXPECT_EQ(head->GetUserAlias().ToUTF8(), "");
  EXPECT_EQ(head->GetCategory2().ToUTF8(), "Macros");
  ZEMHeaderAttributes* last = head;
  std::vector<ZEMSysWeakRef> records{ZEMSysWeakRef(head)};
  for (int i = 0; i < 100000; ++i) {
    auto* record = new ZEMHeaderAttributes();
    last->SetNext(record);
    last = record;
    if (i < 3) records.emplace_back(record);
  }
  last->SetNext(UserRecord("Z", "", "", ""));
  EXPECT_EQ(ZEMHeaderAttributes::Find(head, ZEMString("Z")), last->GetNext());
  EXPECT_EQ(ZEMHeaderAttributes::Find(head, ZEMString("A")), head);
  EXPECT_EQ(ZEMHeaderAttributes::Find(head, ZEMString("B")), nullptr);
  EXPECT_EQ(ZEMHeaderAttributes().GetID(), "") << "a default record has no identifier";
  head->Release();
  for (const ZEMSysWeakRef& record : records) EXPECT_EQ(record.Get(), nullptr);
}

// What CreateInstanceFromAttributes makes of a record.
TEST_F(UserHeadersTest, ARecordMakesARuntimeHeaderAccordingToWhatItNames) {
  Build();
  ZEMScopedTempDir dir("zem-macro");
  const std::string script = dir.path() + "/macro.vbs";
  ZEMWriteTestFile(script, "' macro\n");
  struct Case {
    const char* what;
    const char* id;
    const char* library;
    const char* className;
    std::string argument;
    bool made;
    const char* pointedText;  // the text the command receives, null for none
  };
  const Case cases[] = {
      {"argument", "UsrArg", "UsrLib", "UsrCmd", "the argument", true, "the argument"},
      {"class only", "UsrCls", "", "UsrCmd", "", true, "NULL"},
      {"library only", "UsrLibOnly", "UsrLib", "", "", true, nullptr},
      {"neither class nor library", "UsrNothing", "", "", "", false, nullptr},
      {"no identifier", "", "UsrLib", "UsrCmd", "x", false, nullptr},
      {"macro batch without its file", "UsrMacro", "UsrLib", "MacroBatch", dir.path() + "/missing.vbs", false, nullptr},
      {"macro batch with its file", "UsrMacro2", "UsrLib", "MacroBatch", script, true, nullptr},
  };
  l_ZEMApplicationFrame* letter = Letter();
  for (const Case& c : cases) {
    ZEMHeaderAttributes* record = UserRecord(c.id, c.library, c.className, c.argument.c_str());
    ZEMCommandHeader* header = letter->CreateInstanceFromAttributes(record);
    EXPECT_EQ(header != nullptr, c.made) << c.what;
    if (header) {
      EXPECT_STREQ(header->IsA(), "ZEMRuntimeHeader") << c.what;
      EXPECT_EQ(Header(c.id), header) << c.what;
      EXPECT_EQ(header->GetName(), c.library) << c.what;
      EXPECT_EQ(header->GetClass(), c.className) << c.what;
      if (c.pointedText) {
        ASSERT_NE(header->GetPtrArgument(), nullptr) << c.what;
        EXPECT_EQ(*static_cast<ZEMString*>(header->GetPtrArgument()), c.pointedText) << c.what;
      }
    }
    record->Release();
  }
  EXPECT_EQ(letter->CreateInstanceFromAttributes(nullptr), nullptr);
}

TEST_F(UserHeadersTest, TheRecordsValuesGoToItsHeaderAndLaterChangesComeBack) {
  Build();
  l_ZEMApplicationFrame* letter = Letter();
  ZEMHeaderAttributes* record = UserRecord("UsrMacro", "UsrLib", "UsrCmd", "", "My Macro", "Macros");
  record->SetIconName(ZEMString("I_UsrMacro"));
  record->SetAccelerator(ZEMUnicodeString::FromUTF8("Ctrl+M"));
  record->SetUserAlias(ZEMUnicodeString::FromUTF8("mm"));
  ZEMHeaderAttributes* other = UserRecord("UsrOther", "UsrLib", "UsrCmd", "");
  record->SetNext(other);
  letter->SetUserHeaders(record);
  ZEMCommandHeader* header = letter->CreateInstanceFromAttributes(record);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->GetTitle().ToUTF8(), "My Macro");
  EXPECT_EQ(header->GetIconName(0), "I_UsrMacro");
  EXPECT_EQ(header->GetAccelerator().ToUTF8(), "Ctrl+M");
  EXPECT_EQ(header->GetUserAlias().ToUTF8(), "mm");
  EXPECT_EQ(header->GetCategory2().ToUTF8(), "Macros");

  header->SetTitle(ZEMUnicodeString::FromUTF8("Renamed"));
  header->SetIconName(ZEMString("I_Other"), 0);
  header->SetIconName(ZEMString("IP_Other"), 2);
  header->SetAccelerator(ZEMUnicodeString::FromUTF8("Ctrl+R"));
  header->SetUserAlias(ZEMUnicodeString::FromUTF8("rn"));
  EXPECT_EQ(record->GetTitle().ToUTF8(), "Renamed");
  EXPECT_EQ(record->GetIconName(), "I_Other") << "only the normal icon is recorded";
  EXPECT_EQ(record->GetAccelerator().ToUTF8(), "Ctrl+R");
  EXPECT_EQ(record->GetUserAlias().ToUTF8(), "rn");
  EXPECT_EQ(other->GetTitle().ToUTF8(), "") << "the other record keeps its own";

  // A frame header of an identifier with a record leaves the record alone.
  Header("FileOpen")->SetTitle(ZEMUnicodeString::FromUTF8("Open It"));
  EXPECT_EQ(ZEMHeaderAttributes::Find(record, ZEMString("FileOpen")), nullptr);
}

// A record from the settings chooses neither a module path nor a class that
// no loaded module offers: such a header starts nothing and says so.
TEST_F(UserHeadersTest, AHeaderOfABadRecordLoadsNoModuleAndFailsToStart) {
  Build();
  struct Case {
    const char* id;
    const char* library;
    const char* className;
  };
  const Case cases[] = {
      {"UsrPath", "../../tmp/evil", "UsrCmd"},
      {"UsrAbsolute", "/tmp/libevil", "UsrCmd"},
      {"UsrUnknownClass", "ZEMFrmTestWorkshops", "NoSuchCommandClass"},
  };
  for (const Case& c : cases) {
    ZEMHeaderAttributes* record = UserRecord(c.id, c.library, c.className, "");
    const int attempts = ZEMGetModuleLoadAttemptCount();
    ZEMCommandHeader* header = Letter()->CreateInstanceFromAttributes(record);
    ASSERT_NE(header, nullptr) << c.id;
    std::vector<std::string> events;
    ZEMEventSubscriber listener;
    listener.AddCallback(header, ZEMCommandHeader::Generic(),
                         [&](const char* name, void*, ZEMNotification* notification, void*, int) {
                           events.push_back(notification ? notification->IsA() : (name ? name : ""));
                         });
    EXPECT_EQ(header->StartCommand(), nullptr) << c.id;
    EXPECT_EQ(events, std::vector<std::string>{ZEMCommandHeader::CommandFailed()}) << c.id;
    if (std::string(c.library).find('/') != std::string::npos) {
      EXPECT_EQ(ZEMGetModuleLoadAttemptCount(), attempts) << c.id << ": no file is looked at";
      EXPECT_EQ(ZEMIsModuleLoaded(c.library), 0) << c.id;
    }
    listener.RemoveSubscriberCallbacks(header);
    record->Release();
  }
}

// Each workshop change makes again, in the current header list, the user
// headers it lacks.
TEST_F(UserHeadersTest, AWorkshopChangeMakesTheMissingUserHeadersAgain) {
  Build();
  l_ZEMApplicationFrame* letter = Letter();
  ZEMHeaderAttributes* record = UserRecord("UsrMacro", "UsrLib", "UsrCmd", "arg", "My Macro");
  record->SetNext(UserRecord("UsrOther", "UsrLib", "UsrCmd", ""));
  letter->SetUserHeaders(record);
  ZEMCommandHeaderList editorList(1);
  ZEMCommandHeaderList::SetCurrentList(&editorList);
  auto* workshop = new ZEMCmdWorkshop(ZEMString("UsrWs"), ZEMCmdAccess::User);
  letter->SetCurrentWorkshopFromContext(workshop, 0);
  ZEMCommandHeader* made = editorList.GetHeader(ZEMString("UsrMacro"), 0);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetTitle().ToUTF8(), "My Macro");
  EXPECT_NE(editorList.GetHeader(ZEMString("UsrOther"), 0), nullptr);
  const int count = editorList.GetCount(0);
  letter->SetCurrentWorkshopFromContext(workshop, 0);
  EXPECT_EQ(editorList.GetCount(0), count) << "present ones are not made twice";
  letter->SetCurrentWorkshopFromContext(nullptr, 0);
  ZEMCommandHeaderList::SetCurrentList(nullptr);
  workshop->Release();
}

}  // namespace
