/*
 * Starts commands from headers and follows what a start leaves behind: events, messages, usage
 * statistics, the crash context, the last-command texts and help registrations. Press starts a
 * command as a widget would, Turn lets a pending activation or destruction happen, and Stop
 * cancels. Several test commands answer their argument and activation in their name, so many
 * checks compare names. The last-command texts and the records are shared between starts, which is
 * why several loops clear or snapshot them and take their header out of the list before the next
 * round.
 */
#include <string>
#include <vector>

#include "HeadersStartSupport.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMHandle.h"
#include "ZEMHelpIdToURL.h"
#include "ZEMIAfrCommandHeaderArgument.h"
#include "ZEMIHelp.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMRedoOrRepeatHeader.h"

namespace {

using Strings = std::vector<std::string>;

std::string NameOf(ZEMCommand* command) { return command ? command->GetName().str() : "<none>"; }

// With start position 0, rfind can match at the very beginning alone, which makes it a prefix test
// without searching the rest of the text.
Strings StartingWith(const Strings& texts, const std::string& prefix) {
  Strings kept;
  for (const std::string& text : texts)
    if (text.rfind(prefix, 0) == 0) kept.push_back(text);
  return kept;
}

// The texts of a statistics record as "key=value".
Strings TextsOf(const ZEMStatisticsCategory::Record& record) {
  // The order of the record is kept, because the comparison is made on whole vectors.
  Strings texts;
  for (const auto& [key, value] : record.texts) texts.push_back(key + "=" + value);
  return texts;
}

// ---------------------------------------------------------------- refusal

TEST_F(HeadersStartTest, OnlyVariantsAreRefusedAndARefusalRecordsNothing) {
  struct Case {
    const char* what;
    // A variant is a TstFamilyHeader, the class that can refuse a start.
    bool variant;
    ZEMFrmState state;
    bool suspended;  // the header's last command is suspended
    bool starts;
  };
  for (const Case& c : {
           Case{"available plain header", false, 1, false, true},
           Case{"unavailable plain header: never refused", false, 0, false, true},
           Case{"available variant", true, 1, false, true},
           Case{"unavailable variant", true, 0, false, false},
           Case{"variant whose command is suspended", true, 1, true, false},
       }) {
    ZEMCommandHeader* header = Declare("Refusable", "ZEMHdrTstCommand", c.state, c.variant);
    // Calling the callback directly puts the header in the suspended state without running a
    // command first. The refusal then comes from that state, as the availability is still 1.
    if (c.suspended) header->DeactivateCB(nullptr, nullptr, nullptr, nullptr, 0);
    EventRecorder events;
    events.Listen(header, ZEMCommandHeader::Generic());
    // Both counts are taken after the setup and before the press, so a difference can come just
    // from the start itself.
    const auto records = Statistics()->GetRecords().size();
    const auto entries = ZEMFrmAbendInfo::GetEntries().size();
    ZEMCommandHeader::LastCommandName = ZEMString("");

    ZEMCommand* command = Press(header);

    EXPECT_EQ(command != nullptr, c.starts) << c.what;
    // A start ends in exactly one of the two events: a refusal sends CommandFailed and a
    // successful start sends CommandStarted.
    EXPECT_EQ(events.Count(ZEMCommandHeader::CommandFailed()), c.starts ? 0 : 1) << c.what;
    EXPECT_EQ(events.Count(ZEMCommandHeader::CommandStarted()), c.starts ? 1 : 0) << c.what;
    if (!c.starts) {
      EXPECT_EQ(Statistics()->GetRecords().size(), records) << c.what;
      EXPECT_EQ(ZEMFrmAbendInfo::GetEntries().size(), entries) << c.what;
      EXPECT_EQ(ZEMCommandHeader::LastCommandName, "") << c.what;
    }
    // Commands end before their header is released, so none of them outlives the header it reports
    // to.
    EndAllCommands();
    Global()->Unsubscribe(header);
    header->Release();
  }
}

// ---------------------------------------------------------------- not created

TEST_F(HeadersStartTest, ACommandThatCannotBeMadeIsReportedAndRecordedAsAFailure) {
  struct Case {
    const char* what;
    const char* className;
    const char* catalogue;  // "unaccessible" text of the catalogue "ZEMCommandHeader", if any
    const char* message;
  };
  for (const Case& c : {
           Case{"unknown class", "ZEMHdrTstMissing", nullptr, "Missing is an unaccessible command"},
           Case{"not a command", "ZEMHdrTstNotACommand", nullptr, "Missing is an unaccessible command"},
           Case{"catalogue text", "ZEMHdrTstMissing", " cannot start", "Missing cannot start"},
       }) {
    // Drops the catalogue loaded in an earlier round, so the text written next is the one read.
    ZEMMsgCatalog::ResetForTests();
    if (c.catalogue)
      WriteMsgCatalog("ZEMCommandHeader", std::string("unaccessible = \"") + c.catalogue + "\";\n");
    ZEMCommandHeader* header = Declare("Missing", c.className);
    EventRecorder events;
    events.Listen(header, ZEMCommandHeader::Generic());
    Envelope()->ClearMessages();

    EXPECT_EQ(Press(header), nullptr) << c.what;

    // The catalogue text follows the header's name directly and therefore brings its own leading
    // blank: "Missing" and " cannot start" give "Missing cannot start".
    EXPECT_EQ(Messages(0), Strings{c.message}) << c.what;
    EXPECT_EQ(events.events, Strings{ZEMCommandHeader::CommandFailed()}) << c.what;
    // The statistics record of the attempt is closed as a failure, and
    // nothing else remembers a start.
    ASSERT_FALSE(Statistics()->GetRecords().empty());
    const ZEMStatisticsCategory::Record& record = Statistics()->GetRecords().back();
    EXPECT_TRUE(record.closed) << c.what;
    // A status other than 0 marks the failure; a command stopped normally closes its record with
    // 0.
    EXPECT_NE(record.closeStatus, 0) << c.what;
    EXPECT_EQ(header->GetLastStatisticIdentifier(), -1) << c.what;
    EXPECT_TRUE(ZEMFrmAbendInfo::GetEntries().empty()) << c.what;
    EXPECT_EQ(ZEMCommandHeader::LastCommandName, "") << c.what;
    Global()->Unsubscribe(header);
    header->Release();
    // An empty catalogue keeps the text of the last row out of later tests.
    WriteMsgCatalog("ZEMCommandHeader", "");
  }
}

TEST_F(HeadersStartTest, AClsidHeaderOfThePlainClassIsAlwaysUnaccessible) {
  auto* header = new ZEMCommandHeader();
  // With two texts the header is of the CLSID kind, which this class cannot create, so the press
  // ends in the message for an unaccessible command.
  header->Initialize(ZEMString("ByClsid"), ZEMString("{00000000-0000-0000-0000-000000000001}"));
  EXPECT_EQ(header->HasCommand(), 2);
  EXPECT_EQ(Press(header), nullptr);
  EXPECT_EQ(Messages(0), Strings{"ByClsid is an unaccessible command"});
}

TEST_F(HeadersStartTest, AnEmptyClassLetsTheLibraryNameTheClass) {
  // (identifier, class name, argument, state): the library text is the
  // class, created from the module of that name.
  auto* header = new ZEMCommandHeader(ZEMString("ByLibrary"), ZEMString(kTestModule), ZEMString("text"), 1);
  // The second text went to the library field, and the name below shows that the class made from
  // it received the argument "text".
  EXPECT_TRUE(header->GetClass().IsEmpty());
  EXPECT_EQ(NameOf(Press(header)), "ZEMHdrTestCommands:text");
}

TEST_F(HeadersStartTest, StartingByIdentifierMakesAHeaderOnlyForANonEmptyIdentifier) {
  const int loadsBefore = ZEMGetModuleLoadAttemptCount();
  // The header made for an unknown identifier starts the class bearing its
  // name; only a module of that name could make it, and none is loaded for a
  // name that is not bare.
  for (const char* identifier : {"Nowhere", "../lib/evil", "a b"}) {
    Envelope()->ClearMessages();
    // The start first makes a header for the unknown identifier, and that header stays in the list
    // even though its command cannot be made.
    EXPECT_EQ(ZEMCommandHeader::StartCommand(ZEMString(identifier)), nullptr) << identifier;
    ZEMCommandHeader* made = Find(identifier);
    ASSERT_NE(made, nullptr) << identifier;
    EXPECT_EQ(made->GetName(), identifier);
    EXPECT_EQ(made->HasCommand(), 0);
    EXPECT_EQ(Messages(0), Strings{std::string(identifier) + " is an unaccessible command"});
  }
  // Three starts give one load attempt: "../lib/evil" and "a b" are not bare names and are turned
  // down before a module is looked for.
  EXPECT_EQ(ZEMGetModuleLoadAttemptCount(), loadsBefore + 1) << "only \"Nowhere\" was looked for";
  EXPECT_EQ(ZEMIsModuleLoaded("Nowhere"), 0);

  const int count = Global()->GetCount(0);
  EXPECT_EQ(ZEMCommandHeader::StartCommand(ZEMString("")), nullptr);
  EXPECT_EQ(Global()->GetCount(0), count) << "no header for an empty identifier";

  // An existing header is the one started.
  ZEMCommandHeader* header = Declare("Known", "ZEMHdrTstCommand");
  ZEMCommand* command = nullptr;
  // The start runs as an analysis of the event loop, and the command comes back through the
  // captured variable.
  ZEMEventLoop::Get().RunAsAnalysis([&] { command = ZEMCommandHeader::StartCommand(ZEMString("Known")); });
  Track(command);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(header->GetRunningCommands()->Size(), 1);
}

// ---------------------------------------------------------------- a command's life

TEST_F(HeadersStartTest, TheHeaderFollowsItsCommandsLife) {
  ZEMCommandHeader* header = Declare("Follow", "ZEMHdrTstCommand");
  header->SetTitle(ZEMUStr("Follow me"));
  ZEMCommandHeader* other = Declare("Other", "ZEMHdrTstCommand");
  EventRecorder events;
  events.Listen(header, ZEMCommandHeader::Generic());

  ZEMCommand* command = Press(header);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(header->GetCmdState(), 0) << "activation comes at the next turn";
  EXPECT_EQ(header->GetRunningCommands()->Size(), 1);
  EXPECT_EQ(header->GetStartMode(), ZEMCommandModeShared);
  // This turn lets the pending activation happen, and the state goes from 0 to 1. The turn after
  // the other header's press takes it to 2, which is the suspended state.
  Turn();
  EXPECT_EQ(header->GetCmdState(), 1);
  EXPECT_STREQ(ZEMFrmAbendInfo::GetCommandState(command), "ON");
  EXPECT_EQ(ZEMFrmAbendInfo::GetCurrentCommand(), command);

  // A shared command suspends it; it resumes when that one ends.
  ZEMCommand* intruder = Press(other);
  Turn();
  EXPECT_EQ(header->GetCmdState(), 2);
  EXPECT_STREQ(ZEMFrmAbendInfo::GetCommandState(command), "DEACTIVATED");
  ZEMCommandDeletion(intruder);
  // The resume happens inside the deletion, since no Turn stands between the two lines.
  EXPECT_EQ(header->GetCmdState(), 1);

  Stop(header);
  EXPECT_EQ(header->GetCmdState(), 0);
  EXPECT_STREQ(ZEMFrmAbendInfo::GetCommandState(command), "OFF");
  EXPECT_EQ(header->GetRunningCommands()->Size(), 0);
  // Once no command is left, the start mode answers 3.
  EXPECT_EQ(header->GetStartMode(), 3);
  Turn();  // the cancelled command goes

  EXPECT_EQ(events.events, (Strings{ZEMCommandHeader::CommandStarted(), ZEMCommandHeader::Activate(),
                                    ZEMCommandHeader::Deactivate(), ZEMCommandHeader::Activate(),
                                    ZEMCommandHeader::Cancel()}));
  // The other header reports too, so the messages are filtered by the title of this one. The
  // second "started" is the resume after the suspension.
  EXPECT_EQ(StartingWith(Messages(4), "Follow me"),
            (Strings{"Follow me started", "Follow me suspended", "Follow me started", "Follow me canceled"}));
}

TEST_F(HeadersStartTest, ACommandDestroyedWithoutCancelEndsWithTheDeleteEvent) {
  ZEMCommandHeader* header = Declare("Deleted", "ZEMHdrTstCommand");
  EventRecorder events;
  events.Listen(header, ZEMCommandHeader::Generic());
  ZEMCommand* command = Press(header);
  Turn();
  ZEMCommandDeletion(command);
  // Delete takes the place of Cancel at the end, so a listener can tell a destroyed command from a
  // cancelled one.
  EXPECT_EQ(events.events, (Strings{ZEMCommandHeader::CommandStarted(), ZEMCommandHeader::Activate(),
                                    ZEMCommandHeader::Delete()}));
  EXPECT_EQ(header->GetCmdState(), 0);
  EXPECT_EQ(header->GetRunningCommands()->Size(), 0);
  const auto& points = ZEMMonitoringRecorder::Get().GetPoints();
  ASSERT_EQ(points.size(), 2u);
  EXPECT_TRUE(points[0].start);
  EXPECT_FALSE(points[1].start);
  for (const auto& point : points) {
    // The command is already destroyed, so its address is compared as a plain pointer and not read
    // through.
    EXPECT_EQ(point.command, static_cast<const void*>(command));
    EXPECT_EQ(point.className, "ZEMHdrTstCommand");
    EXPECT_EQ(point.type, 1);
  }
}

// ---------------------------------------------------------------- records

TEST_F(HeadersStartTest, TheUsageStatisticsRecordTheStartAndTheModeOfTheCommand) {
  auto* workshop = new ZEMCmdWorkshop(ZEMString("PartWks"), ZEMCmdAccess::Declared);
  auto* workbench = new ZEMCmdWorkbench(ZEMString("PartWkb"), ZEMCmdAccess::Declared);
  ZEMFrmContext::GetContext()->SetWorkshop(workshop, 0);
  struct Case {
    const char* what;
    const char* className;
    bool workbench;
    Strings texts;
    std::vector<int> activation;
    std::vector<int> suspension;
  };
  // A current workbench takes the place of the workshop in the texts. The background command also
  // gets a suspension mark next to its activation mark, while the foreground command has none.
  for (const Case& c : {
           Case{"foreground in a workshop",
                "ZEMHdrTstCommand",
                false,
                {"NLS=Recorded", "CurrentWorkshop=PartWks", "NLS_CurrentWorkshop=PartWks", "Origin_Header=Global",
                 "mode=ForegroundCmd"},
                {2},
                {}},
           Case{"background in a workbench",
                "ZEMHdrTstBackgroundCommand",
                true,
                {"NLS=Recorded", "CurrentWorkbench=PartWkb", "NLS_CurrentWorkbench=PartWkb", "Origin_Header=Global",
                 "mode=BackgroundCmd"},
                {2},
                {2}},
       }) {
    // Null leaves the workshop without a current workbench, so the first row records the workshop.
    workshop->SetCurrentWorkbench(c.workbench ? workbench : nullptr);
    ZEMCommandHeader* header = Declare("Recorded", c.className);
    Press(header);
    // Activation comes at this turn, so the activation marks are checked after it.
    Turn();
    ASSERT_EQ(Statistics()->GetRecords().size(), 1u) << c.what;
    const ZEMStatisticsCategory::Record& record = Statistics()->GetRecords()[0];
    EXPECT_EQ(record.key, "Command");
    EXPECT_EQ(record.value, "Recorded");
    EXPECT_EQ(header->GetLastStatisticIdentifier(), record.id) << c.what;
    EXPECT_EQ(TextsOf(record), c.texts) << c.what;
    EXPECT_EQ(record.activationMarks, c.activation) << c.what;
    EXPECT_EQ(record.suspensionMarks, c.suspension) << c.what;
    EXPECT_EQ(Statistics()->GetPrepareCalls(), (std::vector<std::pair<int, int>>{{0x310000, 0}})) << c.what;
    Stop(header);
    EXPECT_TRUE(Statistics()->GetRecords()[0].closed) << c.what;
    EXPECT_EQ(Statistics()->GetRecords()[0].closeStatus, 0) << c.what;
    EXPECT_EQ(header->GetLastStatisticIdentifier(), -1) << c.what;
    EndAllCommands();
    Global()->Unsubscribe(header);
    header->Release();
    // The next round expects exactly one record, so the one of this round is removed.
    Statistics()->Clear();
  }
  ZEMFrmContext::GetContext()->SetWorkshop(nullptr, 0);
  workshop->Release();
  workbench->Release();
}

TEST_F(HeadersStartTest, ARestartClosesTheOpenRecordAndOpensItsOwn) {
  ZEMCommandHeader* header = Declare("Restarted", "ZEMHdrTstLazyCommand");
  Press(header);
  const int first = header->GetLastStatisticIdentifier();
  // Pressed again with the first command still running. The header tracks one open record, so the
  // restart closes the first one. The end of a command is not the cause, because both still run.
  Press(header);
  const int second = header->GetLastStatisticIdentifier();
  ASSERT_EQ(Statistics()->GetRecords().size(), 2u);
  EXPECT_NE(first, second);
  EXPECT_TRUE(Statistics()->GetRecord(first)->closed);
  EXPECT_FALSE(Statistics()->GetRecord(second)->closed);
  EXPECT_EQ(header->GetRunningCommands()->Size(), 2);
}

TEST_F(HeadersStartTest, TheNotifierIsInTransactionModeDuringTheStartOnly) {
  // The second class cannot be made, so the pair of calls must also come when the start fails: a
  // first call with -1 enters the mode and a second with 0 leaves it.
  for (const char* className : {"ZEMHdrTstCommand", "ZEMHdrTstMissing"}) {
    ZEMNotifierTransactionRecorder::Get().Clear();
    ZEMCommandHeader* header = Declare(className, className);
    Press(header);
    EXPECT_EQ(ZEMNotifierTransactionRecorder::Get().GetCalls(), (std::vector<std::pair<int, int>>{{-1, 0}, {0, 0}}))
        << className;
  }
}

TEST_F(HeadersStartTest, TheCrashContextRecordsCommandsThatWereMade) {
  ZEMCommandHeader* header = Declare("Crashy", "ZEMHdrTstCommand");
  header->SetTitle(ZEMUStr("Crash title"));
  ZEMCommand* command = Press(header);
  ASSERT_EQ(ZEMFrmAbendInfo::GetEntries().size(), 1u);
  // A copy, because the later presses change the list of entries.
  const ZEMFrmAbendInfo::Entry entry = ZEMFrmAbendInfo::GetEntries()[0];
  EXPECT_EQ(entry.name, ZEMUStr("Crash title(ID=Crashy)"));
  EXPECT_EQ(entry.className, "ZEMHdrTstCommand");
  EXPECT_EQ(entry.module, kTestModule);
  EXPECT_EQ(entry.key, static_cast<const void*>(command));
  EXPECT_EQ(entry.state, "ON");
  ASSERT_NE(ZEMFrmAbendInfo::Get().Dump(), nullptr);
  // The dump counts from 1, so entry 0 appears as cmdName[1].
  EXPECT_NE(std::string(ZEMFrmAbendInfo::Get().Dump()).find("?cmdName[1]=Crash title(ID=Crashy)"), std::string::npos);
  // Ten entries at most, the oldest first out.
  for (int i = 0; i < 12; ++i) Press(header);
  // Thirteen starts were made, 1 above and 12 in the loop, so the three oldest entries are gone.
  EXPECT_EQ(ZEMFrmAbendInfo::GetEntries().size(), 10u);
}

// ---------------------------------------------------------------- last command

TEST_F(HeadersStartTest, TheLastCommandIsTheLastHeaderStartedWithTheFlagAndWithoutTheMarker) {
  // Made with no current editor, the repeat header follows no engine.
  auto* redo = new ZEMRedoOrRepeatHeader(ZEMString("RedoOrRepeat"));
  EXPECT_EQ(redo->GetAvailability(1), 0) << "nothing to repeat yet";
  ZEMCommandHeader* first = Declare("FirstCmd", "ZEMHdrTstCommand");
  first->SetArgument(ZEMString("first argument"));
  first->SetTitle(ZEMUStr("First"));

  Press(first);
  EXPECT_EQ(ZEMCommandHeader::LastCommandName, "FirstCmd");
  EXPECT_EQ(ZEMCommandHeader::LastCommandArgument, "first argument");
  EXPECT_EQ(ZEMCommandHeader::GetCurrentArgument(), "first argument");
  EXPECT_EQ(redo->GetAvailability(1), 0) << "without an engine it never changes";

  struct Case {
    const char* what;
    std::function<ZEMCommandHeader*()> declare;
  };
  // The failed start leaves no trace in the last-command texts. The second header names a class
  // that can be made, but with its flag off it leaves them alone too.
  for (const Case& c : {
           Case{"a failed start", [] { return Declare("Failing", "ZEMHdrTstMissing"); }},
           Case{"a header without the last-command flag",
                [] {
                  // Declare builds a TstFamilyHeader when its last argument is true, and the cast
                  // relies on that.
                  auto* header = static_cast<TstFamilyHeader*>(Declare("Flagless", "ZEMHdrTstCommand", 1, true));
                  header->SetLastCommandFlag(0);
                  return header;
                }},
       }) {
    Press(c.declare());
    EXPECT_EQ(ZEMCommandHeader::LastCommandName, "FirstCmd") << c.what;
    EXPECT_EQ(ZEMCommandHeader::LastCommandArgument, "first argument") << c.what;
  }

  {
    // The scope puts the NoRepeat marker in the last argument, and its destructor gives name and
    // argument back. While the marker stands, a started command changes neither text.
    ZEMCommandHeader::NoRepeatScope noRepeat;
    EXPECT_EQ(ZEMCommandHeader::LastCommandArgument, ZEMCommandHeader::NoRepeat);
    Press(Declare("Trapped", "ZEMHdrTstCommand"));
    EXPECT_EQ(ZEMCommandHeader::LastCommandName, "FirstCmd");
    EXPECT_EQ(ZEMCommandHeader::LastCommandArgument, ZEMCommandHeader::NoRepeat);
  }
  EXPECT_EQ(ZEMCommandHeader::LastCommandName, "FirstCmd");
  EXPECT_EQ(ZEMCommandHeader::LastCommandArgument, "first argument") << "both given back";

  // The marker set by hand works the same.
  ZEMCommandHeader::LastCommandArgument = ZEMString(ZEMCommandHeader::NoRepeat);
  Press(Declare("Marked", "ZEMHdrTstCommand"));
  EXPECT_EQ(ZEMCommandHeader::LastCommandName, "FirstCmd");
}

TEST_F(HeadersStartTest, TheLastHeaderHelpIsTheShortHelpOfTheLastHeaderStarted) {
  // The class cannot be made, yet the help is still taken over, so it does not depend on a
  // successful start.
  ZEMCommandHeader* header = Declare("Helped", "ZEMHdrTstMissing");
  header->SetShortHelp(ZEMUStr("Does things"));
  Press(header);
  EXPECT_EQ(ZEMCommandHeader::GetLastHeaderHelp(), ZEMUStr("Does things"));
}

// ---------------------------------------------------------------- arguments

TEST_F(HeadersStartTest, TheCommandKeepsTheTextArgumentItWasGivenWhateverTheHeaderDoes) {
  struct Case {
    const char* what;
    bool destroyHeader;
  };
  for (const Case& c : {Case{"argument changed", false}, Case{"header destroyed", true}}) {
    auto* header = new ZEMCommandHeader(ZEMString("Argued"), ZEMString(kTestModule), ZEMString("before"), 1);
    ZEMCommand* command = Press(header);
    ASSERT_NE(command, nullptr) << c.what;
    EXPECT_EQ(NameOf(command), "ZEMHdrTestCommands:before") << c.what;
    header->SetArgument(ZEMString("after"));
    // The command is waiting for its activation when the header goes, so reading the argument
    // again needs a copy that the command keeps.
    if (c.destroyHeader) {
      Global()->Unsubscribe(header);
      header->Release();
    }
    Turn();  // the command reads its argument again when activated
    EXPECT_EQ(NameOf(command), "ZEMHdrTestCommands:before:active") << c.what;
    EndAllCommands();
    // In the other case the header is already released, and a second release would touch a
    // destroyed object.
    if (!c.destroyHeader) {
      Global()->Unsubscribe(header);
      header->Release();
    }
  }
}

TEST_F(HeadersStartTest, ACharArgumentIsHandedOverAsACopyToo) {
  ZEMCommandHeader* header = Declare("Chars", "ZEMHdrTstCommand");
  header->SetCharArgument(ZEMString("MRU/tmp/a.part"));
  ZEMCommand* command = Press(header);
  // Emptied between the start and the activation; the name below still has the old text, so the
  // command does not read from the header.
  header->SetCharArgument(ZEMString(""));
  Turn();
  EXPECT_EQ(NameOf(command), "ZEMHdrTstCommand:MRU/tmp/a.part:active");
}

// A header that hands itself to its commands.
class ArgumentHeader : public ZEMCommandHeader, public ZEMIAfrCommandHeaderArgument {
  ZEMDeclareClass;

public:
  // The pointer argument is null, so what the command receives has to come from the interface that
  // the header answers.
  ArgumentHeader()
      : ZEMCommandHeader(ZEMString("SelfArgued"), ZEMString(kTestModule), ZEMString("ZEMHdrTstArgumentCommand"),
                         nullptr, 1) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAfrCommandHeaderArgument>(this, iid, out)) return S_OK;
    return ZEMCommandHeader::QueryInterface(iid, out);
  }
};
ZEMImplementClass(ArgumentHeader, Component, ZEMCommandHeader, "ApplicationFrameTests");

