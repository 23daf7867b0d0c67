#pragma once
#include "ZEMEventSubscriber.h"
#include "ZEMObjectModelerExport.h"

class ZEMDocument;

// The object modeler's session: one per process, made at the first call.
// It announces on its callback manager that a save of a document begins
// (StartSaveEvent), before the document is written.
class ExportedByZEMObjectModeler ZEMSession : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  static ZEMSession* GetPtrSession();
  // The name of the save-start event.
  static const char* StartSaveEvent();

  // Sends the save-start event for document.
  void NotifyStartSave(ZEMDocument* document);

private:
  ZEMSession() = default;
  ~ZEMSession() override;
};
