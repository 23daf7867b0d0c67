// The product's side of the OLE server for the tests: documents of the
// embeddable types (each its own class, its type), their editors through
// ZEMIEditor, and the frame's ZEMIFileMenuMethods opening files in a window
// and storages through their declared names. A document writes its type
// into a storage it is saved in, and is made again from it.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "ZEMApplicationFrame.h"
#include "ZEMDocument.h"
#include "ZEMDocumentServices.h"
#include "ZEMExtension.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMHandle.h"
#include "ZEMIEditor.h"
#include "ZEMIFileMenuMethods.h"
#include "ZEMIPersistent.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMOleInterfaces.h"
#include "ZEMSysWeakRef.h"

#define ZEM_OLE_TST_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
// Names in the order of the calls, failed saves included, because both save methods record before
// they look at saveResult.
std::vector<std::string> savedNames;
std::vector<std::string> openedNames;
// What Save and SaveAs answer. A failure code makes them stop right after recording, before
// anything is written or cleared.
HRESULT saveResult = S_OK;
// The opened documents stay with the module for the rest of the run.
std::vector<ZEMHandle<ZEMDocument>>& Opened() {
  // Allocated and never deleted, so no document handle is released during static destruction at
  // exit.
  static auto* opened = new std::vector<ZEMHandle<ZEMDocument>>();
  return *opened;
}
ZEMDocument* Keep(ZEMDocument* document) {
  Opened().push_back(ZEMHandle<ZEMDocument>::Take(document));
  return document;
}
// Marks content written by this module. A ZEMPart is stored as "ZEMOleTst:ZEMPart"; OpenDocument
// demands the prefix and takes the rest as the type to create.
const std::string kPrefix = "ZEMOleTst:";

// Shared behaviour of all the test types. A derived type adds no code of its own: IsA gives the
// name of the actual class, and that name is all that is stored.
class ZEMOleTstDocument : public ZEMDocument, public ZEMIPersistent {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIPersistent>(this, iid, out)) return S_OK;
    return ZEMDocument::QueryInterface(iid, out);
  }
  int IsModified() override { return ZEMDocument::IsModified(); }
  // Recorded as "save:" and the storage name; the changes are then saved.
  HRESULT Save() override {
    savedNames.push_back("save:" + StorageName().ToUTF8());
    if (FAILED(saveResult)) return saveResult;
    // Reached only when the save is allowed, so a forced failure leaves the document modified.
    ClearModified();
    return S_OK;
  }
  HRESULT SaveAs(const ZEMUnicodeString& name, const ZEMUnicodeString& format, int mode) override {
    // Recorded bare, without "save:", which tells a SaveAs from a Save in the same list.
    savedNames.push_back(name.ToUTF8());
    if (FAILED(saveResult)) return saveResult;
    // A storage name stands for an IStorage in memory, not a path, so it is resolved and written
    // here; other names go to the base class. This branch leaves the modified state as it is.
    if (ZEMDocumentServices::IsStorageName(name)) {
      auto* storage = static_cast<IStorage*>(ZEMDocumentServices::ResolveStorageName(name));
      if (!storage) return E_FAIL;
      return storage->WriteContent(kPrefix + IsA());
    }
    return ZEMDocument::SaveAs(name, format, mode);
  }
};
ZEMImplementClass(ZEMOleTstDocument, Component, ZEMDocument, "ZEMOleTstServer");

// Defines a document type and declares its factory under the class's own name. The constant exists
// for its initialiser, which runs when the module is loaded, so the type can be created by name
// before any of its documents exist.
#define ZEM_OLE_TST_TYPE(Type)                                 \
  class Type : public ZEMOleTstDocument {                      \
    ZEMDeclareClass;                                           \
  };                                                           \
  ZEMImplementClass(Type, Component, ZEMOleTstDocument, "ZEMOleTstServer"); \
  [[maybe_unused]] const int declared##Type = ZEMDocumentServices::DeclareType(#Type, [](const char*) -> ZEMDocument* { return new Type(); })

// The name serves three times: as the class, as the type stored after the prefix, and as the file
// extension OpenDocument looks up.
ZEM_OLE_TST_TYPE(ZEMPart);
ZEM_OLE_TST_TYPE(ZEMDrawing);
ZEM_OLE_TST_TYPE(ZEMProduct);
ZEM_OLE_TST_TYPE(ZEMAnalysis);
ZEM_OLE_TST_TYPE(ZEMShape);
ZEM_OLE_TST_TYPE(bsk);
ZEM_OLE_TST_TYPE(zgr);

// An editor whose default window (open editing) is titled by its
// document's type.
class ZEMOleTstEditor : public ZEMFrmEditor {
  ZEMDeclareClass;

public:
  using ZEMFrmEditor::ZEMFrmEditor;
  ZEMFrmWindow* CreateDefaultWindow() override {
    ZEMDocument* document = GetDocument();
    auto* window = new ZEMFrmWindow(ZEMString(document ? document->IsA() : "Document"), this);
    // With no current layout the window is still made and returned, but not made current.
    if (ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout()) layout->SetCurrentWindow(window);
    return window;
  }
};
ZEMImplementClass(ZEMOleTstEditor, Component, ZEMFrmEditor, "ZEMOleTstServer");

