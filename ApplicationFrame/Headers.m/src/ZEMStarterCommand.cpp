#include "ZEMStarterCommand.h"

#include "ZEMEventLoop.h"
#include "ZEMExternalObject.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMStarterCommand, Component, ZEMCommand, "ApplicationFrame");

namespace {
unsigned char automationMode = 0;

// Sends the starters' notifications while another notification is being
// analysed: a command's notification to itself would then wait for the next
// turn, one from another command is analysed at once. Kept for the process.
ZEMCommand* Relay() {
  static ZEMCommand* const relay = new ZEMCommand(ZEMString("StarterCommandRelay"), ZEMCommandModeBackground);
  return relay;
}
}  // namespace

ZEMStarterCommand::ZEMStarterCommand() : ZEMCommand(ZEMString("StarterCommand")) {}

ZEMStarterCommand::~ZEMStarterCommand() = default;

void ZEMStarterCommand::SetAutomationMode(unsigned char mode) { automationMode = mode; }

unsigned char ZEMStarterCommand::GetAutomationMode() { return automationMode; }

ZEMCommand* ZEMStarterCommand::StartCommand(const ZEMString& className, const ZEMString& library, void* argument) {
  _className = className;
  _library = library;
  _argument = argument;
  _created = nullptr;
  if (IsDestroyed()) return nullptr;
  const int cookie =
      AddAnalyseNotificationCB(nullptr, "ZEMNotification", ZEMCommandMethodCast(&ZEMStarterCommand::StarterCB));
  ZEMCommand* sender = ZEMEventLoop::Get().GetAnalysisDepth() > 0 ? Relay() : this;
  sender->SendNotification(this, new ZEMNotification(nullptr, ZEMNotification::DeleteAfterDispatch));
  RemoveAnalyseNotificationCB(cookie);
  return _created.Get();
}

void ZEMStarterCommand::StarterCB(ZEMCommand*, ZEMNotification*, void*) {
  _created = CreateCommand(_className, _library, _argument);
}

ZEMCommand* ZEMStarterCommand::CreateCommand(const ZEMString& className, const ZEMString& library, void* argument) {
  ZEMBaseUnknown* object =
      className.IsEmpty() ? ZEMCreateExternalObject(library.ConvertToChar(), nullptr, nullptr, argument)
                          : ZEMCreateExternalObject(className.ConvertToChar(), nullptr, library.ConvertToChar(), argument);
  auto* command = dynamic_cast<ZEMCommand*>(object);
  // The creator's reference of a command belongs to the command tree;
  // anything else is ours to drop.
  if (object && !command) object->Release();
  return command;
}