TEST_F(HeadersStartTest, AHeaderThatAnswersTheArgumentInterfaceIsItsCommandsArgument) {
  auto* header = new ArgumentHeader();
  // Read after construction and compared after the press: an equal count means that the command
  // borrows the header, which then must live as long as the command uses it.
  const unsigned long references = header->GetRefCount();
  EXPECT_EQ(NameOf(Press(header)), "ZEMHdrTstArgumentCommand:ArgumentHeader");
  EXPECT_EQ(header->GetRefCount(), references) << "the argument holds no reference";
}

// ---------------------------------------------------------------- help

TEST_F(HeadersStartTest, TheCommandGetsTheHeadersHelpIdentifier) {
  // Gives "Documented" a long help identifier in the catalogue of the family. "Undocumented" has
  // no entry here, and its command gets "%NONE%".
  WriteRscCatalog("TstFamily", "TstFamily.Documented.LongHelpId = \"Doc.Page\";\n");
  struct Case {
    const char* identifier;
    const char* className;
    const char* given;
    bool registered;  // a background command's help is registered while it runs
  };
  for (const Case& c : {
           Case{"Documented", "ZEMHdrTstCommand", "Doc.Page", false},
           Case{"Documented", "ZEMHdrTstBackgroundCommand", "Doc.Page", true},
           Case{"Undocumented", "ZEMHdrTstCommand", "%NONE%", false},
       }) {
    ZEMCommandHeader* header = Declare(c.identifier, c.className, 1, true);
    ZEMCommand* command = Press(header);
    ZEMHandle<ZEMIHelp> help(command);
    ASSERT_TRUE(help) << c.identifier;
    EXPECT_EQ(help->GetContextualHelp(), ZEMUStr(c.given)) << c.identifier;
    // The foreground commands leave the registry empty; the background one adds a single entry,
    // which its stop takes out again.
    EXPECT_EQ(ZEMHelpIdToURL::GetRegisteredHelpIds().Size(), c.registered ? 1 : 0) << c.className;
    Stop(header);
    EXPECT_EQ(ZEMHelpIdToURL::GetRegisteredHelpIds().Size(), 0) << "unregistered at its end";
    EndAllCommands();
    Global()->Unsubscribe(header);
    header->Release();
  }
}

