// The file-menu module as the frame's own headers name it: "FileNew",
// "FileOpen", "FileClose" and "FileExit" create NewBox, OpenBox, ZEMCloseBox
// and ZEMExitBox of this module; "FileSave", "FileSaveAs" and "FileSaveAll"
// SaveBox, SavAsBox and ZEMSaveAllCmd; the edit headers "Copy", "Cut", "Delete",
// "Paste", "PasteSpecial" and "Link" create ZEMCCP_CopyCom, ZEMCCP_CutCom,
// ZEMCCP_DeleteCom, ZEMCCP_PasteCom, ZEMCCP_SpecialCom and ZEMCCP_LinkCom,
// each running one cut-and-paste actor on the current editor. Each is a
// one-shot command: it does its work in its constructor and ends at the end
// of the turn.
//
// The documents live in the module's session until their editor closes;
// each has a root container holding a few objects, and its cameras. A
// document is saved in the file format of ZEMFmuDocumentFile.h, and opened
// from it.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCCP_Actor.h"
#include "ZEMContainerDocument.h"
#include "ZEMContainerObject.h"
#include "ZEMPathElement.h"
#include "ZEMCmdContainerRep.h"
#include "ZEMCommand.h"
#include "ZEMDocument.h"
#include "ZEMExternalArgument.h"
#include "ZEMFile.h"
#include "ZEMReplaceFile.h"
#include "ZEMCSO.h"
#include "ZEMFrmActivateHeader.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgFile.h"
#include "ZEMIFmuDialogFactory.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgLabel.h"
#include "ZEMDocumentServices.h"
#include "ZEMFmuDocumentFile.h"
#include "ZEMFrmWindow.h"
#include "ZEMHandle.h"
#include "ZEMIPersistentCamera.h"
#include "ZEMIStream2.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMKeepAlive.h"
#include "ZEMMRUManager.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMNotification.h"
#include "ZEMOmbContainer.h"
#include "ZEMOmbInputChannel.h"
#include "ZEMOmbOutputChannel.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"
#include "l_ZEMApplicationFrame.h"

namespace {
// The root container of a document: it keeps its objects, and takes the
// objects of selected paths for removal.
class ZEMFmuRoot : public ZEMContainer {
public:
  explicit ZEMFmuRoot(const std::vector<std::string>& names) : ZEMContainer("ZEMFmuRoot") {
    const ZEMFormat* objects = ZEMFormat::GetRegisteredFormat("ZEMFmuObjects");
    script.keepsContents = 1;
    for (ZEMListPtrZEMFormat* formats : {&script.extractFormats, &script.pasteFormats, &script.removeFormats,
                                         &script.matchFormats})
      formats->Append(objects);
    for (const std::string& name : names) AddContent(ZEMBaseUnknown_var::Take(NewObject(name.c_str())).get());
  }
  int BoundaryRemove(ZEMListValZEMBaseUnknown_var& toRemove, const ZEMListValZEMBaseUnknown_var& selected,
                     const ZEMFormat*) override {
    for (const ZEMBaseUnknown_var& element : selected) {
      auto* path = dynamic_cast<ZEMPathElement*>(element.get());
      ZEMBaseUnknown* object = path ? (path->GetSize() ? (*path)[path->GetSize() - 1] : nullptr) : element.get();
      if (object) toRemove.Append(ZEMBaseUnknown_var(object));
    }
    return 1;
  }
  std::vector<std::string> ObjectNames() const {
    std::vector<std::string> names;
    for (const ZEMBaseUnknown_var& object : GetContents())
      if (auto* named = dynamic_cast<ZEMContainerObject*>(object ? object->GetImpl() : nullptr))
        names.push_back(named->GetName());
    return names;
  }
};

const std::vector<std::string>& NewObjects() {
  static const std::vector<std::string> names{"Object1", "Object2", "Object3"};
  return names;
}

// A document of the session: its type (the workshop it is edited in), its
// objects and its cameras (the frame's ready-made camera list, carried in
// the file through the frame's camera container).
class ZEMFmuDocument : public ZEMContainerDocument {
  ZEMDeclareClass;

public:
  ZEMFmuDocument(const ZEMString& type, const ZEMUnicodeString& storage,
                 const std::vector<std::string>& objects = NewObjects())
      : ZEMContainerDocument(ZEMHandle<ZEMContainer>::Take(new ZEMFmuRoot(objects)).get()), _type(type),
        _cameras(ZEMHandle<ZEMOmbContainer>::Take(new ZEMOmbContainer("cameraContainer", this))) {
    SetStorageName(storage);
  }
  const ZEMString& GetType() const { return _type; }

