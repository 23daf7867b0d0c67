/*
 * Keeps a record of the latest commands, with their document, workshop and state, as a text that
 * the abend handler can dump. SetCommand appends an entry before the command exists,
 * UpdateCurrentCommand then ties the newest entry to the command's address, and UpdateCommandState
 * finds it again by that address. The entries lie in parallel lists counted from 1, with their
 * 8-bit texts in a vector counted from 0, so each addition or removal must touch them all.
 * UpdateInfo turns the entries into the dump text.
 */
#include "ZEMFrmAbendInfo.h"

#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "ZEMCSO.h"
#include "ZEMFrmEditor.h"
#include "ZEMIAlias.h"
#include "ZEMMsgCatalog.h"
#include "ZEMPathElement.h"

const ZEMString ZEMFrmAbendInfo::ZEMCmdOn("ON");
const ZEMString ZEMFrmAbendInfo::ZEMCmdOff("OFF");
const ZEMString ZEMFrmAbendInfo::ZEMCmdDeact("DEACTIVATED");
const ZEMString ZEMFrmAbendInfo::ZEMCmdFailed("CREATION_FAILED");
const ZEMString ZEMFrmAbendInfo::ZEMCmdNoState("");

namespace {
// Made at load and never destroyed: callers running at the process's end
// still find it.
[[maybe_unused]] ZEMFrmAbendInfo* const theRecord = &ZEMFrmAbendInfo::Get();

ZEMUnicodeString Message(const char* key) { return ZEMGetCatalogMessage("ZEMFrmAbendInfo", key); }

// Each object from the top of the path down, by its alias or else the class
// of its implementation, each followed by "/".
ZEMUnicodeString PathText(ZEMPathElement& path) {
  ZEMUnicodeString text;
  path.InitToTopElement();
  while (ZEMBaseUnknown* object = path.NextChildElement()) {
    ZEMIAlias* alias = nullptr;
    if (SUCCEEDED(object->QueryInterface(IID_ZEMIAlias, reinterpret_cast<void**>(&alias))) && alias) {
      text = text + alias->GetAlias();
      alias->Release();
    } else {
      // Without an alias the implementation's class is named; where there is no separate
      // implementation, the object's own class is used.
      ZEMBaseUnknown* impl = object->GetImpl(0);
      text = text + ZEMUnicodeString::FromUTF8((impl ? impl : object)->IsA());
    }
    text = text + ZEMUnicodeString(u"/");
  }
  return text;
}

// What the current selection adds to a command's name.
ZEMUnicodeString SelectionText() {
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  ZEMCSO* selection = editor ? editor->GetCSO() : nullptr;
  // No editor or no selection counts as size 0 and adds nothing to the name.
  const int size = selection ? selection->GetSize() : 0;
  if (size <= 0) return ZEMUnicodeString();
  ZEMUnicodeString text = Message("Selection");
  // Several objects are only counted, not described: three give the Selection message, "3" and the
  // Objects message. Only a single path element is spelled out.
  if (size != 1) return text + ZEMUnicodeString::FromUTF8(std::to_string(size)) + Message("Objects");
  if (auto* path = dynamic_cast<ZEMPathElement*>(selection->GetElement(1))) text = text + PathText(*path);
  return text;
}

std::size_t Digits(int i) { return std::to_string(i).size(); }

// Copies text, without its terminator.
char* Put(char* at, std::string_view text) {
  std::memcpy(at, text.data(), text.size());
  return at + text.size();
}
}  // namespace

// Registers the record as the process's abend information from its construction on.
ZEMFrmAbendInfo::ZEMFrmAbendInfo() : ZEMAbendInfo(0) { SetAbendInfo(this); }

ZEMFrmAbendInfo::~ZEMFrmAbendInfo() {
  // Another object may have been registered since; only the record's own registration is
  // withdrawn.
  if (GetAbendInfo(0) == this) SetAbendInfo(nullptr);
  delete[] _text;
}

// Hands out the record's own buffer, not a copy: the next UpdateInfo may rewrite or replace it,
// and after Clear it is null.
char* ZEMFrmAbendInfo::Dump() { return _text; }

ZEMFrmAbendInfo& ZEMFrmAbendInfo::Get() {
  static ZEMFrmAbendInfo* const record = new ZEMFrmAbendInfo();
  return *record;
}

