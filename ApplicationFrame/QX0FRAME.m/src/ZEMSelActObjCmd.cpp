/*
 * Adds the leaf of the editor's UI-active object to the current selection, then sets the
 * document's creation mode to 1. All work is done in the constructor, which ends by requesting its
 * own destruction.
 */
#include "ZEMSelActObjCmd.h"

#include "ZEMCSO.h"
#include "ZEMDocument.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmEditor.h"
#include "ZEMHandle.h"
#include "ZEMPathElement.h"

ZEMImplementClass(ZEMSelActObjCmd, Component, ZEMCommand, "ApplicationFrame");
ZEMDeclareExternalFactory(ZEMSelActObjCmd);

ZEMSelActObjCmd::ZEMSelActObjCmd() : ZEMCommand(ZEMString("SelectActiveObject"), ZEMCommandModeBackground) {
  if (ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor()) {
    if (ZEMCSO* selection = editor->GetCSO()) {
      // The walk to the leaf moves a position inside the path, so it is done on a copy.
      ZEMPathElement copy(editor->GetUIActiveObject());
      copy.InitToLeafElement();
      if (ZEMBaseUnknown* leaf = copy.NextFatherElement()) {
        ZEMHandle<ZEMPathElement> path = ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement(leaf));
        selection->AddElement(path.get(), 1);
      }
    }
    if (ZEMDocument* document = editor->GetDocument()) document->SetCreationMode(1);
  }
  RequestDelayedDestruction();
}

ZEMSelActObjCmd::~ZEMSelActObjCmd() = default;
