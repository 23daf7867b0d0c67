#pragma once
// An Orvix a fuzz target keeps across inputs: its end, as the host ends a
// run, then what a process end would have cleared.
#include "Orvix.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmContext.h"
#include "l_ZEMApplicationFrame.h"

inline void ZEMFuzzEndOrvix(Orvix*& application) {
  ZEMEventLoop& loop = ZEMEventLoop::Get();
  if (l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame(); letter && !letter->IsDestroying()) {
    loop.RunAsAnalysis([] { ZEMCommandHeader::StartCommand(ZEMString("FileExit")); });
    loop.RunUntilIdle();
  }
  if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->SetEditor(nullptr);
  application->EndApplication();
  ZEMCommandDeletion(application);
  application = nullptr;
  loop.RunUntilIdle();
  ZEMCommandHeaderList::SetCurrentList(nullptr);
  delete ZEMFrmHeaderList;
  ZEMCommandHeader::LastCommandName = ZEMString("");
  ZEMCommandHeader::LastCommandArgument = ZEMString("");
  if (loop.IsQuitRequested()) loop.Run();  // consumes the request, runs nothing
}
