/*
 * Measures the time and memory use of this process, once when the command is made and then at each
 * timer tick while the callback is active. A tick arms the next one, takes new figures and calls
 * the virtual Refresh. Figures come from the source a caller has set, else from the system.
 */
#include "ZEMSysStsBaseCmd.h"

#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

#include "ZEMEventLoop.h"

ZEMImplementClass(ZEMSysStsBaseCmd, Component, ZEMCommand, Command);

ZEMSysStsBaseCmd* ZEMSysStsBaseCmd::S_Command = nullptr;

namespace {
ZEMSysStsBaseCmd::FigureSource& Source() {
  static ZEMSysStsBaseCmd::FigureSource source;
  return source;
}

float Percent(double part, double whole) { return whole > 0 ? static_cast<float>(100.0 * part / whole) : 0.0f; }

// Resident pages, from /proc/self/statm (second field).
double ResidentBytes() {
  long size = 0, resident = 0;
  FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return 0;
  const int read = std::fscanf(statm, "%ld %ld", &size, &resident);
  std::fclose(statm);
  // The file counts pages: 2560 pages of 4096 bytes give 10485760 bytes.
  return read == 2 && resident > 0 ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) : 0;
}
}  // namespace

ZEMSysStsBaseCmd::ZEMSysStsBaseCmd()
    : ZEMCommand(ZEMString("ZEMSysStsBaseCmd"), ZEMCommandModeBackground), _start(ZEMEventLoop::Get().Now()) {
  // Take and not Measure: a virtual Refresh called from here would not reach a derived class.
  Take();
}

ZEMSysStsBaseCmd::~ZEMSysStsBaseCmd() {
  // The time-out was given a plain pointer to this command, so it goes first.
  DeactivateCallback();
  if (S_Command == this) S_Command = nullptr;
}

void ZEMSysStsBaseCmd::ActivateCallback() {
  // A second time-out would double the ticks.
  if (_active) return;
  _active = 1;
  ZEMEventLoop::Get().AddTimeOut(Period, this, nullptr, &ZEMSysStsBaseCmd::TickCB);
}

void ZEMSysStsBaseCmd::DeactivateCallback() {
  if (!_active) return;
  _active = 0;
  ZEMEventLoop::Get().RemoveTimeOut(Period, this);
}

void ZEMSysStsBaseCmd::TickCB(ZEMCommand* command, void*) {
  auto* status = static_cast<ZEMSysStsBaseCmd*>(command);
  // Returning before the next time-out is added ends the series.
  if (!status->_active || status->IsDestroyed()) return;
  // Armed again first: a refresh may deactivate it.
  ZEMEventLoop::Get().AddTimeOut(Period, status, nullptr, &ZEMSysStsBaseCmd::TickCB);
  status->Measure();
}

void ZEMSysStsBaseCmd::Measure() {
  Take();
  Refresh();
}

void ZEMSysStsBaseCmd::Take() {
  // The first call gets the source, the second runs it.
  const ZEMSysStsFigures figures = Source() ? Source()() : MeasureProcess(_start);
  _elapsed = figures.elapsed;
  _cpu = figures.cpu;
  _fragmentation = figures.fragmentation;
  _occupation = figures.occupation;
}

void ZEMSysStsBaseCmd::SetFigureSource(FigureSource source) { Source() = std::move(source); }

ZEMSysStsFigures ZEMSysStsBaseCmd::MeasureProcess(long long start) {
  ZEMSysStsFigures figures;
  figures.elapsed = static_cast<float>(ZEMEventLoop::Get().Now() - start) / 1000.0f;
  timespec cpu{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu) == 0)
    figures.cpu = static_cast<float>(cpu.tv_sec) + static_cast<float>(cpu.tv_nsec) / 1e9f;
  const double physical = static_cast<double>(sysconf(_SC_PHYS_PAGES)) * static_cast<double>(sysconf(_SC_PAGESIZE));
  figures.occupation = Percent(ResidentBytes(), physical);
  const struct mallinfo2 heap = mallinfo2();
  // 25 MB free in an arena of 100 MB gives 25; an empty arena gives 0.
  figures.fragmentation = Percent(static_cast<double>(heap.fordblks), static_cast<double>(heap.arena));
  return figures;
}