// ---------------------------------------------------------------- start mode 0

TEST_F(HeadersStartTest, AnExclusiveCommandEndsTheCurrentOneAndShowsOnTheStartCommandHeader) {
  auto* layout = new ZEMFrmLayout();
  EventRecorder layoutEvents;
  layoutEvents.Listen(layout, ZEMFrmEditor::ZEMFRM_CURRENT_COMMAND_END());
  // Made under the identifier "StartCommand" before the press, so that it is there when the
  // exclusive command shows its title.
  auto* startCommand = new ZEMCommandHeader(ZEMString("StartCommand"), 1);
  ZEMCommandHeader* header = Declare("Exclusive", "ZEMHdrTstExclusiveCommand");
  header->SetTitle(ZEMUStr("Exclusive title"));

  Press(header);
  // The end of the current command is announced by the press itself; the title is checked one turn
  // later, once the command is active.
  EXPECT_EQ(layoutEvents.Count(ZEMFrmEditor::ZEMFRM_CURRENT_COMMAND_END()), 1);
  Turn();
  EXPECT_EQ(startCommand->GetTitle(), ZEMUStr("Exclusive title"));
  Stop(header);
  // Stopping replaces the title with 20 blanks, not with an empty text.
  EXPECT_EQ(startCommand->GetTitle(), ZEMUStr(std::string(20, ' ')));

  // A shared command leaves both alone.
  ZEMCommandHeader* shared = Declare("Shared", "ZEMHdrTstCommand");
  Press(shared);
  Turn();
  EXPECT_EQ(layoutEvents.Count(ZEMFrmEditor::ZEMFRM_CURRENT_COMMAND_END()), 1);
  EXPECT_EQ(startCommand->GetTitle(), ZEMUStr(std::string(20, ' ')));
  layout->Release();
}

