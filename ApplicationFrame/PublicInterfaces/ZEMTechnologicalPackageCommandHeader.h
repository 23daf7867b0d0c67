#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The technological-package command, which follows the UI-active object of
// its editor: available when the technological-package module's owner of
// that object accepts (ZEMITPUIOwnerFinder), or, on an object the module
// does not know, when the object is plugged into a document cluster.
// Without a current editor it is unavailable.
class ExportedByZEMApplicationFrame ZEMTechnologicalPackageCommandHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMTechnologicalPackageCommandHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument,
                                       ZEMFrmState state);
  ZEMTechnologicalPackageCommandHeader(const ZEMString& identifier, const ZEMString& className, const ZEMString& argument, ZEMFrmState state);
  ZEMTechnologicalPackageCommandHeader(const ZEMString& identifier, const ZEMString& library, ZEMFrmState state);
  ZEMTechnologicalPackageCommandHeader(const ZEMString& identifier, ZEMFrmState state);
  ~ZEMTechnologicalPackageCommandHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  // The subscription to the editor's UI-active changes, 0 when none.
  int GetUIActiveCallback() const { return _uiActiveCallback; }

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMTechnologicalPackageCommandHeader(ZEMCommandHeader* source);

private:
  void AddCB();
  void RemoveCB();
  // Takes the availability the UI-active object gives.
  void CheckUIActive();
  void UIActiveChangedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  int _uiActiveCallback = 0;
};
