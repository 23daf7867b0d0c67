#include "ZEMFrmActivateNotify.h"

#include "ZEMAfrIsTraceWithoutPtr.h"
#include "ZEMFrmEditor.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTrace.h"

namespace {
struct Notices {
  int count = 0;
  ZEMWeakRef<ZEMFrmEditor> editor;
};
Notices& Recorded() {
  static Notices notices;
  return notices;
}
}  // namespace

void ZEMFrmActivateNotify::Notify(ZEMFrmEditor* editor) {
  ++Recorded().count;
  Recorded().editor = editor;
  static const ZEMTrace trace("ACTIVEOBJECT", "Active Object");
  if (trace.IsActive())
    trace.Trace("ZEMFrmActivateNotify: the object is already UI-active in editor %p\n",
                ZEMAfrIsTraceWithoutPtr() ? nullptr : static_cast<void*>(editor));
}

int ZEMFrmActivateNotify::GetNoticeCount() { return Recorded().count; }

ZEMFrmEditor* ZEMFrmActivateNotify::GetLastEditor() { return Recorded().editor.Get(); }

void ZEMFrmActivateNotify::ResetNotices() {
  Recorded().count = 0;
  Recorded().editor.Reset();
}
