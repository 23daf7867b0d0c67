#pragma once
#include "ZEMUnicodeString.h"

class ZEMError;

// The text telling a user what went wrong: type, name and identifier lines,
// then the error's message, or its request, diagnostic and advice lines when
// it has none. The labels come from catalog.
ZEMUnicodeString ZEMAfrUndoErrorText(const ZEMError& error, const char* catalog);
// The catalog's text for key, or fallback.
ZEMUnicodeString ZEMAfrUndoMessage(const char* catalog, const char* key, const char* fallback);
// Shows a blocking notify box on the frame's main window (none without a
// frame), then asks for its delayed destruction; answers the user's answer,
// 0 when nothing was shown.
int ZEMAfrUndoNotify(const char* name, unsigned long long style, const ZEMUnicodeString& text,
                     const ZEMUnicodeString& title, bool needsFrame = true);
