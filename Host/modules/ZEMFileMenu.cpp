// The file-menu module as the frame's own headers name it: "FileNew",
// "FileOpen", "FileClose" and "FileExit" create NewBox, OpenBox, ZEMCloseBox
// and ZEMExitBox of this module. Each is a one-shot command: it does its
// work in its constructor and ends at the end of the turn.
//
// The documents live in the module's session until their editor closes.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ZEMApplicationFrame.h"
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
// A document of the session: its type (the workshop it is edited in).
class ZEMFmuDocument : public ZEMDocument {
  ZEMDeclareClass;

public:
  ZEMFmuDocument(const ZEMString& type, const ZEMUnicodeString& storage) : ZEMDocument(storage), _type(type) {}
  const ZEMString& GetType() const { return _type; }

private:
  ZEMString _type;
};
ZEMImplementClass(ZEMFmuDocument, Component, ZEMDocument, "ZEMFileMenu");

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
}  // namespace

// For the host and tests: the documents open in the session.
extern "C" __attribute__((visibility("default"))) int ZEMFileMenuDocumentCount() {
  return static_cast<int>(Session().size());
}
