#pragma once
#include <cstddef>

#include "ZEMDialogExport.h"
#include "ZEMDlgWindow.h"

// The main document window of an application, on which menus and toolbars
// are shown.
class ExportedByZEMDialog ZEMDlgDocument : public ZEMDlgWindow {
  ZEMDeclareClass;

public:
  ZEMDlgDocument(ZEMInteractiveApplication* application, const ZEMString& name, ZEMDlgStyle style = 0);
  ZEMDlgDocument(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  // A top-level window without application.
  ZEMDlgDocument(std::nullptr_t, const ZEMString& name, ZEMDlgStyle style = 0)
      : ZEMDlgDocument(static_cast<ZEMDialog*>(nullptr), name, style) {}
  ~ZEMDlgDocument() override;
};
