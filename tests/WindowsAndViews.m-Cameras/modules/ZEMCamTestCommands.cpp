/*
 * Provides two commands for test sessions, one that saves the current editor's document and one
 * that opens a stored document in a new window. Both do their work in the constructor, take a path
 * from the header's argument and then request their own delayed destruction. Opened documents go
 * into a shared list, which holds them after the command is gone.
 */
#include "ZEMCamTestCommands.h"

#include "ZEMCommand.h"
#include "ZEMDocumentServices.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMOmbStoredDocument.h"

// Returned by reference, so a caller can also empty the list and let the documents go.
std::vector<ZEMHandle<ZEMDocument>>& ZEMCamTstOpened() {
  static std::vector<ZEMHandle<ZEMDocument>> opened;
  return opened;
}

namespace {
// A header without an argument gives an empty path.
ZEMUnicodeString Path(void* argument) {
  return ZEMUnicodeString::FromUTF8(argument ? static_cast<const char*>(argument) : "");
}
}  // namespace

// "FileSave": saves the current editor's document under its header's
// argument (a path).
class ZEMCamTstSaveDocument : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMCamTstSaveDocument(void* argument) : ZEMCommand(ZEMString("ZEMCamTstSaveDocument")) {
    // Without a current editor nothing is saved, but the command still ends itself.
    if (ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor())
      ZEMDocumentServices::SaveAs(editor->GetDocument(), Path(argument), ZEMUnicodeString(), 0);
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMCamTstSaveDocument, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMCamTstSaveDocument);

// "FileOpen": opens the document stored at its header's argument in an
// editor and a window made current.
class ZEMCamTstOpenDocument : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMCamTstOpenDocument(void* argument) : ZEMCommand(ZEMString("ZEMCamTstOpenDocument")) {
    ZEMHandle<ZEMOmbStoredDocument> document =
        ZEMHandle<ZEMOmbStoredDocument>::Take(ZEMOmbStoredDocument::Open(Path(argument)));
    if (document) {
      // The local handle ends with the constructor; this one stays.
      ZEMCamTstOpened().emplace_back(document.get());
      auto* editor = new ZEMFrmEditor(document.get());
      editor->SetName(ZEMString("Reopened"));
      auto* window = new ZEMFrmWindow(ZEMString(static_cast<const char*>(argument)), editor);
      ZEMFrmLayout::GetCurrentLayout()->SetCurrentWindow(window);
    }
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMCamTstOpenDocument, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMCamTstOpenDocument);
