#pragma once
// The binding of a selection-dependent header to the selection of the editor
// current when the header is made.
#include "ZEMCSO.h"
#include "ZEMCSOChangeNotification.h"
#include "ZEMCommandHeader.h"
#include "ZEMFrmEditor.h"
#include "ZEMSysWeakRef.h"

enum class ZEMAfrCSOBinding { NoEditor, NoSelection, Bound };

// With a current editor that has a selection: the selection in selection,
// and method subscribed on its change notification. The selection is held
// weakly: it goes with its editor, and the objects in it with it, even
// while the headers bound to it live on in a template list.
inline ZEMAfrCSOBinding ZEMAfrBindToCSO(ZEMCommandHeader* header, ZEMSubscriberMethod method,
                                        ZEMWeakRef<ZEMCSO>& selection) {
  selection = nullptr;
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  if (!editor) return ZEMAfrCSOBinding::NoEditor;
  ZEMCSO* cso = editor->GetCSO();
  if (!cso) return ZEMAfrCSOBinding::NoSelection;
  selection = cso;
  header->AddCallback(static_cast<ZEMCallbackManager*>(cso), ZEMCSOChangeNotification::ClassName(), method);
  return ZEMAfrCSOBinding::Bound;
}

inline void ZEMAfrUnbindFromCSO(ZEMCommandHeader* header, ZEMWeakRef<ZEMCSO>& selection) {
  if (ZEMCSO* cso = selection.Get()) header->RemoveSubscriberCallbacks(static_cast<ZEMCallbackManager*>(cso));
  selection = nullptr;
}