void ZEMFrmAbendInfo::Append(const ZEMUnicodeString& name, const ZEMString& className, const ZEMString& module) {
  // When the record is full, the oldest entry leaves every list at position 1 and the vector at
  // its beginning, which keeps position i of the lists matched with _texts8[i - 1].
  if (_keys.Size() >= kKeptEntries) {
    _keys.RemovePosition(1);
    for (auto* list : {&_names, &_documents, &_workshops}) list->RemovePosition(1);
    for (auto* list : {&_classes, &_modules, &_states}) list->RemovePosition(1);
    _texts8.erase(_texts8.begin());
  }
  // The 8-bit forms are made now, so that UpdateInfo converts no Unicode text when it writes the
  // dump.
  _texts8.push_back(Texts8{name.ToUTF8(), _document8, _workshop8});
  // The key stays null until UpdateCurrentCommand supplies the command's address.
  _keys.Append(nullptr);
  _names.Append(name);
  _classes.Append(className.IsNull() ? ZEMString("") : className);
  _modules.Append(module.IsNull() ? ZEMString("") : module);
  _documents.Append(_document);
  _workshops.Append(_workshop);
  // A command with a class counts as failed until UpdateCurrentCommand marks it ON, so a crash
  // during its creation leaves CREATION_FAILED in the text.
  _states.Append(className.IsEmpty() ? ZEMCmdNoState : ZEMCmdFailed);
}

void ZEMFrmAbendInfo::SetCommand(const ZEMUnicodeString& title, const ZEMString& identifier,
                                 const ZEMString& className, const ZEMString& module) {
  ZEMUnicodeString name = title;
  // A title "Cut" with identifier "CutHdr" becomes "Cut(ID=CutHdr)", before the selection text is
  // added.
  if (!identifier.IsEmpty()) name = name + ZEMUnicodeString::FromUTF8("(ID=" + identifier.str() + ")");
  name = name + SelectionText();
  ZEMFrmAbendInfo& record = Get();
  record.Append(name, className, module);
  record.UpdateInfo();
}

// Must follow the SetCommand of the same command, since it always marks the newest entry. It does
// not rewrite the dump text, which takes up the new state at the next UpdateInfo.
void ZEMFrmAbendInfo::UpdateCurrentCommand(const void* key) {
  ZEMFrmAbendInfo& record = Get();
  const int newest = record._keys.Size();
  if (newest == 0) return;
  // A command made where an ended one was is another command: the ended
  // one's entry keeps its state.
  for (int i = 1; key && i < newest; ++i)
    if (record._keys[i] == key && record._states[i] == ZEMCmdOff) record._keys[i] = nullptr;
  record._states[newest] = ZEMCmdOn;
  record._keys[newest] = key;
}

void ZEMFrmAbendInfo::UpdateCommandState(const void* key, const char* state) {
  UpdateCommandState(key, ZEMString(state ? state : ""));
}

void ZEMFrmAbendInfo::UpdateCommandState(const void* key, const ZEMString& state) {
  // Entries without a key are no command's.
  if (!key) return;
  ZEMFrmAbendInfo& record = Get();
  // Locate gives 0 for an unknown key, for instance one whose entry was pushed out as the oldest;
  // the state is then dropped.
  if (const int i = record._keys.Locate(key)) record._states[i] = state.IsNull() ? ZEMCmdNoState : state;
}

void ZEMFrmAbendInfo::SetDocument(const ZEMUnicodeString& document) {
  ZEMFrmAbendInfo& record = Get();
  // Only entries appended from now on take this document; those already listed keep the one they
  // were made under.
  record._document = document;
  record._document8 = document.ToUTF8();
  record.UpdateInfo();
}

void ZEMFrmAbendInfo::SetWorkshop(const char* workshop, const char* workbench) {
  const std::string ws = workshop ? workshop : "";
  const std::string wb = workbench ? workbench : "";
  // The title comes from the workbench's catalog, or from the workshop's when no workbench is
  // given. "Part" and "Design" give "Part/", the text of Design.Title and "(ID=Design)"; two empty
  // names give "/(ID=)".
  const std::string titled = wb.empty() ? ws : wb;
  ZEMUnicodeString text = ZEMUnicodeString::FromUTF8(ws + "/");
  if (!titled.empty()) text = text + ZEMGetCatalogMessage(titled.c_str(), (titled + ".Title").c_str());
  ZEMFrmAbendInfo& record = Get();
  record._workshop = text + ZEMUnicodeString::FromUTF8("(ID=" + wb + ")");
  record._workshop8 = record._workshop.ToUTF8();
  record.UpdateInfo();
}

void ZEMFrmAbendInfo::SetWorkshop(const ZEMString& workshop, const ZEMString& workbench) {
  SetWorkshop(workshop.IsNull() ? nullptr : workshop.ConvertToChar(),
              workbench.IsNull() ? nullptr : workbench.ConvertToChar());
}

