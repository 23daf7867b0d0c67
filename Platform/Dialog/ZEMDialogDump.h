#pragma once
#include <string>

#include "ZEMDialogExport.h"

class ZEMDialog;

// The widget tree under widget as indented text, one line per widget, in
// child order, two blanks of indent per level; detached widgets are left
// out. A line reads
//   <class> "<name>"[ title="<title>"][ hidden][ disabled][ <own state>][ accel="<a>"][ icon="<normal icon>"]
// where <class> is the widget's class name (IsA), texts are UTF-8 with \ " and
// control characters escaped (\\ \" \n \t \xHH), and the parts in brackets
// appear only when they say something: a title or accelerator or icon that
// is set, visibility hidden (4), sensitivity disabled (16). The own state
// words are those of the class (DumpState): "checked" / "unchecked" for check
// items, radio items and check buttons; "selected=<n>" or "selected=none" for
// icon boxes; "dock=top|bottom|left|right|floating" and "perRow=<n>" (when
// set) for toolbars; "lines=<n> first=<n>" for editors. A null or destroyed
// widget gives "".
ExportedByZEMDialog std::string ZEMDialogDump(const ZEMDialog* widget);

// Appends text to out as the dump writes texts: in double quotes, with
// \ " and control characters escaped (for the widgets' own state words).
ExportedByZEMDialog void ZEMDialogDumpQuote(std::string& out, const std::string& text);
