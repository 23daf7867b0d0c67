/*
 * Shows a dialog that tells the user why help could not be opened. The constructor picks the text
 * by code, subscribes to the close and OK notifications and shows the dialog; either notification
 * hides it and requests its destruction, so a caller can create it with new and drop the pointer.
 */
#include "ZEMHelpNotify.h"

#include "ZEMAfrGetCatalogMsg.h"
#include "ZEMApplicationFrame.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMHelpNotify, Component, ZEMDlgNotify, "ApplicationFrame");

namespace {
// Holds each dialog from construction to destruction, so one hidden by EndCB stays listed until it
// is destroyed.
std::vector<ZEMHelpNotify*>& Live() {
  static std::vector<ZEMHelpNotify*> live;
  return live;
}

ZEMDialog* Parent() {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  return frame ? frame->GetMainWindow() : nullptr;
}

struct CodeText {
  const char* key;
  const char* english;
};
// The code is the index, so the order must stay: code 2 gives NoDocument.Title.
constexpr CodeText kTexts[] = {
    {"NoDocInstallPath.Title", "The Documentation installation path is not correctly set."},
    {"NoURLMappingFile.Title", "The URL mapping file was not found."},
    {"NoDocument.Title", "No document is associated to the current command."},
    {"BrowserProblem.Title", "Problem while trying to open the document."},
    {"FileAccessProblem.Title", "Problem while trying to access the documentation file."},
};
}  // namespace

ZEMHelpNotify::ZEMHelpNotify(unsigned int code)
    : ZEMDlgNotify(Parent(), ZEMString("NoDocNotify"), 0x8100200), _code(code) {
  Live().push_back(this);
  SetText(TextOf(code));
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(), ZEMCommandMethodCast(&ZEMHelpNotify::EndCB));
  AddAnalyseNotificationCB(this, GetNfyOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMHelpNotify::EndCB));
  SetVisibility(ZEMDlgShow);
}

ZEMHelpNotify::~ZEMHelpNotify() { std::erase(Live(), this); }

std::vector<ZEMHelpNotify*> ZEMHelpNotify::GetShown() { return Live(); }

// Index 0 is this class's own file; higher ones move down by one for the base class, 1 becoming
// its 0.
ZEMString ZEMHelpNotify::GetResourceFilename(int index) const {
  return index == 0 ? ZEMString("ZEMHelpNotify") : ZEMDlgNotify::GetResourceFilename(index - 1);
}

ZEMUnicodeString ZEMHelpNotify::TextOf(unsigned int code) {
  if (code >= std::size(kTexts)) return ZEMUnicodeString();
  ZEMUnicodeString text = ZEMAfrGetCatalogMsg("ZEMHelpNotify", kTexts[code].key);
  return text.IsEmpty() ? ZEMUStr(kTexts[code].english) : text;
}

void ZEMHelpNotify::EndCB(ZEMCommand*, ZEMNotification*, void*) {
  SetVisibility(ZEMDlgHide);
  RequestDelayedDestruction();
}
