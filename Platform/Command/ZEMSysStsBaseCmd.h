#pragma once
#include <functional>

#include "ZEMCommand.h"
#include "ZEMCommandExport.h"

// One measure of the process: elapsed and CPU time in seconds, memory
// fragmentation and occupation in percent.
struct ZEMSysStsFigures {
  float elapsed = 0;
  float cpu = 0;
  float fragmentation = 0;
  float occupation = 0;
};

// The system status command: measures this process and, while its callback
// is active, measures again every Period milliseconds on the event loop's
// timers and calls Refresh. The figures come from this process (elapsed
// time on the loop's clock since the command was made, CPU time, resident
// memory against physical memory, free heap against heap) unless a test
// sets a figure source of its own. The command of the process, when there
// is one, is kept in S_Command by whoever makes it.
class ExportedByZEMCommand ZEMSysStsBaseCmd : public ZEMCommand {
  ZEMDeclareClass;

public:
  static constexpr int Period = 1000;
  static ZEMSysStsBaseCmd* S_Command;

  // Measures once (no refresh).
  ZEMSysStsBaseCmd();
  ~ZEMSysStsBaseCmd() override;

  // Starts (once) and stops the periodic measuring.
  void ActivateCallback();
  void DeactivateCallback();
  int IsCallbackActive() const { return _active; }
  // Measures now, then Refresh.
  void Measure();

  // Called after each periodic measure.
  virtual void Refresh() {}
  // The icon set of the figures' icons is to change; nothing here calls it.
  virtual void IconSetChange(int set) { (void)set; }

  float GetElapsedTime() const { return _elapsed; }
  float GetCPUTime() const { return _cpu; }
  float GetFragmentation() const { return _fragmentation; }
  float GetOccupation() const { return _occupation; }

  // Null source: this process's own figures again.
  using FigureSource = std::function<ZEMSysStsFigures()>;
  static void SetFigureSource(FigureSource source);
  // This process, now; elapsed counted from start (loop clock, ms).
  static ZEMSysStsFigures MeasureProcess(long long start);

protected:
  // The figures of the last measure and those last shown (-1: none yet).
  float _elapsed = 0;
  float _cpu = 0;
  float _fragmentation = 0;
  float _occupation = 0;
  float _shownElapsed = -1;
  float _shownCpu = -1;
  float _shownFragmentation = -1;
  float _shownOccupation = -1;

private:
  static void TickCB(ZEMCommand* command, void* data);
  void Take();

  long long _start;
  int _active = 0;
};
