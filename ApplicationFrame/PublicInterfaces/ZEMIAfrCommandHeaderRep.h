#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"

class ZEMAfrCommandHeaderRep;
class ZEMDialog;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIAfrCommandHeaderRep);

// What a module's dialog command header implements to supply the widgets
// of its menu item, toolbar control and contextual-menu item. Each answers
// 0 on success, with the widgets' object in rep.
class ExportedByZEMApplicationFrame ZEMIAfrCommandHeaderRep : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIAfrCommandHeaderRep);

public:
  virtual HRESULT CreateToolbarRep(const ZEMDialog* parent, ZEMAfrCommandHeaderRep*& rep) = 0;
  virtual HRESULT CreateMenuRep(const ZEMDialog* parent, ZEMAfrCommandHeaderRep*& rep) = 0;
  virtual HRESULT CreateCtxMenuRep(const ZEMDialog* parent, ZEMAfrCommandHeaderRep*& rep) = 0;
};