  HRESULT QueryInterface(const IID& iid, void** out) override {
    const HRESULT hr = ZEMContainerDocument::QueryInterface(iid, out);
    if (SUCCEEDED(hr) || !out || !(iid == ZEMIPersistentCamera::ClassId())) return hr;
    return ZEMInterfaceDictionary::QueryExtension(this, "toto", iid, out);
  }

  // The file's cameras back into the document's list.
  void LoadCameras(const std::string& body) {
    ZEMHandle<ZEMIStream2> stream(static_cast<ZEMBaseUnknown*>(_cameras.get()));
    if (!stream || body.empty()) return;
    ZEMOmbInputChannel in(body);
    stream->Load(in, static_cast<unsigned int>(body.size()));
    ClearModified();
  }

  // Replaces the file at name whole, or leaves it as it was; why tells what
  // failed.
  HRESULT SaveAs(const ZEMUnicodeString& name, const ZEMUnicodeString& format, int mode) override {
    ZEMFmuDocumentFile file;
    file.type = _type.ConvertToChar();
    if (auto* root = dynamic_cast<ZEMFmuRoot*>(GetRoot())) file.objects = root->ObjectNames();
    if (ZEMHandle<ZEMIStream2> stream(static_cast<ZEMBaseUnknown*>(_cameras.get())); stream) {
      ZEMOmbOutputChannel out;
      stream->Save(out, 0);
      file.cameraBody = out.GetBytes();
    }
    std::string reason;
    if (FAILED(ZEMReplaceFile(name.ToUTF8(), ZEMFmuWriteDocumentFile(file), &reason))) {
      why = reason;
      return E_FAIL;
    }
    ZEMContainerDocument::SaveAs(name, format, mode);
    ClearModified();
    return S_OK;
  }
  std::string why;

private:
  ZEMString _type;
  ZEMHandle<ZEMOmbContainer> _cameras;
};
ZEMImplementClass(ZEMFmuDocument, Component, ZEMContainerDocument, "ZEMFileMenu");

struct SessionEntry {
  ZEMHandle<ZEMFmuDocument> document;
  ZEMWeakRef<ZEMFrmEditor> editor;
};

std::vector<SessionEntry>& Session() {
  static std::vector<SessionEntry> session;
  return session;
}

// The new documents are numbered from 1 in each frame: a process may end
// its application and start another.
int& NewCount() {
  static int count = 0;
  static ZEMWeakRef<ZEMApplicationFrame> countedIn;
  if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame(); frame != countedIn.Get()) {
    countedIn = frame;
    count = 0;
  }
  return count;
}
}  // namespace

// A program that keeps one application for many sessions (the console's
// fuzz target) starts each with the numbering of a new application: the
// next new document is "Product1" again. Only once every document is closed.
extern "C" __attribute__((visibility("default"))) void ZEMFileMenuRestartNumbering() {
  if (Session().empty()) NewCount() = 0;
}

namespace {
void Message(const std::string& text) {
  if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame())
    frame->SetMessage(2, ZEMUnicodeString::FromUTF8(text));
}

// A window on a document of this module: the document is looked at in a
// navigation 3D viewer, with the window's view entries and the view
// settings of its type; a new window of it (Window > New Window) is one
// such window too, not a bare one without a viewer.
class DocumentWindow : public ZEMFrmWindow {
public:
  DocumentWindow(const ZEMString& name, ZEMFrmEditor* editor) : ZEMFrmWindow(name, editor) {
    auto* viewer = new ZEMNavigation3DViewer(GetViewerFrame(), ZEMString("ProductViewer"));
    SetViewer(viewer);
    SetViewerSelectable(viewer);
    InitViewCommand();
    ReadSettings();
  }
  ZEMFrmWindow* DuplicateWindow() override {
    auto* window = new DocumentWindow(ZEMString("ZEMFrmWindowTag"), GetEditor());
    InitDuplicatedWindow(window);
    return window;
  }
};

