#pragma once
#include <string>

#include "ZEMNotification.h"
#include "ZEMSystemExport.h"

// What a settings repository sends when its values change: the names of
// the changed settings, each followed by a tab ("DynamicLOD\t").
class ExportedByZEMSystem ZEMSettingNotif : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMSettingNotif(std::string text = std::string());
  ~ZEMSettingNotif() override;

  const std::string& GetText() const { return _text; }

  // 1 when name, followed by its tab, is one of the names of text (each
  // taken up to its tab; a last name without a tab does not count).
  static int NamesSetting(const std::string& text, const char* name);

private:
  std::string _text;
};