// The editor of a document, made on first ask.
class ZEMOleTstEditing : public ZEMExtension, public ZEMIEditor {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIEditor>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  ZEMBaseUnknown* GetEditor() override {
    ZEMFrmEditor* editor = _editor.Get();
    // The weak reference may be empty, or point to an editor already marked destroyed; in both
    // cases a new editor is made, so a document can be edited again after its editor has gone.
    if (editor && !editor->IsDestroyed()) return editor;
    auto* document = dynamic_cast<ZEMDocument*>(GetComponent());
    if (!document) return nullptr;
    editor = new ZEMOleTstEditor(document);
    _editor = editor;
    return editor;
  }

private:
  // Weak, so that this extension does not keep an editor alive.
  ZEMWeakRef<ZEMFrmEditor> _editor;
};
// Attached to the common base class, so the types made by the macro get their editor from this one
// extension.
ZEMImplementExtension(ZEMOleTstEditing, DataExtension, ZEMExtension, ZEMOleTstDocument, "ZEMOleTstServer");
ZEMImplementTIE(ZEMIEditor, ZEMOleTstDocument, ZEMOleTstEditing);

// Null when the document offers no ZEMIEditor or when its editor is not a ZEMFrmEditor; callers
// must test for it.
ZEMFrmEditor* EditorOf(ZEMDocument* document) {
  ZEMHandle<ZEMIEditor> editing(document);
  return editing ? dynamic_cast<ZEMFrmEditor*>(editing->GetEditor()) : nullptr;
}

// The file menu of the frame: files in a window, storages as they are.
class ZEMOleTstFileMenu : public ZEMExtension, public ZEMIFileMenuMethods {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIFileMenuMethods>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  ZEMDocument* OpenDocument(const ZEMUnicodeString& name, int, int) override {
    const std::string text = name.ToUTF8();
    // Recorded before any check, so names that fail to open are listed too.
    openedNames.push_back(text);
    if (ZEMDocumentServices::IsStorageName(name)) {
      auto* storage = static_cast<IStorage*>(ZEMDocumentServices::ResolveStorageName(name));
      std::string content;
      // rfind from position 0 matches only at the start, so this is a "begins with" test. The
      // order matters: the content is read only once the storage is known to exist.
      if (!storage || FAILED(storage->ReadContent(&content)) || content.rfind(kPrefix, 0) != 0) return nullptr;
      ZEMDocument* document = nullptr;
      // For "ZEMOleTst:ZEMPart" the 10 characters of the prefix are dropped and "ZEMPart" is
      // created.
      if (FAILED(ZEMDocumentServices::New(content.substr(kPrefix.size()).c_str(), &document))) return nullptr;
      // Later calls to Save record this name. No window is made on this path, unlike for files.
      document->SetStorageName(name);
      return Keep(document);
    }
    struct stat info {};
    // Directories and missing paths are refused. The file's content is never read; only its name
    // decides the type.
    if (::stat(text.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    const std::size_t dot = text.rfind('.');
    ZEMDocument* document = nullptr;
    // The text after the last dot is the type: "/tmp/a.b.ZEMPart" gives "ZEMPart". A name without
    // a dot must stop here first, since npos + 1 wraps to 0 and the whole name would be taken as
    // the type.
    if (dot == std::string::npos || FAILED(ZEMDocumentServices::New(text.substr(dot + 1).c_str(), &document)))
      return nullptr;
    Keep(document)->SetStorageName(name);
    // Without an editor the document is still kept and returned, just without a window.
    if (ZEMFrmEditor* editor = EditorOf(document)) {
      auto* window = new ZEMFrmWindow(ZEMString(text), editor);
      if (ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout()) layout->SetCurrentWindow(window);
    }
    return document;
  }
};
ZEMImplementExtension(ZEMOleTstFileMenu, CodeExtension, ZEMExtension, ZEMApplicationFrame, "ZEMOleTstServer");
ZEMImplementTIE(ZEMIFileMenuMethods, ZEMApplicationFrame, ZEMOleTstFileMenu);
}  // namespace

// Gives the live list, not a copy, so a caller holding the pointer sees later saves as well. C
// linkage keeps the symbol name plain for lookup in the loaded module.
ZEM_OLE_TST_EXPORT const std::vector<std::string>* ZEMOleTstSavedNames() { return &savedNames; }
ZEM_OLE_TST_EXPORT const std::vector<std::string>* ZEMOleTstOpenedNames() { return &openedNames; }
// Stays in force for all later saves until it is set again; S_OK restores normal saving.
ZEM_OLE_TST_EXPORT void ZEMOleTstSetSaveResult(HRESULT result) { saveResult = result; }
