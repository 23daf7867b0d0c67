#pragma once
// The frame letter (the global workshop "Global") for the length of a test,
// with the global header list it made gone at the end.
#include "ZEMCommandHeaderList.h"
#include "l_ZEMApplicationFrame.h"

class ZEMScopedFrameLetter {
public:
  ZEMScopedFrameLetter() : _frame(new l_ZEMApplicationFrame()) {}
  ~ZEMScopedFrameLetter() {
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete ZEMFrmHeaderList;
    _frame->Release();
  }
  ZEMScopedFrameLetter(const ZEMScopedFrameLetter&) = delete;
  ZEMScopedFrameLetter& operator=(const ZEMScopedFrameLetter&) = delete;
  l_ZEMApplicationFrame* get() const { return _frame; }

private:
  l_ZEMApplicationFrame* _frame;
};
