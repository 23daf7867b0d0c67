#pragma once
#include <initializer_list>

#include "ZEMApplicationFrameExport.h"
#include "ZEMList.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

// The command line of the application as the start-up reads it. Arguments
// are 1-based, entry 1 the program. An argument is an option when it starts
// with "-" (any name), or with "/" followed by one of the start-up's own
// option names: on this system "/home/a.model" is a file, not an option.
// Names are compared without regard to case.
class ExportedByZEMApplicationFrame ZEMAfrStartOptions {
public:
  // What the walk over the start commands found.
  struct StartCommands {
    ZEMListValZEMString identifiers;
    ZEMListValZEMUnicodeString arguments;  // parallel to identifiers
    ZEMString startWorkbench;               // empty when none was named
    bool macro = false;
  };

  // Whether arg is the option name; with a null name, whether arg is an
  // option at all.
  static bool IsOption(const ZEMString& arg, const char* name);
  // True when some argument from entry 2 on is one of the names.
  static bool HasOption(const ZEMListValZEMString& args, std::initializer_list<const char*> names);

  // Appends identifier with the plain arguments after position i joined by
  // single blanks (possibly none); i ends at the last argument consumed.
  static void ReadArgs(const ZEMString& identifier, int& i, const ZEMListValZEMString& args, StartCommands& out);

  // The walk over the arguments that queues the start commands. In full:
  // "-e id words", "-workbench name", "-macro file", the options that take
  // a value ("-c", "-env", "-direnv", "-rollws") and, for every plain
  // argument, its own "FileOpen". Restricted: only "-e NEXORRunOperation".
  static void ReadStartCommands(const ZEMListValZEMString& args, bool restricted, StartCommands& out);

  // The thirteen usage texts joined, "%s" standing for applicationName.
  static ZEMUnicodeString GetUsageText(const ZEMString& applicationName);
};
