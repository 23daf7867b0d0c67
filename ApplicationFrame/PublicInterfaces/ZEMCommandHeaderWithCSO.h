#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"
#include "ZEMSysWeakRef.h"

class ZEMCSO;

// The base of the headers that follow the current editor's selection (the edit
// headers of cut, copy and paste, the activate header). Texts, icons and
// accelerators are sought under "ZEMCommandHeaderWithCSO" first.
//
// Each header, clones included, binds to the selection of the editor current
// when it is made: it checks that selection at once and
// again on every ZEMCSOChangeNotification until it is destroyed. With no
// current editor it is checked with no selection and follows nothing; a
// current editor without a selection leaves the availability as it is. The
// selection is not kept alive by its headers: it goes with its editor.
class ExportedByZEMApplicationFrame ZEMCommandHeaderWithCSO : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMCommandHeaderWithCSO(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument,
                          ZEMFrmState state);
  ZEMCommandHeaderWithCSO(const ZEMString& identifier, const ZEMString& className, const ZEMString& argument, ZEMFrmState state);
  ZEMCommandHeaderWithCSO(const ZEMString& identifier, const ZEMString& library, ZEMFrmState state);
  ZEMCommandHeaderWithCSO(const ZEMString& identifier, ZEMFrmState state);
  ~ZEMCommandHeaderWithCSO() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

  // Available when a selection is given and holds at least one element.
  virtual void CheckCSO(ZEMCSO* selection);
  void CheckCSOCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  // The selection the header follows, or null.
  ZEMCSO* GetBoundCSO() const { return _cso.Get(); }

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMCommandHeaderWithCSO(ZEMCommandHeader* source);
  // A derived class whose rule differs checks again with its own once its
  // constructor runs (the base's constructor can only run the base's rule).
  void RecheckCSO();

private:
  void BindCSO();
  ZEMWeakRef<ZEMCSO> _cso;
  // The binding ended in a check (no editor, or an editor with a selection).
  bool _checked = false;
};
