#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"
#include "ZEMSysWeakRef.h"

// A header with a two-valued state that its menu items and toolbar buttons
// show as a check mark or a pressed button. Starting it toggles the state
// instead of making a command. The header keeps a weak reference to each of
// its representations (they belong to their starters) and sets them all
// when the state changes; subclasses act in the two hooks.
class ExportedByZEMApplicationFrame ZEMCheckHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  // Library "NotUsed", no command class, state 1; unchecked.
  ZEMCheckHeader(const ZEMString& identifier, const ZEMString& prefix);
  ~ZEMCheckHeader() override;

  ZEMCommandHeader* Clone() override;

  // The resource prefix followed by name.
  virtual ZEMString GetSpecialResourcesFile(const ZEMString& name);
  virtual int IsChecked();
  // With start, the header's own StartCommand decides (it sees the state
  // before the change and brings the header to the state asked for); without,
  // the state is set and shown by every representation, then a hook runs.
  virtual void SetCheck(int check, int start);
  // Called after every representation shows the new state.
  virtual void SetChecked() {}
  virtual void SetUnChecked() {}

  // Toggles the state; no command.
  ZEMCommand* StartCommand() override;
  // A representation's toggle: doubleClick is answered by
  // IsModifiedWithDoubleClick while SetCheck runs.
  void SetCheckFromRep(unsigned char check, unsigned char start, unsigned char doubleClick);
  unsigned char IsModifiedWithDoubleClick() const { return _doubleClick; }
  void SetIconBoxAutoSelect(unsigned char select) { _iconBoxAutoSelect = select; }
  unsigned char GetIconBoxAutoSelect() const { return _iconBoxAutoSelect; }
  void SetContextCanChange() { _contextCanChange = 1; }

  // The representations that follow the state; one entry per rep.
  void AddRepToList(ZEMCmdRep* rep);
  void RemoveRepFromList(ZEMCmdRep* rep);
  // Entries still in the list, dead ones included until the next SetCheck.
  int GetRepListSize() const { return static_cast<int>(_reps.size()); }

  // Level 0: prefix + "CheckHeader"; deeper: the command header's.
  ZEMString GetResourceFile(int level) override;

  ZEMCmdRep* CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyMenuRep(ZEMCmdStarter* starter) override;
  ZEMCmdRep* CreateCtxMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyCtxMenuRep(ZEMCmdStarter* starter) override;
  ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyToolbarRep(ZEMCmdStarter* starter) override;

protected:
  // For Clone: state, prefix and flags of a check header source; no reps.
  explicit ZEMCheckHeader(ZEMCommandHeader* source);

private:
  ZEMString _prefix;
  std::vector<ZEMWeakRef<ZEMCmdRep>> _reps;
  unsigned char _checked = 0;
  unsigned char _doubleClick = 0;
  unsigned char _iconBoxAutoSelect = 0;
  unsigned char _contextCanChange = 0;
};
