/*
 * Links workbench subcategories into one static list, newest first, and finds them by name.
 * Construction puts an object at the head; destruction cuts the list at that object and deletes
 * the older ones behind it. Title, category and position come from the catalogues named after the
 * subcategory, read once, when a getter first needs them.
 */
#include "ZEMWorkbenchSubcategory.h"

#include "ZEMMsgCatalog.h"
#include "ZEMRscCatalog.h"

const ZEMString ZEMWorkbenchSubcategory::SubcategoryMarker("#marqueur de sous-categorie#");

ZEMWorkbenchSubcategory* ZEMWorkbenchSubcategory::_staticFirstSubcategory = nullptr;

// Members initialise in declaration order, so _name must be declared before _title, which reads
// it. The name serves as title until a catalogue supplies one.
ZEMWorkbenchSubcategory::ZEMWorkbenchSubcategory(const ZEMString& name)
    : _next(_staticFirstSubcategory),
      _name(name.IsNull() ? ZEMString("") : name),
      _title(ZEMUnicodeString::FromUTF8(_name.view())) {
  _staticFirstSubcategory = this;
}

ZEMWorkbenchSubcategory::~ZEMWorkbenchSubcategory() {
  // The ones after this go with it; whoever pointed at this no longer does.
  if (_staticFirstSubcategory == this) {
    _staticFirstSubcategory = nullptr;
  } else {
    for (ZEMWorkbenchSubcategory* before = _staticFirstSubcategory; before; before = before->_next)
      if (before->_next == this) {
        before->_next = nullptr;
        break;
      }
  }
  // Iteratively: a long chain must not recurse.
  ZEMWorkbenchSubcategory* next = _next;
  _next = nullptr;
  while (next) {
    ZEMWorkbenchSubcategory* after = next->_next;
    // Unlinked before the delete, so that its own destructor finds no followers to delete a second
    // time.
    next->_next = nullptr;
    delete next;
    next = after;
  }
}

ZEMWorkbenchSubcategory* ZEMWorkbenchSubcategory::GetFirstSubcategory() { return _staticFirstSubcategory; }

ZEMWorkbenchSubcategory* ZEMWorkbenchSubcategory::GetSubcategory(const ZEMString& name) {
  for (ZEMWorkbenchSubcategory* at = _staticFirstSubcategory; at; at = at->_next)
    if (at->_name == name) return at;
  return nullptr;
}

void ZEMWorkbenchSubcategory::ReadResources() {
  if (_resourcesLoaded) return;
  // Set before the lookups: a catalogue that is absent now is not tried again.
  _resourcesLoaded = 1;
  const char* name = _name.ConvertToChar();
  if (const ZEMMsgCatalog* messages = ZEMMsgCatalog::Get(name)) {
    // For a subcategory "Draft" the keys are Draft.Title, Draft.Category and Draft.Position.
    const ZEMUnicodeString title = messages->BuildMessage((_name + ".Title").ConvertToChar());
    if (!title.IsEmpty()) _title = title;
  }
  if (const ZEMRscCatalog* resources = ZEMRscCatalog::Get(name)) {
    ZEMString value;
    if (resources->GetResource((_name + ".Category").ConvertToChar(), value) == 0 && !value.IsNull())
      _category = value;
    // Emptied so that the category read above cannot pass for the position.
    value = ZEMString();
    if (resources->GetResource((_name + ".Position").ConvertToChar(), value) == 0 && !value.IsNull())
      _position = value;
  }
}

const ZEMUnicodeString& ZEMWorkbenchSubcategory::GetTitle() {
  ReadResources();
  return _title;
}

const ZEMString& ZEMWorkbenchSubcategory::GetPosition() {
  ReadResources();
  return _position;
}

const ZEMString& ZEMWorkbenchSubcategory::GetCategory() {
  ReadResources();
  return _category;
}
