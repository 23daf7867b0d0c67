#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFrmDropTarget.h"

class ZEMBaseUnknown;
class ZEMICSOFilter;

// Takes dropped objects into a viewer of an editor: over an object (which
// becomes the selection and the paste's target) or over empty space, moved
// when the Ctrl key is not held and the source and the UI-active object
// allow it, else copied. Data dragged from another process comes through
// the drag channel's bounded reader (an "ISTO:" name is never resolved).
class ExportedByZEMApplicationFrame ZEMCCPDropTarget : public ZEMFrmDropTarget {
  ZEMDeclareClass;

public:
  explicit ZEMCCPDropTarget(ZEMFrmEditor* editor);
  ~ZEMCCPDropTarget() override;

  // The format number a drop of this target takes the data in (a
  // registered format, none of 0, 1 and 13).
  static constexpr unsigned short kObjectsFormatNumber = 0xC001;

  // The selection filter of the UI-activable object, asked under the
  // identifier of the workshop it works in (one reference for the
  // caller), or null.
  static ZEMICSOFilter* GetGoodCSOFilter(ZEMBaseUnknown* object);

  void DragOver(ZEMDialog* widget, unsigned long keyState, const POINTL* point, unsigned long allowed,
                unsigned long& effect) override;
  void Drop(ZEMDialog* widget, unsigned long keyState, const POINTL* point, unsigned long allowed,
            unsigned long& effect) override;
  void DragOverRep(ZEMDialog* widget, unsigned long keyState, ZEMPathElement* path, unsigned long allowed,
                   unsigned long& effect) override;
  void DropOverRep(ZEMDialog* widget, unsigned long keyState, ZEMPathElement* path, unsigned long allowed,
                   unsigned long& effect) override;

private:
  // The paste of a drop on path; answers the effect (0 when nothing was
  // pasted); failed is set when the paste itself failed.
  unsigned long PasteOn(ZEMPathElement* path, unsigned long keyState, unsigned long allowed, bool onObject,
                        bool& failed);
};
