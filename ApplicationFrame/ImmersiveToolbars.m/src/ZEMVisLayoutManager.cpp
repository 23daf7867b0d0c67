#include "ZEMVisLayoutManager.h"

#include <algorithm>

#include "ZEMVisToolbar.h"

namespace {
void Add(std::vector<ZEMWeakRef<ZEMVisDialog>>& list, ZEMVisDialog* element) {
  std::erase_if(list, [](const ZEMWeakRef<ZEMVisDialog>& ref) { return !ref.Get(); });
  if (!element) return;
  for (const auto& ref : list)
    if (ref.Get() == element) return;
  list.emplace_back(element);
}
void Remove(std::vector<ZEMWeakRef<ZEMVisDialog>>& list, const ZEMVisDialog* element) {
  std::erase_if(list, [element](const ZEMWeakRef<ZEMVisDialog>& ref) { return !ref.Get() || ref.Get() == element; });
}
bool Has(const std::vector<ZEMWeakRef<ZEMVisDialog>>& list, const ZEMVisDialog* element) {
  return element && std::any_of(list.begin(), list.end(),
                                [element](const ZEMWeakRef<ZEMVisDialog>& ref) { return ref.Get() == element; });
}
}  // namespace

ZEMVisLayoutManager* ZEMVisLayoutManager::GetManager() {
  static ZEMVisLayoutManager manager;
  return &manager;
}

void ZEMVisLayoutManager::DeclareCmd(ZEMVisDialog* element) {
  ++_calls["DeclareCmd"];
  Add(_elements, element);
}

void ZEMVisLayoutManager::UnDeclareCmd(ZEMVisDialog* element) {
  ++_calls["UnDeclareCmd"];
  Remove(_elements, element);
}

void ZEMVisLayoutManager::DeclareToolbar(ZEMVisToolbar* toolbar) {
  ++_calls["DeclareToolbar"];
  Add(_toolbars, toolbar);
}

void ZEMVisLayoutManager::UnDeclareToolbar(ZEMVisToolbar* toolbar) {
  ++_calls["UnDeclareToolbar"];
  Remove(_toolbars, toolbar);
}

void ZEMVisLayoutManager::SetLayout() { ++_calls["SetLayout"]; }

void ZEMVisLayoutManager::UpdateContext() { ++_calls["UpdateContext"]; }

int ZEMVisLayoutManager::GetCallCount(const std::string& operation) const {
  auto it = _calls.find(operation);
  return it == _calls.end() ? 0 : it->second;
}

bool ZEMVisLayoutManager::IsDeclared(const ZEMVisDialog* element) const { return Has(_elements, element); }

bool ZEMVisLayoutManager::IsToolbarDeclared(const ZEMVisToolbar* toolbar) const { return Has(_toolbars, toolbar); }

void ZEMVisLayoutManager::ResetRecord() {
  _calls.clear();
  _elements.clear();
  _toolbars.clear();
}
