/*
 * Shows a message box that removes itself when the user presses OK. Show creates it under the main
 * window, with a kind such as KindOf derives from an error, and the constructors use Build to set
 * the title and connect cb_OK.
 */
#include "ZEMCCPNotify.h"

#include "ZEMDlgNfyOKNotification.h"
#include "ZEMError.h"
#include "ZEMMsgCatalog.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMCCPNotify, Component, ZEMFrmNotify, "ApplicationFrame");

ZEMCCPNotify::ZEMCCPNotify(ZEMDialog* parent, const ZEMString& name)
    : ZEMFrmNotify(parent, name, static_cast<ZEMDlgStyle>(WarningKind | BaseStyle)) {
  Build();
}

ZEMCCPNotify::ZEMCCPNotify(ZEMDialog* parent, const ZEMString& name, const std::uint64_t& flags)
    : ZEMFrmNotify(parent, name, static_cast<ZEMDlgStyle>(flags | BaseStyle)) {
  Build();
}

ZEMCCPNotify::~ZEMCCPNotify() = default;

void ZEMCCPNotify::Build() {
  if (ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get(GetResourceFilename(0).ConvertToChar())) {
    ZEMUnicodeString title;
    // The box name, such as "Copy" or "Cut", is the message key; a missing or empty message leaves
    // the title alone.
    if (catalog->GetMessage(GetName().ConvertToChar(), title) == 0 && !title.IsEmpty()) SetTitle(title);
  }
  AddAnalyseNotificationCB(this, ZEMDlgNfyOKNotification::ClassName(), ZEMCommandMethodCast(&ZEMCCPNotify::cb_OK));
}

ZEMString ZEMCCPNotify::GetResourceFilename(int level) const {
  // Level 0 is this class's own catalog, and higher levels go to the base class counted down by
  // one, so 2 becomes 1.
  return level == 0 ? ZEMString("ZEMCCPNotify") : ZEMFrmNotify::GetResourceFilename(level - 1);
}

void ZEMCCPNotify::cb_OK(ZEMCommand*, ZEMNotification*, void*) {
  SetVisibility(ZEMDlgHide);
  // The box is still inside its own callback here, so it must not be destroyed at once.
  RequestDelayedDestruction();
}

std::uint64_t ZEMCCPNotify::KindOf(const ZEMError& error) {
  switch (error.GetType()) {
    case 1:
    case 2:
      return ErrorKind;
    case 3:
      return WarningKind;
    case 4:
      return InformationKind;
    default:
      return 0;
  }
}

ZEMCCPNotify* ZEMCCPNotify::Show(const char* name, std::uint64_t kind, const ZEMUnicodeString& text) {
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  ZEMDialog* main = frame ? frame->GetMainWindow() : nullptr;
  // Without a main window the message is dropped and the caller gets null.
  if (!main) return nullptr;
  auto* box = new ZEMCCPNotify(main, ZEMString(name), kind);
  box->SetText(text);
  box->SetVisibility(ZEMDlgShow);
  return box;
}
