#pragma once
// For test modules: a window over a new editor of a document, showing a
// navigation 3D viewer named "Viewer", made the layout's current window.
// The caller keeps the document for the session, so that its editor
// closes with its window.
#include "ZEMDocument.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMString.h"

inline ZEMFrmWindow* ZEMTestOpenViewerWindow(ZEMFrmLayout* layout, ZEMDocument* document, const char* name) {
  auto* editor = new ZEMFrmEditor(document, nullptr);
  editor->SetName(ZEMString(name));
  auto* window = new ZEMFrmWindow(ZEMString(name), editor);
  window->SetViewer(new ZEMNavigation3DViewer(window, ZEMString("Viewer")));
  layout->SetCurrentWindow(window);
  return window;
}
