#pragma once
#include <string>

#include "ZEMEventSubscriber.h"
#include "ZEMIDocLifeEvents.h"
#include "ZEMObjectModelerExport.h"

class ZEMDocument;

// The object modeler's session: one per process, made at the first call.
// It announces on its callback manager that a save of a document begins
// (StartSaveEvent), before the document is written, and that a document is
// being initialised or removed (ZEMIDocLifeEvents names the events; they
// carry a ZEMDocumentNotification).
class ExportedByZEMObjectModeler ZEMSession : public ZEMEventSubscriber, public ZEMIDocLifeEvents {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  const char* GetStartSaveEvent() override { return StartSaveEvent(); }
  const char* GetInitializeDocumentEvent() override;
  const char* GetRemoveDocumentEvent() override;

  static ZEMSession* GetPtrSession();
  // 1 once the session was made.
  static int Exists();
  // The session, made with that name when there is none yet.
  static ZEMSession* Create_Session(const char* name);
  const std::string& GetName() const { return _name; }
  // The name of the save-start event.
  static const char* StartSaveEvent();

  // Sends the save-start event for document.
  void NotifyStartSave(ZEMDocument* document);
  // Send the document events for document (nothing for null).
  void NotifyInitializeDocument(ZEMDocument* document);
  void NotifyRemoveDocument(ZEMDocument* document);

private:
  ZEMSession() = default;
  ~ZEMSession() override;
  std::string _name;
};
