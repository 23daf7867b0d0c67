/*
 * Remembers the current main application and passes loop operations on to the one process-wide
 * event loop. Construction registers the object, and logical death or destruction withdraws it.
 * Subscriptions, time-outs and the quit request go to the loop; only the arguments are kept here.
 */
#include "ZEMApplication.h"

#include "ZEMSysWeakRef.h"

ZEMImplementClass(ZEMApplication, Component, ZEMCommand, "Command");

int ZEMApplicationStartMode = 0;

namespace {

ZEMWeakRef<ZEMApplication>& Main() {
  // Built on first use, so it is ready even for an application constructed during static
  // initialization.
  static ZEMWeakRef<ZEMApplication> ref;
  return ref;
}

}  // namespace

ZEMApplication::ZEMApplication(const ZEMString& identifier) : ZEMCommand(identifier, ZEMCommandModeBackground) {
  // A newer application takes the place of an earlier one.
  Main().Set(this);
}

ZEMApplication::~ZEMApplication() {
  // The comparison keeps an older application from clearing the entry of a newer one.
  if (Main().Get() == this) Main().Reset();
}

ZEMApplication* ZEMApplication::MainApplication() {
  ZEMApplication* app = Main().Get();
  return app && !app->IsDestroyed() ? app : nullptr;
}

int ZEMApplication::LogicalDeath() {
  // Withdrawn before the base class runs its part, so code reached from there no longer finds this
  // object as the main application.
  if (Main().Get() == this) Main().Reset();
  return ZEMCommand::LogicalDeath();
}

void ZEMApplication::SetArgs(int argc, const char* const* argv) {
  _args.RemoveAll();
  if (!argv) return;
  // A null entry becomes an empty string, so the arguments after it keep their positions.
  for (int i = 0; i < argc; ++i) _args.Append(ZEMString(argv[i] ? argv[i] : ""));
}

int ZEMApplication::Subscribe(int kind, ZEMCommand* command, void* data, ZEMApplicationCallback callback) {
  return ZEMEventLoop::Get().Subscribe(kind, command, data, callback);
}

int ZEMApplication::RemoveSubscribe(int kind, ZEMCommand* command, void* data, ZEMApplicationCallback callback) {
  return ZEMEventLoop::Get().RemoveSubscribe(kind, command, data, callback);
}

int ZEMApplication::AddTimeOut(int ms, ZEMCommand* command, void* data, ZEMApplicationCallback callback) {
  return ZEMEventLoop::Get().AddTimeOut(ms, command, data, callback);
}

int ZEMApplication::RemoveTimeOut(int ms, ZEMCommand* command) { return ZEMEventLoop::Get().RemoveTimeOut(ms, command); }

void ZEMApplication::Destroy() { ZEMEventLoop::Get().RequestQuit(); }

int ZEMApplication::RunTurn() { return ZEMEventLoop::Get().RunTurn(); }
int ZEMApplication::RunIdleCycles(int n) { return ZEMEventLoop::Get().RunIdleCycles(n); }
bool ZEMApplication::RunUntilIdle(int maxTurns) { return ZEMEventLoop::Get().RunUntilIdle(maxTurns); }
void ZEMApplication::AdvanceClock(std::int64_t ms) { ZEMEventLoop::Get().AdvanceClock(ms); }
int ZEMApplication::Run() { return ZEMEventLoop::Get().Run(); }
