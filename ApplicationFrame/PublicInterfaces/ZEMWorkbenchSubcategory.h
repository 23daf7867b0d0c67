#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

// A further submenu of a market in the start menu: the workbenches whose
// ".Subcategory" names it. All subcategories form one chain; a new one
// becomes its head, and destroying a subcategory destroys the ones after it,
// so destroying the head destroys the chain.
//
// Its texts come from the catalogues named after it: ".Title" from the
// messages, ".Category" and ".Position" from the resources.
class ExportedByZEMApplicationFrame ZEMWorkbenchSubcategory {
public:
  // A market list element that is longer than this and starts with it
  // stands for the subcategory named by the rest.
  static const ZEMString SubcategoryMarker;

  explicit ZEMWorkbenchSubcategory(const ZEMString& name);
  virtual ~ZEMWorkbenchSubcategory();
  ZEMWorkbenchSubcategory(const ZEMWorkbenchSubcategory&) = delete;
  ZEMWorkbenchSubcategory& operator=(const ZEMWorkbenchSubcategory&) = delete;

  static ZEMWorkbenchSubcategory* GetFirstSubcategory();
  // The first of that name in the chain, or null.
  static ZEMWorkbenchSubcategory* GetSubcategory(const ZEMString& name);

  const ZEMString& GetName() const { return _name; }
  ZEMWorkbenchSubcategory* GetNext() const { return _next; }
  void SetNext(ZEMWorkbenchSubcategory* next) { _next = next; }
  const ZEMString& GetIconName() const { return _iconName; }
  // These read the resources first.
  const ZEMUnicodeString& GetTitle();
  const ZEMString& GetPosition();
  const ZEMString& GetCategory();

private:
  void ReadResources();

  ZEMWorkbenchSubcategory* _next = nullptr;
  unsigned char _resourcesLoaded = 0;
  ZEMString _iconName{"I_WorkbenchesSubCategory"};
  ZEMString _name;
  ZEMUnicodeString _title;
  ZEMString _category{""};
  ZEMString _position{""};

  static ZEMWorkbenchSubcategory* _staticFirstSubcategory;
};
