/*
 * Converts between vectors of plain strings and one-based lists of Unicode strings, keeping the
 * order and any duplicates in both directions.
 */
#pragma once
// Title lists written and read as plain strings.
#include <string>
#include <vector>

#include "ZEMList.h"
#include "ZEMUnicodeString.h"

using Strings = std::vector<std::string>;

inline ZEMListValZEMUnicodeString List(const Strings& texts) {
  ZEMListValZEMUnicodeString list;
  for (const std::string& text : texts) list.Append(ZEMUStr(text));
  return list;
}

inline Strings Texts(const ZEMListValZEMUnicodeString& list) {
  Strings texts;
  // The list counts from 1.
  for (int i = 1; i <= list.Size(); ++i) texts.push_back(list[i].ToUTF8());
  return texts;
}
