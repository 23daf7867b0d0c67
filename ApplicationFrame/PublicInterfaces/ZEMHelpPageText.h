#pragma once
#include <string>

#include "ZEMApplicationFrameExport.h"

// Values put into the help pages the frame writes, so that no value
// changes what the page does.

// Every byte but letters, digits and "-._~" as %XX.
ExportedByZEMApplicationFrame std::string ZEMHelpPercentEncode(const std::string& text);
// & < > " ' as HTML entities.
ExportedByZEMApplicationFrame std::string ZEMHelpEscapeHtml(const std::string& text);
// The text as the inside of a double-quoted JavaScript string in a script
// element: backslash and quotes escaped, control characters, < > & and the
// line and paragraph separators as escapes.
ExportedByZEMApplicationFrame std::string ZEMHelpScriptString(const std::string& text);
