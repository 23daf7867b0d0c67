/*
 * Opens the documentation start page as a one-shot command: the constructor settles the address,
 * shows the page and asks for its own deletion. A non-empty KTRPath setting replaces the built-in
 * address, and the ZEMMentorixPath variable replaces both.
 */
#include "ZEMMentorixStart.h"

#include <strings.h>

#include <string>

#include "ZEMCheck.h"
#include "ZEMContextualHelpCommand.h"
#include "ZEMEnvironment.h"
#include "ZEMExternalObject.h"
#include "ZEMSettingRepository.h"

ZEMImplementClass(ZEMMentorixStart, Component, ZEMCommand, "ApplicationFrame");
ZEMDeclareExternalFactory(ZEMMentorixStart);

const char* ZEMMentorixStart::DefaultAddress() { return "https://learning.orvix.example/"; }

ZEMMentorixStart::ZEMMentorixStart(void*) : ZEMCommand(ZEMString("ZEMMentorixStart")) {
  std::string url = DefaultAddress();
  ZEMSettingRepository* docPathSettings = ZEMSettingRepository::FindRepository("DocView");
  ZEMUnicodeString setting;
  if (!ZEMCheckFailed(docPathSettings) && SUCCEEDED(docPathSettings->ReadSetting("KTRPath", setting)) &&
      !setting.IsEmpty())
    url = setting.ToUTF8();
  if (const char* variable = ZEMGetEnv("ZEMMentorixPath")) url = variable;
  // A value without a web scheme is taken as a folder, so C:\doc becomes C:\doc\default.htm. The
  // compare ignores case.
  if (::strncasecmp(url.c_str(), "http://", 7) != 0 && ::strncasecmp(url.c_str(), "https://", 8) != 0)
    url += "\\default.htm";
  ZEMContextualHelpCommand::OpenPage(ZEMString(url.c_str()));
  RequestDelayedDestruction();
}

ZEMMentorixStart::~ZEMMentorixStart() = default;
