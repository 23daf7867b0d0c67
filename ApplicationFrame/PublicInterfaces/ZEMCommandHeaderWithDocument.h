#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmLayout;

// A header whose command needs the current editor's document: available when
// made (or cloned) while the current editor has one.
class ExportedByZEMApplicationFrame ZEMCommandHeaderWithDocument : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMCommandHeaderWithDocument(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument,
                             ZEMFrmState state);
  // The command header's other forms.
  ZEMCommandHeaderWithDocument(const ZEMString& identifier, const ZEMString& className, const ZEMString& argument,
                             ZEMFrmState state);
  ZEMCommandHeaderWithDocument(const ZEMString& identifier, const ZEMString& library, ZEMFrmState state);
  ZEMCommandHeaderWithDocument(const ZEMString& identifier, ZEMFrmState state);
  ~ZEMCommandHeaderWithDocument() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  // Run by every constructor (and so by Clone) only: the availability found
  // then is kept.
  virtual void CheckEditor();
  ZEMFrmLayout* GetLayout() const { return _layout.Get(); }

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMCommandHeaderWithDocument(ZEMCommandHeader* source);

private:
  void Check();
  // Taken from the current layout by every constructor, never counted.
  ZEMWeakRef<ZEMFrmLayout> _layout;
};
