#pragma once
// The text the toolkit reads for a widget: "<name>.Title" of a catalogue.
#include <string>

#include "ZEMMsgCatalog.h"

template <class Widget>
Widget* ZEMTitledFrom(const char* catalogName, Widget* widget) {
  ZEMUnicodeString title;
  if (const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get(catalogName))
    if (catalog->GetMessage((std::string(widget->GetName().ConvertToChar()) + ".Title").c_str(), title) == 0)
      widget->SetTitle(title);
  return widget;
}