// The document in an editor and a window made current, its workshop the
// frame's current one.
void OpenInWindow(ZEMFmuDocument* document, const ZEMString& windowName) {
  // The window's entries join the menus just before the switch into its
  // workshop remakes them all.
  ZEMCmdContainerRep::Hold holdMenus;
  auto* editor = new ZEMFrmEditor(document);
  Session().push_back(SessionEntry{ZEMHandle<ZEMFmuDocument>(document), ZEMWeakRef<ZEMFrmEditor>(editor)});
  auto* window = new DocumentWindow(windowName, editor);
  if (ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout()) layout->SetCurrentWindow(window);
  if (l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame()) frame->SetCurrentWorkshop(document->GetType());
}

// Why path names no document this module can open; null when it can.
const char* WhyNotAFile(const std::string& path) {
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0) return "no such file";
  if (S_ISDIR(info.st_mode)) return "it is a folder";
  if (!S_ISREG(info.st_mode)) return "not a regular file";
  return nullptr;
}

class OneShot : public ZEMCommand {
public:
  explicit OneShot(const char* name) : ZEMCommand(ZEMString(name), ZEMCommandModeBackground) {
    RequestDelayedDestruction();
  }
};

// FileNew: the argument (an 8-bit text) is the document type.
class NewBox : public OneShot {
  ZEMDeclareClass;

public:
  explicit NewBox(const ZEMString* text) : OneShot("NewBox") {
    const ZEMString type = text && !text->IsEmpty() ? *text : ZEMString("Product");
    const std::string name = type.ConvertToChar() + std::to_string(++NewCount());
    auto* document = new ZEMFmuDocument(type, ZEMUnicodeString());
    // A new document is known by its window's name until it is saved.
    document->SetDisplayName(ZEMUnicodeString::FromUTF8(name));
    document->SetCreationMode(1);
    OpenInWindow(document, ZEMString(name));
    document->Release();  // the session holds it
  }
};
ZEMImplementClass(NewBox, Component, ZEMCommand, "ZEMFileMenu");
ZEMDeclareTypedExternalFactory(NewBox);

// The path a FileOpen or FileMRU argument names: the recent-files entries
// give "MRU" followed by the path; a file of that very name comes first.
std::string PathOf(const ZEMUnicodeString* text) {
  std::string path = text ? text->ToUTF8() : std::string();
  if (path.rfind("MRU", 0) == 0 && !ZEMFileExists(path)) path.erase(0, 3);
  return path;
}

// The recent files hold absolute paths: they are read again from
// anywhere.
ZEMUnicodeString Absolute(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return ZEMUnicodeString::FromUTF8(error ? path : absolute.lexically_normal().string());
}

void Tell(const std::string& title, const std::string& text) {
  Message(text);
  constexpr ZEMDlgStyle kErrorIcon = 0x2;
  ZEMInteractiveApplication::ShowMessageBox(ZEMString("FileMenuError"), ZEMUnicodeString::FromUTF8(title),
                                            ZEMUnicodeString::FromUTF8(text), kErrorIcon);
}

// Opens the document stored at path in a window of its name; told and
// nothing opened when the file is no document this module can read.
void OpenDocument(const std::string& path) {
  if (const char* why = WhyNotAFile(path)) {
    Message("Cannot open \"" + path + "\": " + why);
    return;
  }
  ZEMFmuDocumentFile file;
  std::string why;
  if (!ZEMFmuReadDocumentPath(path, file, why)) {
    Tell("Open", "Cannot open \"" + path + "\": " + why);
    return;
  }
  auto* document = new ZEMFmuDocument(ZEMString(file.type), ZEMUnicodeString::FromUTF8(path), file.objects);
  document->LoadCameras(file.cameraBody);
  OpenInWindow(document, ZEMString(path));
  document->Release();
  if (ZEMMRUManager* recent = ZEMMRUManager::GetMRUManager()) recent->SetMRU(Absolute(path));
}

// FileOpen and FileMRU: the argument (a Unicode text) names the file, which
// becomes the first recent file.
class OpenBox : public OneShot {
  ZEMDeclareClass;

public:
  explicit OpenBox(const ZEMUnicodeString* argument) : OneShot("OpenBox") { OpenDocument(PathOf(argument)); }
};
ZEMImplementClass(OpenBox, Component, ZEMCommand, "ZEMFileMenu");
ZEMDeclareTypedExternalFactory(OpenBox);

