// The start-up options (ZEMAfrStartOptions): the input is the command line,
// its words separated by NUL bytes, after a first byte that chooses the
// restricted walk. Every queued start command is a well-formed pair: an
// identifier that is a word of the line after "-e" (or the walk's own
// "FileOpen" and "ZEMScriptBatchCmd"), with its argument made of the line's
// words; a restricted walk queues only "NEXORRunOperation".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ZEMAfrStartOptions.h"
#include "ZEMFuzzSupport.h"

namespace {
// Whether text is a run of the words, in the line's order, joined by blanks.
bool MadeOfWords(const std::string& text, const std::vector<std::string>& words) {
  if (text.empty()) return true;
  for (std::size_t from = 0; from < words.size(); ++from) {
    std::string joined;
    for (std::size_t i = from; i < words.size() && joined.size() < text.size(); ++i) {
      joined += (i == from ? "" : " ") + words[i];
      if (joined == text) return true;
    }
  }
  return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool restricted = data[0] & 1;
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<std::string> words;
  ZEMListValZEMString args;
  args.Append(ZEMString("orvix"));
  while (!rest.empty()) {
    const std::size_t nul = rest.find('\0');
    words.emplace_back(rest.substr(0, nul));
    args.Append(ZEMString(words.back()));
    rest = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
  }

  ZEMAfrStartOptions::StartCommands start;
  ZEMAfrStartOptions::ReadStartCommands(args, restricted, start);
  ZEM_FUZZ_CHECK(start.identifiers.Size() == start.arguments.Size());
  std::size_t plain = 0;
  for (int i = 2; i <= args.Size(); ++i) plain += !ZEMAfrStartOptions::IsOption(args[i], nullptr);
  std::size_t opens = 0;
  // Conversion may mend bad UTF-8, so only well-formed lines (and short
  // ones: the comparison is slow) are compared word for word.
  bool wellFormed = words.size() <= 64;
  for (const std::string& word : words) wellFormed = wellFormed && ZEMUnicodeString::FromUTF8(word).ToUTF8() == word;
  for (int i = 1; i <= start.identifiers.Size(); ++i) {
    const ZEMString& identifier = start.identifiers[i];
    const std::string argument = start.arguments[i].ToUTF8();
    ZEM_FUZZ_CHECK(!identifier.IsNull());
    if (restricted) ZEM_FUZZ_CHECK(identifier == "NEXORRunOperation");
    bool named = false;
    for (int w = 2; w < args.Size() && !named; ++w)
      named = ZEMAfrStartOptions::IsOption(args[w], "e") && args[w + 1] == identifier;
    ZEM_FUZZ_CHECK(named || identifier == "FileOpen" || identifier == "ZEMScriptBatchCmd");
    if (!named && identifier == "FileOpen") ++opens;
    if (wellFormed) ZEM_FUZZ_CHECK(MadeOfWords(argument, words));
  }
  ZEM_FUZZ_CHECK(opens <= plain);
  if (restricted) ZEM_FUZZ_CHECK(start.startWorkbench.IsEmpty() && !start.macro);
  else if (!start.startWorkbench.IsNull()) {
    bool named = false;
    for (int w = 2; w < args.Size() && !named; ++w)
      named = ZEMAfrStartOptions::IsOption(args[w], "workbench") && args[w + 1] == start.startWorkbench;
    ZEM_FUZZ_CHECK(named);
  }
  ZEMAfrStartOptions::HasOption(args, {"batch", "embedding", "regserver", "unregserver", "h", "help", "?"});
  return 0;
}
