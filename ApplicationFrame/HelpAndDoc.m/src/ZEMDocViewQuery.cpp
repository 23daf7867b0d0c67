/*
 * Asks the user for the documentation folder and passes it to ZEMHelpIdToURL. AskFor creates the
 * query, whose constructor builds and shows the box, then makes the asker its father. OkCB and
 * CancelCB both end in the same closing step, which sends the father one ZEMHelpNotification
 * whether or not a folder was accepted.
 */
#include "ZEMDocViewQuery.h"

#include "ExpandDirectory.h"
#include "ZEMAfrGetCatalogMsg.h"
#include "ZEMApplication.h"
#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMDialog.h"
#include "ZEMDlgFile.h"
#include "ZEMDlgNotify.h"
#include "ZEMHelpIdToURL.h"
#include "ZEMHelpNotification.h"
#include "ZEMIFmuDialogFactory.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMDocViewQuery, Component, ZEMCommand, "ApplicationFrame");

namespace {
// Shared by the factory box and the plain ZEMDlgFile, so both branches of Build ask for the same
// style.
constexpr ZEMDlgStyle kFolderBox = 0x10000200;

ZEMUnicodeString Text(const char* key, const char* english, const std::vector<ZEMUnicodeString>& params = {}) {
  return ZEMBuildCatalogMessage("ZEMDocViewQuery", key, params, ZEMUStr(english));
}
}  // namespace

ZEMDocViewQuery::ZEMDocViewQuery(ZEMDialog* parent)
    : ZEMCommand(parent, ZEMString("ZEMDocViewQuery - father = ZEMDialog")), _parent(parent) {
  Build();
}

ZEMDocViewQuery::ZEMDocViewQuery(ZEMInteractiveApplication* application)
    : ZEMCommand(application, ZEMString("ZEMDocViewQuery - father = ZEMInteractiveApplication")) {
  Build();
}

ZEMDocViewQuery::~ZEMDocViewQuery() = default;

// Returns null, with no reaction registered, when neither a usable main window nor an interactive
// application exists. The asker must not be null.
ZEMDocViewQuery* ZEMDocViewQuery::AskFor(ZEMCommand* asker, ZEMCommandMethod reaction) {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  ZEMUnicodeString application;
  if (frame) frame->GetApplicationName(application);
  ZEMDocViewQuery* query = nullptr;
  // An application named ZEMUTIL skips the main window and takes the interactive application as
  // parent.
  if (frame && application.ToUTF8() != "ZEMUTIL" && frame->GetMainWindow())
    query = new ZEMDocViewQuery(frame->GetMainWindow());
  else if (auto* main = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication()))
    query = new ZEMDocViewQuery(main);
  if (!query) return nullptr;
  // The query tells its father when its box closes.
  query->SetFather(asker);
  // CancelCB sends to the father, which is now the asker, so the reaction is registered on the
  // asker itself.
  asker->AddAnalyseNotificationCB(nullptr, "ZEMHelpNotification", reaction);
  return query;
}

void ZEMDocViewQuery::Build() {
  const ZEMUnicodeString title = Text("fileBox.Title", "Doc installation path");
  if (ZEMApplicationFrame::GetFrame()) {
    ZEMIFmuDialogFactory* factory = ZEMIFmuDialogFactory::OfFrame();
    _box = factory ? factory->CreateFileBox(_parent, ZEMString("fileBox"), kFolderBox) : nullptr;
    // Without a box no callback is registered, and OkCB and CancelCB stop at the null _box, so the
    // father is not notified.
    if (!_box) return;
    // Remembered for CancelCB, which destroys a factory box but just hides a ZEMDlgFile.
    _viaFactory = true;
    _box->SetFather(this);
  } else {
    auto* application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication());
    if (!application) return;
    _box = new ZEMDlgFile(application, ZEMString("fileBox"), kFolderBox);
    _box->SetFather(this);
  }
  AddAnalyseNotificationCB(_box, _box->GetDiaOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMDocViewQuery::OkCB));
  AddAnalyseNotificationCB(_box, _box->GetDiaCANCELNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMDocViewQuery::CancelCB));
  // Closing the window counts as cancelling.
  AddAnalyseNotificationCB(_box, _box->GetWindCloseNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMDocViewQuery::CancelCB));
  _box->SetTitle(title);
  _box->SetVisibility(ZEMDlgShow);
}

void ZEMDocViewQuery::OkCB(ZEMCommand* from, ZEMNotification* notification, void* data) {
  if (_closed || !_box) return;
  ZEMUnicodeString folder = _box->GetDirectory();
  // An empty folder changes no path and simply closes the query.
  if (!folder.IsEmpty()) {
    ZEMUnicodeString expanded = ExpandDirectory(folder);
    // A result of -1 means the path was not accepted. The user is warned, but the query still
    // closes; the box is not offered again.
    if (ZEMHelpIdToURL::SetZEMDocViewPath(expanded) == -1) {
      ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
      ZEMUnicodeString release;
      if (frame) frame->GetReleaseName(release);
      ZEMApplicationDocument* document = frame ? frame->GetApplicationDocument() : nullptr;
      auto* application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication());
      ZEMDlgNotify* warning = nullptr;
      // The warning hangs on the main window just when the document is visible, and otherwise on
      // the application. A non-null document implies a non-null frame here.
      if (document && document->GetVisibility() == ZEMDlgShow && frame->GetMainWindow())
        warning = new ZEMDlgNotify(frame->GetMainWindow(), ZEMString("BadDirectory"), 0x8040200);
      else if (application)
        warning = new ZEMDlgNotify(application, ZEMString("BadDirectory"), 0x8040200);
      if (warning) {
        // The release name fills the parameter of the catalogue message.
        warning->DisplayBlocked(Text("BadDirectory.Text", "Bad directory", {release}),
                                Text("BadDirectory.Title", "Warning"));
        warning->RequestDelayedDestruction();
      }
    }
  }
  // Accepting shares the closing step; _closed must still be false here, or CancelCB would return
  // without telling the father.
  CancelCB(from, notification, data);
}

void ZEMDocViewQuery::CancelCB(ZEMCommand*, ZEMNotification*, void*) {
  // A box both cancelled and closed tells its father once.
  if (_closed || !_box) return;
  // Set before the notification goes out, so a second close arriving during the father's reaction
  // is ignored.
  _closed = true;
  if (ZEMCommand* father = GetFather()) SendNotification(father, new ZEMHelpNotification());
  _box->SetVisibility(ZEMDlgHide);
  if (_viaFactory) {
    // Destruction is delayed because this code may be running inside a notification from the box
    // itself. The pointer is dropped at once so that it is not used again.
    _box->RequestDelayedDestruction();
    _box = nullptr;
  }
}
