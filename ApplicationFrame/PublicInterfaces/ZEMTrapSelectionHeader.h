#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCheckHeader.h"

// One trap mode: the trap command it starts, the multi-selection behaviour and
// trap style handed to the indicator, and whether the trap starts at once.
// Its texts are those of "ZEMTrapSelectionHeader".
class ExportedByZEMApplicationFrame ZEMTrapSelectionHeader : public ZEMCheckHeader {
  ZEMDeclareClass;

public:
  ZEMTrapSelectionHeader(const ZEMString& identifier, const ZEMString& trapCommand, int behaviour, int style,
                         unsigned char startsAtOnce);
  ~ZEMTrapSelectionHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  const ZEMString& GetTrapCommand() const { return _trapCommand; }
  int GetMultiSelBehavior() const { return _behaviour; }
  int GetTrapStyle() const { return _style; }
  unsigned char IsDirectTrap() const { return _startsAtOnce; }
  // The manager "TrapSelectionManager" of the current list selects or
  // unselects this mode, unless a double click made the change.
  void SetChecked() override;
  void SetUnChecked() override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMTrapSelectionHeader(ZEMCommandHeader* source);

private:
  ZEMString _trapCommand;
  int _behaviour = 0;
  int _style = 0;
  unsigned char _startsAtOnce = 0;
};
