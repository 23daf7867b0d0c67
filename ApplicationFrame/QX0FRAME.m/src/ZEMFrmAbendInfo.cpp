#include "ZEMFrmAbendInfo.h"

namespace {
constexpr std::size_t kKeptCommands = 10;

struct Record {
  std::vector<ZEMFrmAbendInfo::Entry> entries;
  const void* current = nullptr;
};

Record& TheRecord() {
  static Record record;
  return record;
}

ZEMFrmAbendInfo::Entry* NewestBoundTo(const void* command) {
  if (!command) return nullptr;
  auto& entries = TheRecord().entries;
  for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    if (it->command == command) return &*it;
  return nullptr;
}
}  // namespace

void ZEMFrmAbendInfo::SetCommand(const ZEMUnicodeString& title, const ZEMString& identifier,
                                 const ZEMString& className, const ZEMString& library) {
  auto& entries = TheRecord().entries;
  if (entries.size() >= kKeptCommands) entries.erase(entries.begin());
  entries.push_back(Entry{title, identifier, className, library, nullptr, std::string()});
}

void ZEMFrmAbendInfo::UpdateCommandState(const ZEMCommand* command, const char* state) {
  if (Entry* entry = NewestBoundTo(command)) entry->state = state ? state : "";
}

void ZEMFrmAbendInfo::UpdateCurrentCommand(const ZEMCommand* command) {
  Record& record = TheRecord();
  record.current = command;
  if (!command || NewestBoundTo(command)) return;
  for (auto it = record.entries.rbegin(); it != record.entries.rend(); ++it)
    if (!it->command) {
      it->command = command;
      return;
    }
}

std::string ZEMFrmAbendInfo::Dump() {
  std::string text;
  for (const Entry& entry : TheRecord().entries) {
    text += entry.identifier.str() + " \"" + entry.title.ToUTF8() + "\" " + entry.className.str() + " in " +
            entry.library.str() + " " + (entry.state.empty() ? "-" : entry.state);
    if (entry.command && entry.command == TheRecord().current) text += " (current)";
    text += "\n";
  }
  return text;
}

const char* ZEMFrmAbendInfo::GetCommandState(const ZEMCommand* command) {
  const Entry* entry = NewestBoundTo(command);
  return entry ? entry->state.c_str() : nullptr;
}

const void* ZEMFrmAbendInfo::GetCurrentCommand() { return TheRecord().current; }

const std::vector<ZEMFrmAbendInfo::Entry>& ZEMFrmAbendInfo::GetEntries() { return TheRecord().entries; }

void ZEMFrmAbendInfo::Clear() {
  TheRecord().entries.clear();
  TheRecord().current = nullptr;
}

namespace {
ZEMString& RecordedWorkshop() {
  static ZEMString name("");
  return name;
}
ZEMString& RecordedWorkbench() {
  static ZEMString name("");
  return name;
}
}  // namespace

void ZEMFrmAbendInfo::SetWorkshop(const ZEMString& workshop, const ZEMString& workbench) {
  RecordedWorkshop() = workshop.IsNull() ? ZEMString("") : workshop;
  RecordedWorkbench() = workbench.IsNull() ? ZEMString("") : workbench;
}

const ZEMString& ZEMFrmAbendInfo::GetWorkshop() { return RecordedWorkshop(); }

const ZEMString& ZEMFrmAbendInfo::GetWorkbench() { return RecordedWorkbench(); }

namespace {
ZEMUnicodeString& RecordedDocument() {
  static ZEMUnicodeString name;
  return name;
}
}  // namespace

void ZEMFrmAbendInfo::SetDocument(const ZEMUnicodeString& document) { RecordedDocument() = document; }

const ZEMUnicodeString& ZEMFrmAbendInfo::GetDocument() { return RecordedDocument(); }
