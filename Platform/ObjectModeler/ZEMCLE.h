#pragma once
#include "ZEMCallbackManager.h"
#include "ZEMFormat.h"
#include "ZEMObjectModelerExport.h"

// The object clipboard: what the clipboard channel holds, as its listeners
// see it. Each close of the clipboard channel sends the modification event
// on it; its formats are those the clipboard holds.
class ExportedByZEMObjectModeler ZEMCLE : public ZEMCallbackManager {
  ZEMDeclareClass;

public:
  ZEMCLE();
  ~ZEMCLE() override;
  static const char* IsModifiedEvent();
  ZEMListPtrZEMFormat GetFormats() const;
  // Sends the modification event.
  void Modified();
};

// The process's object clipboard (never null; not referenced for the caller).
ExportedByZEMObjectModeler ZEMCLE* ZEMGetObjectClipboard();
