#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmEditor;
class ZEMStackableCommandSet;

// A one-shot command that puts the command set of a topic into force on the
// headers of an editor's list for the current workshop, or takes it away.
// The set is the default set given, stacked with the final set when one is
// given, else with the sets that the current workshop, the current workbench
// and their add-ins declare for the topic (ZEMICommandSet on "<name>_init").
// Every other header, runtime headers apart, is locked under a lock named
// after the topic, so that uninstalling one topic leaves the locks of
// another. Each installation is recorded, so that the frame installs it again
// after a workbench declares more headers (ZEMCmdWorkbenchLoader); an
// uninstallation drops every record of its topic. The command runs at once
// and then destroys itself.
class ExportedByZEMApplicationFrame ZEMCommandSetCmd : public ZEMCommand {
  ZEMDeclareClass;

public:
  enum Action : int { Install = 0, Uninstall = 1 };
  // Named "CommandSetCmd": no final set.
  ZEMCommandSetCmd(ZEMFrmEditor* editor, ZEMString const& topic, Action action, ZEMStackableCommandSet* defaultSet);
  // Named "DirecttCommandSetCmd".
  ZEMCommandSetCmd(ZEMFrmEditor* editor, ZEMString const& topic, Action action, ZEMStackableCommandSet* defaultSet,
                   ZEMStackableCommandSet* finalSet);
  ~ZEMCommandSetCmd() override;

  int Activate(ZEMCommand* from, ZEMNotification* notification) override;

  // Stacks on set the sets of topic that the classes listed for the
  // interface declare on their "<class>_init" objects.
  static void FillAddinCommandSet(ZEMStackableCommandSet& set, char const* interfaceName, ZEMString topic);
  // The result of the last FillCommandSet.
  static HRESULT GetLastFillResult();
  // The records of topic.
  static int GetRecordCount(const ZEMString& topic);

protected:
  // Stacks the set that "<componentName>_init" declares for the topic;
  // E_FAIL (no name), E_NOINTERFACE or the declaration's result is kept.
  void FillCommandSet(ZEMStackableCommandSet& set, ZEMString const& componentName);

private:
  ZEMCommandSetCmd(ZEMFrmEditor* editor, ZEMString const& topic, Action action, ZEMStackableCommandSet* defaultSet,
                   ZEMStackableCommandSet* finalSet, const char* name);
  void DoInstall();
  void DoUninstall();

  ZEMWeakRef<ZEMFrmEditor> _editor;
  int _action;
  ZEMString _topic;
  ZEMStackableCommandSet* _defaultSet;  // one reference each
  ZEMStackableCommandSet* _finalSet;
};
