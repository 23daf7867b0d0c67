/*
 * Expands a leading $NAME, which ends at the first backslash, from the environment: with ROOT set
 * to C:\x, $ROOT\a becomes C:\x\a. An unset variable expands to nothing, leaving \a; other paths
 * come back unchanged.
 */
#include "ExpandDirectory.h"

#include <string>

#include "ZEMEnvironment.h"

ZEMUnicodeString ExpandDirectory(ZEMUnicodeString path) {
  const std::u16string& text = path.u16();
  if (text.empty() || text[0] != u'$') return path;
  const std::size_t backslash = text.find(u'\\', 1);
  const std::u16string name = text.substr(1, backslash == std::u16string::npos ? std::u16string::npos : backslash - 1);
  // A name the environment cannot hold names no variable.
  const std::string name8 = ZEMUnicodeString(name).ToUTF8();
  // The explicit length 2 keeps the NUL in the search set.
  const bool usable = !name8.empty() && name8.find_first_of(std::string("=\0", 2)) == std::string::npos;
  const char* value = usable ? ZEMGetEnv(name8.c_str()) : nullptr;
  ZEMUnicodeString expanded = ZEMUnicodeString::FromUTF8(value ? value : "");
  if (backslash != std::u16string::npos) expanded = expanded + ZEMUnicodeString(text.substr(backslash));
  return expanded;
}