// OpenInNewWnd: the document the one selected path leads into (through an
// object of another document or a reference), in a window of its own.
class ZEMFmuOpenInNewWndCmd : public OneShot {
  ZEMDeclareClass;

public:
  ZEMFmuOpenInNewWndCmd() : OneShot("ZEMFmuOpenInNewWndCmd") {
    ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
    ZEMCSO* selection = editor ? editor->GetCSO() : nullptr;
    auto* path = selection && selection->GetSize() == 1 ? dynamic_cast<ZEMPathElement*>(selection->GetElement(1)) : nullptr;
    ZEMDocument* document = path ? ZEMFrmActivateHeader::GetDocToOpenInNewWindow(*path, editor->GetDocument()) : nullptr;
    if (!document) {
      Message("Nothing selected leads into another document");
      return;
    }
    if (auto* known = dynamic_cast<ZEMFmuDocument*>(document)) {
      OpenInWindow(known, ZEMString(known->displayName().IsEmpty() ? known->StorageName().ToUTF8().c_str()
                                                                     : known->displayName().ToUTF8().c_str()));
      return;
    }
    OpenDocument(document->StorageName().ToUTF8());
  }
};
ZEMImplementClass(ZEMFmuOpenInNewWndCmd, Component, ZEMCommand, "ZEMFileMenu");
ZEMDeclareExternalFactory(ZEMFmuOpenInNewWndCmd);

ZEMFmuDocument* CurrentDocument() {
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  return editor ? dynamic_cast<ZEMFmuDocument*>(editor->GetDocument()) : nullptr;
}

// Saves the document of editor under path; the window takes the name of a
// new path. Told when it fails: the file on disk stays as it was.
bool SaveDocument(ZEMFrmEditor* editor, ZEMFmuDocument* document, const std::string& path) {
  if (path.empty()) return false;
  ZEMKeepAlive hold(document);
  const bool renamed = document->StorageName().ToUTF8() != path;
  if (FAILED(ZEMDocumentServices::SaveAs(document, ZEMUnicodeString::FromUTF8(path), ZEMUnicodeString(), 0))) {
    Tell("Save", "Cannot save \"" + path + "\": " + (document->why.empty() ? "not a file name" : document->why));
    return false;
  }
  if (renamed && editor && !editor->IsDestroyed()) editor->SetWindowName(ZEMUnicodeString::FromUTF8(ZEMPathFileName(path)));
  Message("Saved \"" + path + "\"");
  if (ZEMMRUManager* recent = ZEMMRUManager::GetMRUManager()) recent->SetMRU(Absolute(path));
  return true;
}

// The file box of Save As: the file name proposed (the window's name in
// the working folder, as a new document has no file yet), OK saves.
class ZEMFmuSaveAsBox : public ZEMDlgDialog {
  ZEMDeclareClass;

public:
  ZEMFmuSaveAsBox(ZEMDialog* parent, ZEMFrmEditor* editor, const std::string& proposed)
      : ZEMDlgDialog(parent, ZEMString("SaveAs"), ZEMDlgWithOKButton), _editor(editor) {
    SetTitle(ZEMUnicodeString::FromUTF8("Save As"));
    auto* label = new ZEMDlgLabel(this, ZEMString("FileNameLabel"));
    label->SetTitle(ZEMUnicodeString::FromUTF8("File name:"));
    _name = new ZEMDlgEditor(this, ZEMString("FileName"));
    _name->SetText(ZEMUnicodeString::FromUTF8(proposed));
    AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMFmuSaveAsBox::OKCB));
    AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMFmuSaveAsBox::CloseCB));
    SetVisibility(ZEMDlgShow);
  }

private:
  void OKCB(ZEMCommand*, ZEMNotification*, void*) {
    ZEMKeepAlive hold(this);
    ZEMFrmEditor* editor = _editor.Get();
    auto* document = editor && !editor->IsDestroyed() ? dynamic_cast<ZEMFmuDocument*>(editor->GetDocument()) : nullptr;
    if (document && _name) SaveDocument(editor, document, _name->GetText().ToUTF8());
    CloseCB(nullptr, nullptr, nullptr);
  }
  void CloseCB(ZEMCommand*, ZEMNotification*, void*) {
    SetVisibility(ZEMDlgHide);
    RequestDelayedDestruction();
  }
  ZEMWeakRef<ZEMFrmEditor> _editor;
  ZEMDlgEditor* _name = nullptr;
};
ZEMImplementClass(ZEMFmuSaveAsBox, Component, ZEMDlgDialog, "ZEMFileMenu");

