/*
 * Attaches a help identifier to a command and opens a help page when the command receives the
 * current-command help notification. SetContextualHelp stores the identifier and registers
 * CurrentCommandHelpCB on the command. The callback picks either the learning suite or the page
 * mapped to the identifier, then hands it to ZEMContextualHelpCommand::OpenPage.
 */
#include "ZEMCommandHelp.h"

#include <strings.h>

#include "ZEMCheck.h"
#include "ZEMCommand.h"
#include "ZEMContextualHelpCommand.h"
#include "ZEMCurrentCommandHelpNotification.h"
#include "ZEMEnvironment.h"
#include "ZEMHelpIdToURL.h"
#include "ZEMINotificationReactive.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMSettingRepository.h"

ZEMImplementExtension(ZEMCommandHelp, DataExtension, ZEMExtension, ZEMCommand, "ApplicationFrame");
ZEMImplementTIE(ZEMICCHelp, ZEMCommand, ZEMCommandHelp);
ZEMImplementTIE(ZEMIHelp, ZEMCommand, ZEMCommandHelp);

namespace {
bool IsWebAddress(const std::string& location) {
  return ::strncasecmp(location.c_str(), "http://", 7) == 0 || ::strncasecmp(location.c_str(), "https://", 8) == 0;
}
}  // namespace

ZEMCommandHelp::ZEMCommandHelp(ZEMBaseUnknown* component) : ZEMExtension(component) {}

ZEMCommandHelp::~ZEMCommandHelp() = default;

HRESULT ZEMCommandHelp::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMICCHelp, ZEMIHelp>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

ZEMUnicodeString ZEMCommandHelp::GetContextualHelp() { return _stored ? _helpId : ZEMUnicodeString(); }

HRESULT ZEMCommandHelp::SetContextualHelp(const ZEMUnicodeString& helpId) {
  // An empty identifier is ignored and keeps the earlier one, still with success.
  if (helpId.IsEmpty()) return S_OK;
  _helpId = helpId;
  _stored = true;
  ZEMINotificationReactive* reactive = nullptr;
  ZEMBaseUnknown* command = GetComponent();
  if (!command || FAILED(command->QueryInterface(IID_ZEMINotificationReactive, reinterpret_cast<void**>(&reactive))) ||
      !reactive)
    return S_OK;
  const char* name = ZEMCurrentCommandHelpNotification::ClassName();
  // Removes the earlier registration first; otherwise a second call would leave two callbacks and
  // open the page twice.
  reactive->RemoveAnalyseNotificationCB(nullptr, name, IID_ZEMICCHelp,
                                        reinterpret_cast<void*>(ZEMINotificationReactive::AnyData));
  // Passes the address of _helpId, not a copy: the callback sees the latest identifier, and this
  // extension must outlive the registration.
  reactive->AddAnalyseNotificationCB(nullptr, name, IID_ZEMICCHelp,
                                     ZEMReactiveMethod<ZEMICCHelp>(&ZEMICCHelp::CurrentCommandHelpCB), &_helpId);
  reactive->Release();
  return S_OK;
}

void ZEMCommandHelp::CurrentCommandHelpCB(ZEMCommand*, ZEMNotification*, void* data) {
  const auto* helpId = static_cast<const ZEMUnicodeString*>(data);
  if (!helpId || helpId->IsEmpty()) return;
  ZEMSettingRepository* docPathSettings = ZEMSettingRepository::FindRepository("DocView");
  (void)ZEMCheckFailed(docPathSettings);
  ZEMSettingRepository* settings = docPathSettings;
  int priority = 1;
  // Resets whatever a failed read may have left, so the learning suite stays the default.
  if (settings && FAILED(settings->ReadSetting("Priority", priority))) priority = 1;
  if (priority == 1) {
    // The learning suite first.
    ZEMUnicodeString setting;
    std::string location;
    if (settings && SUCCEEDED(settings->ReadSetting("KTRPath", setting))) location = setting.ToUTF8();
    // The environment variable overrides the KTRPath setting.
    if (const char* variable = ZEMGetEnv("ZEMMentorixPath")) location = variable;
    // A web address is used as it stands, while a folder gets a page name: "D:\learn" becomes
    // "D:\learn\default.htm". An empty location stays empty and falls through to the identifier's
    // own page.
    const std::string page = location.empty() || IsWebAddress(location) ? location : location + "\\default.htm";
    if (!page.empty()) {
      ZEMContextualHelpCommand::OpenPage(ZEMString(page.c_str()));
      return;
    }
  }
  // GetURL allocates the page and the caller deletes it; it may stay null.
  ZEMUnicodeString* page = nullptr;
  ZEMHelpIdToURL::GetURL(page, *helpId, "DocumentMap.Name");
  if (page && !page->IsEmpty()) ZEMContextualHelpCommand::OpenPage(page->ConvertToChar());
  delete page;
}
