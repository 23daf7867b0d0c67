/*
 * Sorts the command line into commands to run. ReadStartCommands walks the 1-based argument list
 * and fills a StartCommands with paired identifiers and arguments, a workbench name and a macro
 * flag, while ReadArgs gathers the words that belong to one command. IsOption decides what counts
 * as an option, for the walk, for the skipping of values and for HasOption. During the walk i is
 * the index of the last argument consumed, so the one being examined is args[i + 1], and args[1]
 * is passed over.
 */
#include "ZEMAfrStartOptions.h"

#include <cctype>
#include <string>
#include <string_view>

#include "ZEMCheck.h"

namespace {
// The names "/" introduces; "-" introduces any.
constexpr const char* kSlashOptions[] = {"regserver", "unregserver", "h",      "help",  "?",     "batch",
                                         "embedding", "admin",       "e",      "workbench", "macro", "c",
                                         "env",       "direnv",      "rollws", "object"};

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // std::tolower is undefined for negative char values, hence the casts; the size test above keeps
  // b[k] in range.
  for (std::size_t k = 0; k < a.size(); ++k)
    if (std::tolower(static_cast<unsigned char>(a[k])) != std::tolower(static_cast<unsigned char>(b[k]))) return false;
  return true;
}

// The options whose value is the next argument, skipped with it.
bool TakesValue(const ZEMString& arg) {
  for (const char* name : {"c", "env", "direnv", "rollws"})
    if (ZEMAfrStartOptions::IsOption(arg, name)) return true;
  return false;
}

constexpr const char* kUsage[] = {
    "Usage: %s [OPTIONS] \n",
    "Common options:\n /? | /h | /help\n   Prints this message.\n\n",
    "-e orvix_command [arguments]\n   Starts %s and executes the passed in command.\n\n",
    "-batch\n   Starts %s in batch mode.\n\n",
    "-workbench\n   Launches %s and activates the specified workbench (see workbench names in Start menu).\n\n",
    "-macro macro_file\n   Starts the specified macro.\n\n",
    "-admin\n   Starts %s in administrator mode for the purpose of locking settings.\n\n",
    "-object\n   Starts %s and loads the specified object.\n\n",
    "\nWindows specific options:\n ",
    "-env env_name\n   Starts %s with the given environment.\n\n",
    "/regserver\n   Registers %s as an OLE server.\n\n",
    "/unregserver\n   Unregisters %s OLE server.\n\n",
    "/embedding\n   Starts %s as an invisible OLE server.\n\n",
};
}  // namespace

bool ZEMAfrStartOptions::IsOption(const ZEMString& argument, const char* name) {
  const char* arg = argument.IsNull() ? nullptr : argument.ConvertToChar();
  if (ZEMCheckFailed(arg)) return false;
  const std::string_view text = argument.view();
  // An option needs its prefix and at least one more character, so a lone - or / is a plain
  // argument.
  if (text.size() < 2 || (text[0] != '-' && text[0] != '/')) return false;
  const std::string_view rest = text.substr(1);
  if (name) return SameName(rest, name);
  if (text[0] == '-') return true;
  // A slash can also begin a path: with no name given, /help is an option but /tmp/part is not.
  for (const char* known : kSlashOptions)
    if (SameName(rest, known)) return true;
  return false;
}

bool ZEMAfrStartOptions::HasOption(const ZEMListValZEMString& args, std::initializer_list<const char*> names) {
  for (int i = 2; i <= args.Size(); ++i)
    for (const char* name : names)
      if (IsOption(args[i], name)) return true;
  return false;
}

void ZEMAfrStartOptions::ReadArgs(const ZEMString& identifier, int& i, const ZEMListValZEMString& args,
                                  StartCommands& out) {
  const int n = args.Size();
  std::string joined;
  bool first = true;
  while (i < n && !IsOption(args[i + 1], nullptr)) {
    // The flag, not joined.empty(), decides on the space, so an empty first word still keeps its
    // place: "" and "a" give " a".
    if (!first) joined += ' ';
    joined += args[i + 1].view();
    first = false;
    ++i;
  }
  // Both lists grow together, so a command and its arguments share an index even when no words
  // followed.
  out.identifiers.Append(identifier);
  out.arguments.Append(ZEMUnicodeString::FromUTF8(joined));
}

// With prog -e Foo a b, n is 5 and i goes from 1 to 2 at -e and 3 at Foo; ReadArgs then joins "a
// b" and leaves i at 5, which ends the loop.
void ZEMAfrStartOptions::ReadStartCommands(const ZEMListValZEMString& args, bool restricted, StartCommands& out) {
  const int n = args.Size();
  int i = 1;
  while (i < n) {
    const ZEMString& arg = args[i + 1];
    if (i + 1 < n && IsOption(arg, "e")) {
      ++i;  // at "-e"
      if (IsOption(args[i + 1], nullptr)) continue;  // that option is examined next
      const ZEMString identifier = args[i + 1];
      ++i;  // at the identifier
      if (!restricted || identifier == "NEXORRunOperation") ReadArgs(identifier, i, args, out);
      continue;
    }
    // Restricted mode reads nothing but -e. The words after a refused identifier also end up here
    // and are stepped over one at a time.
    if (restricted) {
      ++i;
      continue;
    }
    if (i + 1 < n && IsOption(arg, "workbench")) {
      out.startWorkbench = args[i + 2];
      i += 2;
    } else if (TakesValue(arg)) {
      // If the value is absent at the end of the line, i becomes n + 1, which still ends the loop.
      i += 2;
    } else if (IsOption(arg, "macro")) {
      // ReadArgs starts at args[i + 1], so i must first stand on the option itself.
      ++i;
      ReadArgs(ZEMString("ZEMScriptBatchCmd"), i, args, out);
      out.macro = true;
    } else if (IsOption(arg, nullptr)) {
      ++i;  // batch, admin, embedding, object and the others: alone
    } else {
      // Each file its own "FileOpen": the shell has split the words already.
      out.identifiers.Append(ZEMString("FileOpen"));
      out.arguments.Append(ZEMUnicodeString::FromUTF8(arg.view()));
      ++i;
    }
  }
}

ZEMUnicodeString ZEMAfrStartOptions::GetUsageText(const ZEMString& applicationName) {
  std::string text;
  for (std::string_view part : kUsage) {
    for (std::size_t at = part.find("%s"); at != std::string_view::npos; at = part.find("%s")) {
      text += part.substr(0, at);
      text += applicationName.view();
      // Searching on from behind the marker means that a %s inside the inserted name is not
      // expanded again.
      part.remove_prefix(at + 2);
    }
    text += part;
  }
  return ZEMUnicodeString::FromUTF8(text);
}
