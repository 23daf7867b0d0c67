/*
 * Asks a yes/no question about the projection and, on yes, selects items in two radio headers.
 * Everything happens inside the constructor: it picks the text by kind, blocks until there is an
 * answer and passes that to AnswerCB, which sets the headers and requests the panel's delayed
 * destruction. The caller therefore gets back a panel that is already answered.
 */
#include "ZEMFrmFlyNotifyPanel.h"

#include <cstdint>

#include "ZEMAfrGetCatalogMsg.h"
#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgConstants.h"
#include "ZEMKeepAlive.h"
#include "ZEMRadioHeader.h"

ZEMImplementClass(ZEMFrmFlyNotifyPanel, Component, ZEMDlgNotify, "ApplicationFrame");

namespace {
constexpr ZEMDlgStyle kYesNoNotice = 0x800200 | ZEMDlgButtonsYesNo;

ZEMDialog* Parent() {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  return frame ? frame->GetApplicationDocument() : nullptr;
}

void SelectAndRun(const char* id, int item) {
  // Without a header of this id, or with one that is no radio header, nothing is selected.
  if (auto* radio = dynamic_cast<ZEMRadioHeader*>(ZEMCommandHeader::GetHeaderFromList(ZEMString(id), 1)))
    radio->SetSelect(item, 1);
}
}  // namespace

ZEMFrmFlyNotifyPanel::ZEMFrmFlyNotifyPanel(int kind)
    : ZEMDlgNotify(Parent(), ZEMString("ZEMFrmFlyNotifyPanel"), kYesNoNotice), _kind(kind) {
  const char* key = kind == 1 ? "Projection.WalkNotify" : kind == 2 ? "Projection.FlyNotify" : nullptr;
  SetText(key ? ZEMAfrGetCatalogMsg("ZEMFrmFlyNotifyPanel", key) : ZEMUnicodeString());
  SetTitle(ZEMAfrGetCatalogMsg("ZEMFrmFlyNotifyPanel", "Projection.Title"));
  // The headless toolkit asks the user at once: the queued answer, or the
  // desktop's box.
  ZEMKeepAlive hold(this);
  const int answer = DisplayBlocked();
  // The answer travels as an integer inside the pointer, 1 for yes and 0 for anything else.
  AnswerCB(nullptr, nullptr, reinterpret_cast<void*>(static_cast<std::intptr_t>(answer == ZEMDlgAnswerYes ? 1 : 0)));
}

ZEMFrmFlyNotifyPanel::~ZEMFrmFlyNotifyPanel() = default;

ZEMString ZEMFrmFlyNotifyPanel::GetResourceFilename(int index) const {
  return index <= 0 ? ZEMString("ZEMFrmFlyNotifyPanel") : ZEMDlgNotify::GetResourceFilename(index - 1);
}

void ZEMFrmFlyNotifyPanel::AnswerCB(ZEMCommand*, ZEMNotification*, void* answer) {
  // A second answer changes nothing.
  if (_answered) return;
  _answered = true;
  if (reinterpret_cast<std::intptr_t>(answer) == 1) {
    SelectAndRun("ProjectionType", 1);
    SelectAndRun("NavigationMode", _kind == 1 ? 2 : 3);
  }
  RequestDelayedDestruction();
}