void OpenSaveAsBox(ZEMFrmEditor* editor, ZEMFmuDocument* document) {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  ZEMDialog* parent = frame ? frame->GetApplicationDocument() : nullptr;
  if (!parent) return;
  std::string proposed = document->StorageName().ToUTF8();
  if (proposed.empty()) {
    ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
    ZEMFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
    const std::string base = window ? window->GetBaseName().ToUTF8() : std::string("Document");
    proposed = Absolute(base + ".orvix").ToUTF8();
  }
  new ZEMFmuSaveAsBox(parent, editor, proposed);
}

// FileSaveAs: the words name the file, else the file box asks for it.
class SavAsBox : public OneShot {
  ZEMDeclareClass;

public:
  explicit SavAsBox(const ZEMUnicodeString* argument) : OneShot("SavAsBox") {
    ZEMFmuDocument* document = CurrentDocument();
    if (!document) return;
    const std::string path = argument ? argument->ToUTF8() : std::string();
    if (path.empty()) OpenSaveAsBox(ZEMFrmEditor::GetCurrentEditor(), document);
    else SaveDocument(ZEMFrmEditor::GetCurrentEditor(), document, path);
  }
};
ZEMImplementClass(SavAsBox, Component, ZEMCommand, "ZEMFileMenu");
ZEMDeclareTypedExternalFactory(SavAsBox);

// FileSave: into its file; a document without one is saved as.
class SaveBox : public OneShot {
  ZEMDeclareClass;

public:
  SaveBox() : OneShot("SaveBox") {
    ZEMFmuDocument* document = CurrentDocument();
    if (!document) return;
    const std::string path = document->StorageName().ToUTF8();
    if (path.empty()) OpenSaveAsBox(ZEMFrmEditor::GetCurrentEditor(), document);
    else SaveDocument(ZEMFrmEditor::GetCurrentEditor(), document, path);
  }
};
ZEMImplementClass(SaveBox, Component, ZEMCommand, "ZEMFileMenu");
ZEMDeclareExternalFactory(SaveBox);

// FileSaveAll: every document that has a file; the others are named in
// the message log, as they need Save As.
class ZEMSaveAllCmd : public OneShot {
  ZEMDeclareClass;

public:
  ZEMSaveAllCmd() : OneShot("ZEMSaveAllCmd") {
    std::vector<SessionEntry> session = Session();
    for (SessionEntry& entry : session) {
      ZEMFmuDocument* document = entry.document.get();
      const std::string path = document ? document->StorageName().ToUTF8() : std::string();
      if (path.empty()) Message("Not saved, no file yet: use Save As");
      else SaveDocument(entry.editor.Get(), document, path);
    }
  }
};
ZEMImplementClass(ZEMSaveAllCmd, Component, ZEMCommand, "ZEMFileMenu");
ZEMDeclareExternalFactory(ZEMSaveAllCmd);

// FileClose: the current editor and its document.
class ZEMCloseBox : public OneShot {
  ZEMDeclareClass;

public:
  ZEMCloseBox() : OneShot("ZEMCloseBox") {
    ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
    if (!editor) return;
    std::vector<SessionEntry>& session = Session();
    for (auto it = session.begin(); it != session.end(); ++it)
      if (it->editor.Get() == editor) {
        editor->Close();
        session.erase(it);
        return;
      }
    editor->Close();
  }
};
ZEMImplementClass(ZEMCloseBox, Component, ZEMCommand, "ZEMFileMenu");
ZEMDeclareExternalFactory(ZEMCloseBox);

// FileExit: the frame closes, which ends the application.
class ZEMExitBox : public OneShot {
  ZEMDeclareClass;

public:
  ZEMExitBox() : OneShot("ZEMExitBox") {
    // The documents close first.
    std::vector<SessionEntry> session;
    session.swap(Session());
    for (SessionEntry& entry : session)
      if (ZEMFrmEditor* editor = entry.editor.Get(); editor && !editor->IsDestroyed()) editor->Close();
    if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame()) frame->Destroy();
  }
};
ZEMImplementClass(ZEMExitBox, Component, ZEMCommand, "ZEMFileMenu");
ZEMDeclareExternalFactory(ZEMExitBox);
// The edit commands: one actor on the clipboard, in the actor's order.
using Actor = ZEMHandle<ZEMCCP_Actor>;
Actor NewActor(ZEMCCP_Actor::DeleteType type = ZEMCCP_Actor::OneContainer) {
  return Actor::Take(new ZEMCCP_Actor(ZEMCCP_Actor::Clipboard, type, ZEMFrmEditor::GetCurrentEditor()));
}

