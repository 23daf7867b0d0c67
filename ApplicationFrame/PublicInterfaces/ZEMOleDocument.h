#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmEditor;

// The OLE face of a document open in an editor: what an OLE container
// holds. Its first reference is its editor's; a container that embeds the
// document takes more. An editor closed while a container still holds the
// document stays open until the last of those references goes: the
// document then tells the editor (ZEMFrmEditor::OleDocumentReleased).
class ExportedByZEMApplicationFrame ZEMOleDocument : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  ZEMOleDocument(const ZEMString& className, ZEMFrmEditor* editor);
  ~ZEMOleDocument() override;

  const ZEMString& GetClassName() const { return _className; }
  // The editor link; null once cleared or once the editor is gone.
  ZEMFrmEditor* GetEditor() const { return _editor.Get(); }
  void SetEditor(ZEMFrmEditor* editor);
  // Set by the editor's close when others still hold the document: the
  // last release then finishes that close.
  void SetCloseOnLastRelease(int on) { _closeOnLastRelease = on; }

  // 1 locks the document for a window, 0 unlocks (never below 0).
  void LockByWindow(int lock);
  int GetWindowLockCount() const { return _windowLocks; }

  // 2 when the document is embedded in a container.
  void SetEmbeddingState(int state) { _embeddingState = state; }
  int GetEmbeddingState() const { return _embeddingState; }

private:
  ZEMString _className;
  ZEMWeakRef<ZEMFrmEditor> _editor;
  int _closeOnLastRelease = 0;
  int _windowLocks = 0;
  int _embeddingState = 0;
};
