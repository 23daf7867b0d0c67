#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

// Creates a command inside the analysis of a notification, so that the
// command library sees the creation as the reaction to a notification: the
// road of commands started by automation (ZEMCommandHeader::ExecuteCommand
// takes it while the automation mode is on). The caller owns the starter
// and ends it (RequestDelayedDestruction) once StartCommand has answered.
class ExportedByZEMApplicationFrame ZEMStarterCommand : public ZEMCommand {
  ZEMDeclareClass;

public:
  // Named "StarterCommand", without father.
  ZEMStarterCommand();
  ~ZEMStarterCommand() override;

  // Process-wide; 0 until the automation layer sets it.
  static void SetAutomationMode(unsigned char mode);
  static unsigned char GetAutomationMode();

  // The command made for (className, library, argument) inside this
  // command's own notification, or null. The notification is analysed
  // before the call returns, also when the call itself is made during the
  // analysis of another notification.
  ZEMCommand* StartCommand(const ZEMString& className, const ZEMString& library, void* argument);
  // The command made by the last StartCommand while it lives, else null.
  ZEMCommand* GetCreatedCommand() const { return _created.Get(); }

  // Creation by name through the factory the module registered
  // (ZEMCreateExternalObject): with an empty class the library text names
  // the class and no library is given. An object that is no command is
  // released; null then, and when nothing is made.
  static ZEMCommand* CreateCommand(const ZEMString& className, const ZEMString& library, void* argument);

private:
  void StarterCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  ZEMString _className;
  ZEMString _library;
  void* _argument = nullptr;
  ZEMWeakRef<ZEMCommand> _created;
};