// ---------------------------------------------------------------- automation

TEST_F(HeadersStartTest, InAutomationModeTheStarterCommandMakesTheCommand) {
  EXPECT_EQ(ZEMStarterCommand::GetAutomationMode(), 0);
  ZEMStarterCommand::SetAutomationMode(1);
  ZEMCommandHeader* header = Declare("Automated", "ZEMHdrTstCommand");
  EventRecorder events;
  events.Listen(header, ZEMCommandHeader::Generic());

  // From the automation layer (no analysis running) and from a widget
  // callback alike, the start answers the command.
  ZEMCommand* direct = header->StartCommand();
  Track(direct);
  ASSERT_NE(direct, nullptr);
  EXPECT_EQ(NameOf(direct), "ZEMHdrTstCommand:<null>") << "a null pointer argument stays null";
  ZEMCommand* pressed = Press(header);
  ASSERT_NE(pressed, nullptr);
  EXPECT_EQ(header->GetRunningCommands()->Size(), 2);
  Turn();
  EXPECT_EQ(NameOf(pressed), "ZEMHdrTstCommand:<null>:active");
  EXPECT_EQ(header->GetCmdState(), 1);
  EXPECT_EQ(events.Count(ZEMCommandHeader::CommandStarted()), 2);
}

TEST_F(HeadersStartTest, TheStarterCommandCreatesInsideItsOwnNotification) {
  struct Case {
    const char* what;
    const char* className;
    const char* library;
    bool made;
  };
  // An empty class falls back to the library text, as in a plain start. A class that is unknown or
  // is not a command gives null.
  for (const Case& c : {
           Case{"class and library", "ZEMHdrTstLazyCommand", kTestModule, true},
           Case{"empty class: the library names the class", "", kTestModule, true},
           Case{"unknown class", "ZEMHdrTstMissing", kTestModule, false},
           Case{"not a command", "ZEMHdrTstNotACommand", kTestModule, false},
       }) {
    auto* starter = new ZEMStarterCommand();
    EXPECT_EQ(starter->GetName(), "StarterCommand");
    EXPECT_EQ(starter->GetFather(), nullptr);
    ZEMCommand* command = starter->StartCommand(ZEMString(c.className), ZEMString(c.library), nullptr);
    Track(command);
    EXPECT_EQ(command != nullptr, c.made) << c.what;
    // Holds for the failures too: both sides are null then.
    EXPECT_EQ(starter->GetCreatedCommand(), command) << c.what;
    starter->RequestDelayedDestruction();
    EndAllCommands();
  }
}

