/*
 * Visibility calls in two scopes: four take the path of the object concerned, the other four take
 * no path and so concern the editor as a whole.
 */
#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMResult.h"

class ZEMPathElement;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIHideShow);

// Hide and show of the objects of an editor.
class ExportedByZEMApplicationFrame ZEMIHideShow : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIHideShow);

public:
  virtual HRESULT Hide(ZEMPathElement* path) = 0;
  virtual HRESULT Show(ZEMPathElement* path) = 0;
  virtual HRESULT Swap(ZEMPathElement* path) = 0;
  // The state comes back through shown, apart from the HRESULT, so check both.
  virtual HRESULT IsShown(ZEMPathElement* path, unsigned char* shown) = 0;
  virtual HRESULT HideAll() = 0;
  virtual HRESULT ShowAll() = 0;
  virtual HRESULT SwapSpace() = 0;
  virtual HRESULT IsInShownSpace(unsigned char* shown) = 0;
};

using ZEMIHideShow_var = ZEMHandle<ZEMIHideShow>;
