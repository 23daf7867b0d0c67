#pragma once
// A headless main frame for a benchmark, on its own settings folder; the
// queued work runs before it ends.
#include <cstdlib>
#include <memory>

#include "ZEMEventLoop.h"
#include "ZEMTestMainFrame.h"

struct ZEMBenchMainFrame {
  explicit ZEMBenchMainFrame(const char* settingsDir) {
    ::setenv("ZEM_SETTINGS_DIR", settingsDir, 1);
    frame = std::make_unique<ZEMTestMainFrame>();
    frame->Main();
  }
  ~ZEMBenchMainFrame() {
    ZEMEventLoop::Get().RunUntilIdle();
    frame->End();
  }
  std::unique_ptr<ZEMTestMainFrame> frame;
};
