/*
 * Carries the names of changed settings in one text and tells whether a given name is among them.
 */
#include "ZEMSettingNotif.h"

#include <cstring>
#include <string_view>
#include <utility>

ZEMImplementClass(ZEMSettingNotif, Component, ZEMNotification, System);

ZEMSettingNotif::ZEMSettingNotif(std::string text) : _text(std::move(text)) {}

ZEMSettingNotif::~ZEMSettingNotif() = default;

int ZEMSettingNotif::NamesSetting(const std::string& text, const char* name) {
  if (!name) return 0;
  const std::string_view wanted(name, std::strlen(name));
  std::size_t from = 0;
  // In "AB\tC" only "AB" is compared, and whole: neither "A" nor "C" is found.
  for (std::size_t tab; (tab = text.find('\t', from)) != std::string::npos; from = tab + 1)
    if (std::string_view(text).substr(from, tab - from) == wanted) return 1;
  return 0;
}
