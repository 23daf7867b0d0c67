// The file-menu module as the frame's own headers name it: "FileNew",
// "FileOpen", "FileClose" and "FileExit" create NewBox, OpenBox, ZEMCloseBox
// and ZEMExitBox of this module; the edit headers "Copy", "Cut", "Delete",
// "Paste", "PasteSpecial" and "Link" create ZEMCCP_CopyCom, ZEMCCP_CutCom,
// ZEMCCP_DeleteCom, ZEMCCP_PasteCom, ZEMCCP_SpecialCom and ZEMCCP_LinkCom,
// each running one cut-and-paste actor on the current editor. Each is a
// one-shot command: it does its work in its constructor and ends at the end
// of the turn.
//
// The documents live in the module's session until their editor closes;
// each has a root container holding a few objects.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ZEMApplicationFrame.h"
#include "ZEMCCP_Actor.h"
#include "ZEMContainerDocument.h"
#include "ZEMContainerObject.h"
#include "ZEMPathElement.h"
#include "ZEMCommand.h"
#include "ZEMDocument.h"
#include "ZEMExternalObject.h"
#include "ZEMFile.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMHandle.h"
#include "ZEMMRUManager.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"
#include "l_ZEMApplicationFrame.h"

namespace {
// The root container of a document: it keeps its objects, and takes the
// objects of selected paths for removal.
class ZEMFmuRoot : public ZEMContainer {
public:
  ZEMFmuRoot() : ZEMContainer("ZEMFmuRoot") {
    const ZEMFormat* objects = ZEMFormat::GetRegisteredFormat("ZEMFmuObjects");
    script.keepsContents = 1;
    for (ZEMListPtrZEMFormat* formats : {&script.extractFormats, &script.pasteFormats, &script.removeFormats,
                                         &script.matchFormats})
      formats->Append(objects);
    for (const char* name : {"Object1", "Object2", "Object3"})
      AddContent(ZEMBaseUnknown_var::Take(NewObject(name)).get());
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
};

// A document of the session: its type (the workshop it is edited in).
class ZEMFmuDocument : public ZEMContainerDocument {
  ZEMDeclareClass;

public:
  ZEMFmuDocument(const ZEMString& type, const ZEMUnicodeString& storage)
      : ZEMContainerDocument(ZEMHandle<ZEMContainer>::Take(new ZEMFmuRoot()).get()), _type(type) {
    SetStorageName(storage);
  }
  const ZEMString& GetType() const { return _type; }

private:
  ZEMString _type;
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

int& NewCount() {
  static int count = 0;
  return count;
}

void Message(const std::string& text) {
  if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame())
    frame->SetMessage(2, ZEMUnicodeString::FromUTF8(text));
}

// The document in an editor and a window made current, its workshop the
// frame's current one.
void OpenInWindow(ZEMFmuDocument* document, const ZEMString& windowName) {
  auto* editor = new ZEMFrmEditor(document);
  Session().push_back(SessionEntry{ZEMHandle<ZEMFmuDocument>(document), ZEMWeakRef<ZEMFrmEditor>(editor)});
  auto* window = new ZEMFrmWindow(windowName, editor);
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
  explicit NewBox(void* argument) : OneShot("NewBox") {
    const auto* text = static_cast<const ZEMString*>(argument);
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
ZEMDeclareExternalFactory(NewBox);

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

// FileOpen and FileMRU: the argument (a Unicode text) names an existing
// regular file, which becomes the first recent file.
class OpenBox : public OneShot {
  ZEMDeclareClass;

public:
  explicit OpenBox(void* argument) : OneShot("OpenBox") {
    const std::string path = PathOf(static_cast<const ZEMUnicodeString*>(argument));
    if (const char* why = WhyNotAFile(path)) {
      Message("Cannot open \"" + path + "\": " + why);
      return;
    }
    auto* document = new ZEMFmuDocument(ZEMString("Product"), ZEMUnicodeString::FromUTF8(path));
    OpenInWindow(document, ZEMString(path));
    document->Release();
    if (ZEMMRUManager* recent = ZEMMRUManager::GetMRUManager()) recent->SetMRU(Absolute(path));
  }
};
ZEMImplementClass(OpenBox, Component, ZEMCommand, "ZEMFileMenu");
ZEMDeclareExternalFactory(OpenBox);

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
}  // namespace

// For the host and tests: the documents open in the session.
extern "C" __attribute__((visibility("default"))) int ZEMFileMenuDocumentCount() {
  return static_cast<int>(Session().size());
}
