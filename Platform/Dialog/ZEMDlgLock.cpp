/*
 * Keeps one process-wide set of locked settings and mirrors it in a check button and its
 * associated widgets. Every change goes through SetLocked or the user's press, and Apply then
 * brings the check mark and the sensitivities in line with the set.
 */
#include "ZEMDlgLock.h"

#include <set>

#include "ZEMSettingRepository.h"

ZEMImplementClass(ZEMDlgLock, Component, ZEMDlgCheckButton, Dialog);

namespace {
// One set serves all lock widgets, so two locks on the same repository and key share their state.
// An entry joins both names: repository "General" and key "Units" give "General/Units".
std::set<std::string>& LockedKeys() {
  static std::set<std::string> keys;
  return keys;
}
}  // namespace

ZEMDlgLock::ZEMDlgLock(ZEMDialog* parent, const ZEMString& name, ZEMSettingRepository* repository,
                       const std::vector<std::string>& keys, ZEMDlgStyle style)
    : ZEMDlgCheckButton(parent, name, style), _repository(repository), _keys(keys) {
  if (repository) _repositoryName = repository->GetName().str();
  SetIconName(ZEMString("I_SettingsLock"));
  Apply();
}

ZEMDlgLock::~ZEMDlgLock() = default;

void ZEMDlgLock::AddAssociatedDialogObject(ZEMDialog* widget) {
  if (!widget) return;
  _associated.emplace_back(widget);
  Apply();
}

std::vector<ZEMDialog*> ZEMDlgLock::GetAssociatedDialogObjects() const {
  std::vector<ZEMDialog*> widgets;
  // A reference that no longer yields a widget is skipped, so callers get non-null pointers.
  for (const auto& widget : _associated)
    if (widget.Get()) widgets.push_back(widget.Get());
  return widgets;
}

int ZEMDlgLock::IsLocked() const {
  for (const std::string& key : _keys)
    if (LockedKeys().count(_repositoryName + "/" + key)) return 1;
  return 0;
}

void ZEMDlgLock::SetLocked(int locked) {
  for (const std::string& key : _keys) {
    if (locked) LockedKeys().insert(_repositoryName + "/" + key);
    else LockedKeys().erase(_repositoryName + "/" + key);
  }
  Apply();
}

int ZEMDlgLock::UserActivate() {
  if (ZEMSettingRepository::GetMode() != 'a') return 0;
  // One locked key out of two already counts as locked, so the press then unlocks both.
  SetLocked(!IsLocked());
  // Apply has already set this state silently; setting it again with 1 asks for the notification.
  SetState(IsLocked() ? ZEMDlgChecked : ZEMDlgUnchecked, 1);
  return 1;
}

void ZEMDlgLock::Apply() {
  const int locked = IsLocked();
  SetState(locked ? ZEMDlgChecked : ZEMDlgUnchecked, 0);
  SetSensitivity(ZEMSettingRepository::GetMode() == 'a' ? ZEMDlgEnable : ZEMDlgDisable);
  for (ZEMDialog* widget : GetAssociatedDialogObjects()) widget->SetSensitivity(locked ? ZEMDlgDisable : ZEMDlgEnable);
}
