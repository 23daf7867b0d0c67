#pragma once
#include <cstdint>

#include "ZEMCommand.h"
#include "ZEMCommandExport.h"
#include "ZEMEventLoop.h"
#include "ZEMList.h"
#include "ZEMString.h"

// The application object: a command (start mode 3) that owns the process's
// arguments, idle subscriptions and time-outs, and whose Destroy ends the
// loop. The loop itself is ZEMEventLoop, which works without any
// application; the static Run... operations below drive it.
class ExportedByZEMCommand ZEMApplication : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMApplication(const ZEMString& identifier = "ZEMApplication");
  ~ZEMApplication() override;

  // The application made last that still lives, or null.
  static ZEMApplication* MainApplication();

  // Arguments, 1-based; entry 1 is the program.
  void SetArgs(int argc, const char* const* argv);
  void SetArgs(const ZEMListValT<ZEMString>& args) { _args = args; }
  const ZEMListValT<ZEMString>& GetArgs() const { return _args; }

  // kind 2: called once per idle cycle until removed; kind 1: once, at the
  // next turn. See ZEMEventLoop::Subscribe / RemoveSubscribe.
  int Subscribe(int kind, ZEMCommand* command, void* data, ZEMApplicationCallback callback);
  int RemoveSubscribe(int kind, ZEMCommand* command, void* data = nullptr,
                      ZEMApplicationCallback callback = nullptr);
  // One-shot time-out after ms milliseconds of the loop's clock.
  int AddTimeOut(int ms, ZEMCommand* command, void* data, ZEMApplicationCallback callback);
  int RemoveTimeOut(int ms, ZEMCommand* command);

  // Ends the loop (Run returns); the object itself stays.
  void Destroy();

  // Driving the process-wide loop (work with or without an application).
  static int RunTurn();
  static int RunIdleCycles(int n);
  static bool RunUntilIdle(int maxTurns = 1000);
  static void AdvanceClock(std::int64_t ms);
  static int Run();

  int LogicalDeath() override;

private:
  ZEMListValT<ZEMString> _args;
};

// How the application was started; 0 interactive. Set by the host (or tests).
extern ExportedByZEMCommand int ZEMApplicationStartMode;
