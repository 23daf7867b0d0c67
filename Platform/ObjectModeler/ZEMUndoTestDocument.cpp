#include "ZEMUndoTestDocument.h"

#include <algorithm>
#include <utility>

ZEMImplementClass(ZEMUndoTestDocument, Component, ZEMDocument, "ObjectModeler");

ZEMUndoTestDocument::ZEMUndoTestDocument(const char* name) : _name(name ? name : "") {}

ZEMUndoTestDocument::~ZEMUndoTestDocument() = default;

HRESULT ZEMUndoTestDocument::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIUndoTransaction>(this, iid, out)) return S_OK;
  return ZEMDocument::QueryInterface(iid, out);
}

void ZEMUndoTestDocument::Log(const char* call, int local) {
  _calls.push_back(std::string(call) + " " + std::to_string(local));
}

void ZEMUndoTestDocument::Change(const std::string& text) {
  if (_locals.empty()) return;
  _locals.rbegin()->second.changes.push_back(text);
  _content.push_back(text);
}

int ZEMUndoTestDocument::NewTransaction() {
  if (std::exchange(_scripted, false)) {
    Log("New", _scriptedAnswer);
    return _scriptedAnswer;
  }
  _locals[++_last] = Local{};
  Log("New", _last);
  return _last;
}

void ZEMUndoTestDocument::AbortTransaction(int local) {
  Log("Abort", local);
  auto it = _locals.find(local);
  if (it == _locals.end() || it->second.undone || it->second.committed) return;
  it->second.undone = true;
  for (const std::string& change : it->second.changes)
    if (auto found = std::find(_content.rbegin(), _content.rend(), change); found != _content.rend())
      _content.erase(std::next(found).base());
}

void ZEMUndoTestDocument::RedoTransaction(int local) {
  Log("Redo", local);
  auto it = _locals.find(local);
  if (it == _locals.end() || !it->second.undone || it->second.committed) return;
  it->second.undone = false;
  _content.insert(_content.end(), it->second.changes.begin(), it->second.changes.end());
}

void ZEMUndoTestDocument::CommitTransaction(int local) {
  Log("Commit", local);
  auto it = _locals.find(local);
  if (it == _locals.end() || it->second.committed) return;
  // Changes undone for good are simply dropped.
  if (!it->second.undone)
    for (auto older = std::make_reverse_iterator(it); older != _locals.rend(); ++older)
      if (!older->second.undone && !older->second.committed) {
        older->second.changes.insert(older->second.changes.end(), it->second.changes.begin(),
                                     it->second.changes.end());
        break;
      }
  it->second.changes.clear();
  it->second.committed = true;
}

int ZEMUndoTestDocument::IsEmptyTransaction(int local) {
  Log("IsEmpty", local);
  auto it = _locals.find(local);
  return it == _locals.end() || it->second.changes.empty() ? 1 : 0;
}