int RunCopy(ZEMCCP_Actor& actor) {
  return actor.Initialization() && actor.ReadCSO(0) && actor.CanCopy() && actor.Copy();
}

int RunPaste(ZEMCCP_Actor& actor) { return actor.Initialization() && actor.CanPaste() && actor.Paste(nullptr); }

class ZEMCCP_CopyCom : public OneShot {
  ZEMDeclareClass;

public:
  ZEMCCP_CopyCom() : OneShot("ZEMCCP_CopyCom") { RunCopy(*NewActor()); }
};
ZEMImplementClass(ZEMCCP_CopyCom, Component, ZEMCommand, "ZEMFileMenu");
ZEMDeclareExternalFactory(ZEMCCP_CopyCom);

// Cut: the objects reach the clipboard, then leave the document.
class ZEMCCP_CutCom : public OneShot {
  ZEMDeclareClass;

public:
  ZEMCCP_CutCom() : OneShot("ZEMCCP_CutCom") {
    Actor actor = NewActor();
    if (actor->Initialization() && actor->ReadCSO(0) && actor->CanCut(0) && actor->CanCopy() && actor->Copy())
      actor->Cut();
  }
};
ZEMImplementClass(ZEMCCP_CutCom, Component, ZEMCommand, "ZEMFileMenu");
ZEMDeclareExternalFactory(ZEMCCP_CutCom);

// Delete: the removal alone, each kind of container removing its own.
class ZEMCCP_DeleteCom : public OneShot {
  ZEMDeclareClass;

public:
  ZEMCCP_DeleteCom() : OneShot("ZEMCCP_DeleteCom") {
    Actor actor = NewActor(ZEMCCP_Actor::ContainerPerKind);
    if (actor->Initialization() && actor->ReadCSO(0) && actor->CanCut(0)) actor->Cut();
  }
};
ZEMImplementClass(ZEMCCP_DeleteCom, Component, ZEMCommand, "ZEMFileMenu");
ZEMDeclareExternalFactory(ZEMCCP_DeleteCom);

class ZEMCCP_PasteCom : public OneShot {
  ZEMDeclareClass;

public:
  ZEMCCP_PasteCom() : OneShot("ZEMCCP_PasteCom") { RunPaste(*NewActor()); }
};
ZEMImplementClass(ZEMCCP_PasteCom, Component, ZEMCommand, "ZEMFileMenu");
ZEMDeclareExternalFactory(ZEMCCP_PasteCom);

// Paste Special: the paste in the first format the document takes.
class ZEMCCP_SpecialCom : public OneShot {
  ZEMDeclareClass;

public:
  ZEMCCP_SpecialCom() : OneShot("ZEMCCP_SpecialCom") { RunPaste(*NewActor()); }
};
ZEMImplementClass(ZEMCCP_SpecialCom, Component, ZEMCommand, "ZEMFileMenu");
ZEMDeclareExternalFactory(ZEMCCP_SpecialCom);

class ZEMCCP_LinkCom : public OneShot {
  ZEMDeclareClass;

public:
  ZEMCCP_LinkCom() : OneShot("ZEMCCP_LinkCom") {
    Actor actor = NewActor();
    if (actor->Initialization() && actor->CanLink()) actor->Link(nullptr);
  }
};
ZEMImplementClass(ZEMCCP_LinkCom, Component, ZEMCommand, "ZEMFileMenu");
ZEMDeclareExternalFactory(ZEMCCP_LinkCom);

// The frame's dialog factory, installed while the module is loaded.
class ZEMFmuDialogFactory : public ZEMIFmuDialogFactory {
public:
  ZEMFmuDialogFactory() { _previous = Install(this); }
  ~ZEMFmuDialogFactory() override {
    if (Install(_previous) != this) Install(nullptr);
  }
  ZEMDlgFile* CreateFileBox(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style) override {
    return parent ? new ZEMDlgFile(parent, name, style) : nullptr;
  }

private:
  ZEMIFmuDialogFactory* _previous = nullptr;
};
ZEMFmuDialogFactory theDialogFactory;
}  // namespace

// For the host and tests: the documents open in the session.
extern "C" __attribute__((visibility("default"))) int ZEMFileMenuDocumentCount() {
  return static_cast<int>(Session().size());
}
