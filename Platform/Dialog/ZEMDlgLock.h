#pragma once
#include <string>
#include <vector>

#include "ZEMDialogExport.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMSysWeakRef.h"

class ZEMSettingRepository;

// The settings-lock indicator beside an option: bound to a repository and
// the keys the option writes, it shows (its icon, checked) whether an
// administrator locked those settings, and keeps its associated widgets
// insensitive while they are locked. Only an administrator session
// (ZEMSettingRepository::GetMode() 'a') can press it to lock or unlock;
// elsewhere it is shown insensitive. Locks last for the process, per
// repository and key.
class ExportedByZEMDialog ZEMDlgLock : public ZEMDlgCheckButton {
  ZEMDeclareClass;

public:
  ZEMDlgLock(ZEMDialog* parent, const ZEMString& name, ZEMSettingRepository* repository,
             const std::vector<std::string>& keys, ZEMDlgStyle style = 0);
  ~ZEMDlgLock() override;

  ZEMSettingRepository* GetRepository() const { return _repository; }
  const std::vector<std::string>& GetKeys() const { return _keys; }
  // A widget the lock governs: insensitive while the settings are locked.
  void AddAssociatedDialogObject(ZEMDialog* widget);
  std::vector<ZEMDialog*> GetAssociatedDialogObjects() const;

  // 1 when any of its keys is locked.
  int IsLocked() const;
  // Locks (1) or unlocks (0) the keys, as the administrator's press does.
  void SetLocked(int locked);

protected:
  int UserActivate() override;

private:
  void Apply();

  ZEMSettingRepository* _repository = nullptr;
  std::string _repositoryName;
  std::vector<std::string> _keys;
  std::vector<ZEMWeakRef<ZEMDialog>> _associated;
};
