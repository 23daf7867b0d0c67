#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMHandle.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMCommandHeader;
class ZEMDialog;
class ZEMFrmEditor;
class ZEMPathElement;

struct POINTL;

// The drop target of an editor's viewers. A text "ZEMCommandHeader:" and a
// header identifier dragged from this process's own drag source over an
// object of the current editor offers copy; dropped there, the object is
// selected and the header's command starts. A text another application
// drags is offered to the external-text services of the main document
// window first, and never names a command. The cut-and-paste drop target
// derives from it and reads its hovered path, its editor, its fatal-error
// flag and the header-drag flag.
class ExportedByZEMApplicationFrame ZEMFrmDropTarget : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  // The prefix of a dragged command header.
  static const ZEMUnicodeString sPrefixForHeaderDnD;

  explicit ZEMFrmDropTarget(ZEMFrmEditor* editor);
  ~ZEMFrmDropTarget() override;

  // The drag events: the widget under the cursor, the key state, the point
  // or the picked path, the effects allowed and the effect to answer.
  virtual void DragEnter(ZEMDialog* widget, unsigned long keyState, const POINTL* point, unsigned long allowed,
                         unsigned long& effect);
  virtual void DragOver(ZEMDialog* widget, unsigned long keyState, const POINTL* point, unsigned long allowed,
                        unsigned long& effect);
  virtual void Drop(ZEMDialog* widget, unsigned long keyState, const POINTL* point, unsigned long allowed,
                    unsigned long& effect);
  virtual void DragLeave(ZEMDialog* widget);
  virtual void DragOverRep(ZEMDialog* widget, unsigned long keyState, ZEMPathElement* path, unsigned long allowed,
                           unsigned long& effect);
  virtual void DropOverRep(ZEMDialog* widget, unsigned long keyState, ZEMPathElement* path, unsigned long allowed,
                           unsigned long& effect);
  virtual void Initialize(ZEMDialog* widget, unsigned long keyState, unsigned long allowed, unsigned long& effect);
  // The fatal-error flag, cleared by the answer.
  virtual int FatalErrorIssued();

  // 1 while a command header is dragged over a viewer of an editor that is
  // not current (the derived targets stay passive).
  static int GetHeaderDragFlag() { return headerDrag; }
  ZEMPathElement* GetHoveredPath() const { return _hovered.get(); }
  ZEMCommandHeader* GetDraggedHeader() const { return _header.Get(); }
  ZEMFrmEditor* GetEditor() const { return _editor.Get(); }

protected:
  void SetHoveredPath(ZEMPathElement* path);
  void SetEditor(ZEMFrmEditor* editor);
  void SetFatalError() { _fatalError = 1; }

private:
  void StartOfDragEvent(ZEMDialog* widget, unsigned long keyState, unsigned long allowed, unsigned long& effect);
  void DropText(unsigned long keyState, ZEMPathElement* path, unsigned long& effect);
  void Reset();
  void EditorClosed(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

  ZEMHandle<ZEMPathElement> _hovered;
  ZEMWeakRef<ZEMCommandHeader> _header;
  unsigned long _forcedEffect = 0;
  int _first = 1;
  const char* _textFormat;
  ZEMWeakRef<ZEMFrmEditor> _editor;
  int _fatalError = 0;

  static int headerDrag;
};
