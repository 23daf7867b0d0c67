/*
 * Automation collection of the open editors, rebuilt from the active editor list on each call, so
 * an index holds only until an editor opens or closes. Count, Item and Open share the Editors
 * helper and therefore agree on which editors exist. Open runs the FileOpen command and finds its
 * result by comparing the editors before and after.
 */
#include "ZEMAfrADocuments.h"

#include <algorithm>
#include <filesystem>

#include "ZEMAfrADocument.h"
#include "ZEMCommandHeader.h"
#include "ZEMDocument.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMInterfaceDictionary.h"

ZEMImplementClass(ZEMAfrADocuments, CodeExtension, ZEMExtension, ApplicationFrame);
ZEMImplementTIE(ZEMIADocuments, ZEMApplicationFrame, ZEMAfrADocuments);

namespace {

// Editors that are closing are left out. The list counts from 1 and belongs to this function,
// which deletes it once the pointers are copied; the editors themselves are only borrowed.
std::vector<ZEMFrmEditor*> Editors() {
  std::vector<ZEMFrmEditor*> editors;
  ZEMListPtrZEMFrmEditor* list = ZEMFrmContext::GetActiveEditorList();
  for (int i = 1; list && i <= list->Size(); ++i)
    if (ZEMFrmEditor* editor = (*list)[i]; editor && !editor->GetClosingStatus()) editors.push_back(editor);
  delete list;
  return editors;
}

// A null document pointer still gives S_OK, which lets Open be called by someone who does not want
// the object back.
HRESULT Answer(ZEMFrmEditor* editor, ZEMIADocument** document) {
  if (!editor) return E_INVALIDARG;
  if (document) *document = new ZEMAfrADocument(editor);
  return S_OK;
}

}  // namespace

ZEMAfrADocuments::ZEMAfrADocuments() = default;
ZEMAfrADocuments::~ZEMAfrADocuments() = default;

HRESULT ZEMAfrADocuments::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIADocuments>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

ZEMUnicodeString ZEMAfrADocuments::NameOf(ZEMFrmEditor* editor) {
  if (!editor) return ZEMUnicodeString();
  // The stored path wins over the window title. Backslashes are turned round first because
  // std::filesystem splits on them only on Windows: "C:\parts\Wheel.x" gives "Wheel.x" either way.
  if (ZEMDocument* document = editor->GetDocument(); document && !document->StorageName().IsEmpty()) {
    std::string path = document->StorageName().ToUTF8();
    for (char& c : path)
      if (c == '\\') c = '/';
    return ZEMUnicodeString::FromUTF8(std::filesystem::path(path).filename().string());
  }
  if (ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout())
    for (ZEMFrmWindow* window : layout->GetWindowList(0, 0))
      if (window->GetEditor() == editor) return window->GetTitle();
  return ZEMUnicodeString();
}

HRESULT ZEMAfrADocuments::get_Count(std::int32_t* count) {
  if (!count) return E_POINTER;
  *count = static_cast<std::int32_t>(Editors().size());
  return S_OK;
}

HRESULT ZEMAfrADocuments::Item(const VARIANT& index, ZEMIADocument** document) {
  if (!document) return E_POINTER;
  *document = nullptr;
  const std::vector<ZEMFrmEditor*> editors = Editors();
  if (index.vt == VT_I4) {
    // Automation indexes start at 1: with three editors, 1 to 3 are valid and 3 reads element 2.
    // The test for less than 1 must come first, since a negative value would turn huge in the
    // cast.
    if (index.lVal < 1 || static_cast<std::size_t>(index.lVal) > editors.size()) return E_INVALIDARG;
    return Answer(editors[static_cast<std::size_t>(index.lVal) - 1], document);
  }
  if (index.vt == VT_BSTR && index.bstrVal) {
    const ZEMUnicodeString name(std::u16string(index.bstrVal, SysStringLen(index.bstrVal)));
    // With two editors of the same name, the first in list order is returned.
    for (ZEMFrmEditor* editor : editors)
      if (NameOf(editor).u16() == name.u16()) return Answer(editor, document);
  }
  return E_INVALIDARG;
}

HRESULT ZEMAfrADocuments::Open(BSTR path, ZEMIADocument** document) {
  if (document) *document = nullptr;
  if (!path) return E_INVALIDARG;
  ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("FileOpen"), 1);
  if (!header) return E_FAIL;
  const std::vector<ZEMFrmEditor*> before = Editors();
  // FileOpen reads its file name as a Unicode text.
  ZEMUnicodeString name(std::u16string(path, SysStringLen(path)));
  ZEMEventLoop::Get().RunAsAnalysis([&] {
    // The header receives the address of a local, so the argument is reset after the start and
    // does not outlive this call.
    header->SetArgument(static_cast<void*>(&name));
    header->StartCommand();
    header->SetArgument(nullptr);
  });
  // Gives the command a chance to create its editor before the list is read again.
  ZEMEventLoop::Get().RunUntilIdle(100);
  // Success is judged by a new editor alone; a command that adds none ends in E_FAIL.
  for (ZEMFrmEditor* editor : Editors())
    if (std::find(before.begin(), before.end(), editor) == before.end()) return Answer(editor, document);
  return E_FAIL;
}
