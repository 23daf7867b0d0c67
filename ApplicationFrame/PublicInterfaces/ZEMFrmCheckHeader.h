#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCheckHeader.h"

// A check header of the frame that starts one named header when it becomes
// checked and another when it becomes unchecked.
class ExportedByZEMApplicationFrame ZEMFrmCheckHeader : public ZEMCheckHeader {
  ZEMDeclareClass;

public:
  // Empty prefix and commands; resource file "ZEMFrmCheckHeader".
  explicit ZEMFrmCheckHeader(const ZEMString& identifier);
  ~ZEMFrmCheckHeader() override;

  ZEMCommandHeader* Clone() override;

  void SetCheckCommand(const ZEMString& identifier) { _checkCommand = identifier; }
  const ZEMString& GetCheckCommand() const { return _checkCommand; }
  void SetUncheckCommand(const ZEMString& identifier) { _uncheckCommand = identifier; }
  const ZEMString& GetUncheckCommand() const { return _uncheckCommand; }
  void SetResourceFile(const ZEMString& file) { _resourceFile = file; }
  // The resource file whatever the level.
  ZEMString GetResourceFile(int level) override;

  // Toggles the state, then starts the uncheck command's header (when it
  // was checked) or the check command's; an empty or unknown one starts
  // nothing.
  ZEMCommand* StartCommand() override;

protected:
  explicit ZEMFrmCheckHeader(ZEMCommandHeader* source);

private:
  ZEMString _checkCommand;
  ZEMString _uncheckCommand;
  ZEMString _resourceFile;
};
