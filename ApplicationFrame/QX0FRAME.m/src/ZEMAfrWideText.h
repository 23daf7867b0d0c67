#pragma once
#include <string_view>

#include "ZEMUnicodeString.h"

// Texts across the programming surface: wide texts are wchar_t (UTF-32 on
// this system), the frame's are UTF-16. A value that is no Unicode scalar
// (a surrogate, beyond 0x10FFFF, negative) fails the conversion.

// False when the text does not convert; null gives an empty text.
bool ZEMAfrFromWide(const wchar_t* text, ZEMUnicodeString& out);
// A new null-terminated copy (delete[]), or null when the text is empty or
// does not convert (an unpaired surrogate).
wchar_t* ZEMAfrNewWide(const ZEMUnicodeString& text);
// A new null-terminated copy (delete[]), or null when the text is empty.
char* ZEMAfrNewText(std::string_view text);
// The object's address as traces print it.
const void* ZEMAfrTracedAddress(const void* object);
