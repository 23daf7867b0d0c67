#pragma once

// An undo limit given as text (the ZEMUndoMax variable): a whole decimal
// number in 0..INT_MAX; answers false, limit untouched, for anything else.
bool ZEMAfrParseUndoLimit(const char* text, int& limit);