// ---------------------------------------------------------------- repeat

TEST_F(HeadersStartTest, RepeatAsksTheCommandOrStartsAgainOrLeavesItToTheEditor) {
  ZEMCommandHeader* repeatable = Declare("Repeatable", "ZEMHdrTstRepeatableCommand");
  ZEMCommand* command = Press(repeatable);
  // Asks the running command to repeat itself, and its name then counts one repeat.
  repeatable->Repeat();
  EXPECT_EQ(NameOf(command), "repeats:1");
  repeatable->SetRepeatability(0);
  repeatable->Repeat();
  EXPECT_EQ(NameOf(command), "repeats:1") << "not repeatable any more";

  // This command does not repeat itself, so the header starts a second one next to the first.
  ZEMCommandHeader* shared = Declare("Again", "ZEMHdrTstCommand");
  Press(shared);
  shared->Repeat();
  EXPECT_EQ(shared->GetRunningCommands()->Size(), 2) << "started again";

  // Start mode 0: the editor repeats it.
  auto* editor = new ZEMFrmEditor();
  // The editor must be current before the repeat, because a command of start mode 0 is handed to
  // it by identifier.
  ZEMFrmContext::GetContext()->SetEditor(editor);
  ZEMCommandHeader* exclusive = Declare("ByEditor", "ZEMHdrTstExclusiveCommand");
  Press(exclusive);
  exclusive->Repeat();
  ASSERT_NE(editor->GetRepeatedCommand(), nullptr);
  EXPECT_EQ(*editor->GetRepeatedCommand(), "ByEditor");
  // Stopping the header forgets it again.
  Stop(exclusive);
  EXPECT_EQ(editor->GetRepeatedCommand(), nullptr);
  // The context forgets the editor before it is destroyed, so it is not left with a dangling
  // pointer.
  ZEMFrmContext::GetContext()->SetEditor(nullptr);
  ZEMCommandDeletion(editor);
}

}  // namespace