// The text is written at the exact size of its 8-bit form. A crash handler
// may read it at any moment: a larger text is prepared whole in a new
// buffer before it replaces the old one, and a buffer's last byte stays 0.
void ZEMFrmAbendInfo::UpdateInfo() {
  // The six keys with their opening brackets take 12 + 14 + 9 + 10 + 10 + 10 = 65 characters, and
  // six "]=" take 12 more. Changing a key below means changing this number, or the buffer may be
  // overrun.
  constexpr std::size_t kFixedKeys = 77;
  // Starts at 1 for the terminator.
  std::size_t size = 1;
  for (int i = 1; i <= _keys.Size(); ++i) {
    const Texts8& texts = _texts8[static_cast<std::size_t>(i - 1)];
    // The index is written once in each of the six keys, hence six times its digits. Class, module
    // and state are counted even when empty, though their keys are then left out. Entry 1 with
    // name "Cut", document "A", workshop "W" and nothing else reserves 1 + 77 + 6 + 5 = 89 bytes
    // and uses 50.
    size += kFixedKeys + 6 * Digits(i) + texts.name.size() + texts.document.size() + texts.workshop.size() +
            _classes[i].str().size() + _modules[i].str().size() + _states[i].str().size();
  }
  char* buffer = _text;
  // A buffer that is large enough is written over in place; a new one starts zero-filled.
  if (!buffer || size > _capacity) buffer = new char[size]();
  char* at = buffer;
  auto field = [&at](const char* key, const std::string& index, const std::string& value) {
    at = Put(at, key);
    at = Put(at, index);
    at = Put(at, "]=");
    at = Put(at, value);
  };
  for (int i = 1; i <= _keys.Size(); ++i) {
    const Texts8& texts = _texts8[static_cast<std::size_t>(i - 1)];
    const std::string index = std::to_string(i);
    field("?currentDoc[", index, texts.document);
    field("?currentWs/Wb[", index, texts.workshop);
    field("?cmdName[", index, texts.name);
    if (!_classes[i].IsEmpty()) field("?cmdClass[", index, _classes[i].str());
    if (!_modules[i].IsEmpty()) field("?cmdModul[", index, _modules[i].str());
    if (!_states[i].IsEmpty()) field("?cmdState[", index, _states[i].str());
  }
  *at = '\0';
  if (buffer != _text) {
    // _text points to the new buffer before the old one is freed, so it never refers to freed
    // memory.
    delete[] std::exchange(_text, buffer);
    _capacity = size;
  }
  SetAbendInfo(this);
}

std::vector<ZEMFrmAbendInfo::Entry> ZEMFrmAbendInfo::GetEntries() {
  const ZEMFrmAbendInfo& record = Get();
  std::vector<Entry> entries;
  for (int i = 1; i <= record._keys.Size(); ++i)
    entries.push_back(Entry{record._keys[i], record._names[i], record._classes[i], record._modules[i],
                            record._states[i], record._documents[i], record._workshops[i]});
  return entries;
}

const char* ZEMFrmAbendInfo::GetCommandState(const void* key) {
  ZEMFrmAbendInfo& record = Get();
  // A null key is not searched, since it would match entries that have no command yet.
  const int i = key ? record._keys.Locate(key) : 0;
  return i ? record._states[i].ConvertToChar() : nullptr;
}

const void* ZEMFrmAbendInfo::GetCurrentCommand() {
  const ZEMFrmAbendInfo& record = Get();
  // Null means either an empty record or a newest entry whose command has not been tied to it yet.
  return record._keys.IsEmpty() ? nullptr : record._keys[record._keys.Size()];
}

const ZEMUnicodeString& ZEMFrmAbendInfo::GetDocument() { return Get()._document; }

const ZEMUnicodeString& ZEMFrmAbendInfo::GetWorkshopText() { return Get()._workshop; }

void ZEMFrmAbendInfo::Clear() {
  ZEMFrmAbendInfo& record = Get();
  record._keys.RemoveAll();
  for (auto* list : {&record._names, &record._documents, &record._workshops}) list->RemoveAll();
  for (auto* list : {&record._classes, &record._modules, &record._states}) list->RemoveAll();
  record._document = ZEMUnicodeString();
  record._workshop = ZEMUnicodeString();
  record._texts8.clear();
  record._document8.clear();
  record._workshop8.clear();
  // The pointer is cleared before the buffer is freed; with the capacity at 0, the next UpdateInfo
  // allocates afresh.
  delete[] std::exchange(record._text, nullptr);
  record._capacity = 0;
  SetAbendInfo(&record);
}
