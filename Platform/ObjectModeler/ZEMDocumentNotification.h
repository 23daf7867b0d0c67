#pragma once
#include "ZEMHandle.h"
#include "ZEMNotification.h"
#include "ZEMObjectModelerExport.h"

class ZEMDocument;

// Carries the document of a session life-cycle event.
class ExportedByZEMObjectModeler ZEMDocumentNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMDocumentNotification(ZEMDocument* document);
  ~ZEMDocumentNotification() override;

  // The document, without a reference added; may be null.
  ZEMDocument* GiveDocument() const;

private:
  ZEMHandle<ZEMDocument> _document;
};
