// The command line as the start-up reads it: which words are options, and
// which start commands a command line queues.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <utility>
#include <vector>

#include "ZEMAfrIsTraceWithoutPtr.h"
#include "ZEMAfrStartOptions.h"
#include "ZEMCheck.h"
#include "ZEMTestSupport.h"

namespace {

// Puts the program name first, as on a real command line. The walk has to skip it: the row without
// words expects no FileOpen for "orvix".
ZEMListValZEMString Args(const std::vector<std::string>& words) {
  ZEMListValZEMString args;
  args.Append(ZEMString("orvix"));
  for (const std::string& word : words) args.Append(ZEMString(word));
  return args;
}

using Queued = std::vector<std::pair<std::string, std::string>>;

// Both lists count from 1 and run in parallel, so one index reads an identifier and its argument.
Queued QueuedOf(const ZEMAfrStartOptions::StartCommands& start) {
  Queued queued;
  for (int i = 1; i <= start.identifiers.Size(); ++i)
    queued.emplace_back(start.identifiers[i].ConvertToChar(), start.arguments[i].ToUTF8());
  return queued;
}

struct OptionCase {
  const char* arg;
  const char* name;  // null: any option
  bool expected;
};

// Test names show the case, not its bytes.
[[maybe_unused]] void PrintTo(const OptionCase& c, std::ostream* os) { *os << (c.arg ? c.arg : ""); }

class IsOptionTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(IsOptionTest, RecognisesOptionsWithoutRegardToCase) {
  const OptionCase& c = GetParam();
  EXPECT_EQ(ZEMAfrStartOptions::IsOption(ZEMString(c.arg), c.name), c.expected)
      << c.arg << " / " << (c.name ? c.name : "<any>");
}

// After "-" any text makes an option, so "-whatever" passes without a name. After "/" only known
// names do: "/regserver" is an option, "/tmp" is a file. With a name given the whole word has to
// match, so "-e" is not "embedding". A lone "-" or "/" and an empty text are no options.
INSTANTIATE_TEST_SUITE_P(
    Table, IsOptionTest,
    ::testing::Values(OptionCase{"-batch", "batch", true}, OptionCase{"/batch", "batch", true},
                      OptionCase{"-BATCH", "batch", true}, OptionCase{"/Help", "help", true},
                      OptionCase{"/?", "?", true}, OptionCase{"-e", "embedding", false},
                      OptionCase{"-e", "e", true}, OptionCase{"-whatever", nullptr, true},
                      // An absolute path is a file, "/" only introduces the start-up's own names.
                      OptionCase{"/projects/a.model", nullptr, false}, OptionCase{"/tmp", nullptr, false},
                      OptionCase{"/regserver", nullptr, true}, OptionCase{"/OBJECT", nullptr, true},
                      OptionCase{"-", nullptr, false}, OptionCase{"/", nullptr, false},
                      OptionCase{"a.model", nullptr, false}, OptionCase{"", nullptr, false}));

TEST(IsOptionCheckTest, AnArgumentWithoutTextFailsTheCheckAndIsNoOption) {
  std::vector<std::string> failed;
  // The observer refers to the local vector, so the previous one is put back before this body
  // ends.
  ZEMCheckObserver previous =
      ZEMSetCheckObserver([&](const char* expression, const char*, int) { failed.emplace_back(expression); });
  // A default-made string has no text at all, which is not the case of the empty text in the last
  // row of the table.
  EXPECT_FALSE(ZEMAfrStartOptions::IsOption(ZEMString(), nullptr));
  ZEMSetCheckObserver(previous);
  // This is the source text of the failed condition, so renaming the parameter inside IsOption
  // changes the expected value.
  EXPECT_EQ(failed, std::vector<std::string>{"arg"});
}

struct WalkCase {
  // Free text for messages. The generator below the table turns it into a test name, so two labels
  // must still differ once their signs have become underscores.
  const char* label;
  std::vector<std::string> words;
  // The walk of a warm start, which lets only certain commands through.
  bool restricted;
  Queued queued;
  // Kept apart from the queue: -workbench adds no command. Empty when the option is missing or has
  // no value.
  std::string startWorkbench;
  bool macro;
};

// Test names show the case, not its bytes.
[[maybe_unused]] void PrintTo(const WalkCase& c, std::ostream* os) { *os << (c.label ? c.label : ""); }

class StartCommandWalkTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(StartCommandWalkTest, QueuesTheCommandsOfTheCommandLine) {
  const WalkCase& c = GetParam();
  ZEMAfrStartOptions::StartCommands start;
  // The result object is made anew for each row, so nothing from an earlier walk can be in it.
  ZEMAfrStartOptions::ReadStartCommands(Args(c.words), c.restricted, start);
  EXPECT_EQ(QueuedOf(start), c.queued) << c.label;
  EXPECT_EQ(std::string(start.startWorkbench.ConvertToChar()), c.startWorkbench) << c.label;
  EXPECT_EQ(start.macro, c.macro) << c.label;
}

// A command takes words up to the next option: "-e A w1 w2 -e B" gives A with "w1 w2" and B with
// nothing. An -e at the end or before another option queues nothing. -c, -env, -direnv and -rollws
// swallow their value, while -object does not, so its "x" is opened as a file. The restricted row
// loses A with its words and also the workbench, and keeps only NEXORRunOperation.
INSTANTIATE_TEST_SUITE_P(
    Table, StartCommandWalkTest,
    ::testing::Values(
        WalkCase{"two -e", {"-e", "A", "w1", "w2", "-e", "B"}, false, {{"A", "w1 w2"}, {"B", ""}}, "", false},
        WalkCase{"-e last", {"-batch", "-e"}, false, {}, "", false},
        WalkCase{"-e then option", {"-e", "-batch", "-e", "B"}, false, {{"B", ""}}, "", false},
        WalkCase{"-e alone", {"-e"}, false, {}, "", false},
        WalkCase{"-c takes a value", {"-c", "x", "f"}, false, {{"FileOpen", "f"}}, "", false},
        WalkCase{"-env takes a value", {"-env", "E", "-direnv", "D", "-rollws", "R"}, false, {}, "", false},
        WalkCase{"-object alone", {"-object", "x"}, false, {{"FileOpen", "x"}}, "", false},
        WalkCase{"one FileOpen per file",
                 {"/projects/a.model", "/projects/b.model"},
                 false,
                 {{"FileOpen", "/projects/a.model"}, {"FileOpen", "/projects/b.model"}},
                 "",
                 false},
        WalkCase{"blank kept in a file name", {"my part.model"}, false, {{"FileOpen", "my part.model"}}, "", false},
        WalkCase{"options in any case", {"/batch", "-BATCH", "/ADMIN", "-unknown"}, false, {}, "", false},
        WalkCase{"macro", {"-macro", "m.vbs", "x"}, false, {{"ZEMScriptBatchCmd", "m.vbs x"}}, "", true},
        WalkCase{"macro without file", {"-macro"}, false, {{"ZEMScriptBatchCmd", ""}}, "", true},
        WalkCase{"workbench", {"-workbench", "Product Review", "f.model"}, false, {{"FileOpen", "f.model"}},
                 "Product Review", false},
        WalkCase{"workbench last", {"-workbench"}, false, {}, "", false},
        WalkCase{"restricted keeps NEXOR only",
                 {"-e", "A", "x", "f.model", "-e", "NEXORRunOperation", "op", "1", "-workbench", "W"},
                 true,
                 {{"NEXORRunOperation", "op 1"}},
                 "",
                 false},
        WalkCase{"nothing", {}, false, {}, "", false}),
    [](const ::testing::TestParamInfo<WalkCase>& info) {
      std::string name;
      // Test names allow only letters, digits and underscores, so "-e last" becomes "_e_last". The
      // cast is needed because isalnum is undefined for negative char values.
      for (char ch : std::string(info.param.label)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(StartOptionsUsageTest, JoinsTheThirteenTextsWithTheApplicationName) {
  const std::string usage = ZEMAfrStartOptions::GetUsageText(ZEMString("ZEMIA")).ToUTF8();
  // Searching backwards from position 0 can match only at the very start, so this is a test for
  // the beginning of the text.
  EXPECT_EQ(usage.rfind("Usage: ZEMIA [OPTIONS] \nCommon options:\n /? | /h | /help\n   Prints this message.\n\n", 0),
            0u);
  EXPECT_NE(usage.find("\n\nWindows specific options:\n -env env_name\n   Starts ZEMIA with the given environment.\n\n"),
            std::string::npos);
  const std::string tail = "/embedding\n   Starts ZEMIA as an invisible OLE server.\n\n";
  // Compares the end of the text. It needs a usage text at least as long as the tail, as the
  // unsigned difference would wrap otherwise.
  EXPECT_EQ(usage.substr(usage.size() - tail.size()), tail);
  // A placeholder left over would mean that one of the texts did not get the application name.
  EXPECT_EQ(usage.find("%s"), std::string::npos);
  int names = 0;
  for (std::size_t at = usage.find("ZEMIA"); at != std::string::npos; at = usage.find("ZEMIA", at + 1)) ++names;
  // Counts the name over the whole text, so adding or removing an option text that mentions the
  // application changes this number.
  EXPECT_EQ(names, 10);
}

TEST(TraceWithoutPtrTest, TheFirstAnswerHoldsForTheProcess) {
  // Removes the variable, so the first call answers false whatever the environment holds. No other
  // test of the process may ask earlier with the variable set, since that answer would stay.
  ZEMScopedEnv unset("ZEMTraceWithoutPtr", nullptr);
  EXPECT_FALSE(ZEMAfrIsTraceWithoutPtr());
  // Only the environment changes here, and the second call still gives the first answer. The two
  // scopes end in reverse order, so the original value comes back last.
  ZEMScopedEnv set("ZEMTraceWithoutPtr", "1");
  EXPECT_FALSE(ZEMAfrIsTraceWithoutPtr());
}

}  // namespace
