#pragma once
// The frame as the host builds it, for the length of a test: envelope and
// letter, the interactive application, the main document window with its
// layout (made at first need), and the editors of the test with their
// documents. End lets everything go in the order the frame needs (the
// destructor calls it when the test did not).
#include <vector>

#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMDocument.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMHandle.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMSysWeakRef.h"
#include "l_ZEMApplicationFrame.h"

class ZEMTestMainFrame {
public:
  ZEMTestMainFrame()
      : _letter(new l_ZEMApplicationFrame()),
        _envelope(new ZEMApplicationFrame()),
        _application(new ZEMInteractiveApplication()) {}
  ~ZEMTestMainFrame() {
    End();
    _envelope->Release();
    _letter->Release();
  }
  ZEMTestMainFrame(const ZEMTestMainFrame&) = delete;
  ZEMTestMainFrame& operator=(const ZEMTestMainFrame&) = delete;

  ZEMApplicationDocument* Main() {
    if (!_main.Get()) {
      _main = new ZEMApplicationDocument(_application.Get(), _letter);
      _layout = new ZEMFrmLayout(_main->GetViewerFrame());
    }
    return _main.Get();
  }
  ZEMFrmLayout* Layout() {
    Main();
    return _layout.Get();
  }
  l_ZEMApplicationFrame* Letter() const { return _letter; }
  ZEMApplicationFrame* Envelope() const { return _envelope; }
  ZEMInteractiveApplication* Application() const { return _application.Get(); }

  // A bare editor of the layout, or one of a new document.
  ZEMFrmEditor* NewEditor(const char* name) {
    Layout();
    return Keep(new ZEMFrmEditor(), name);
  }
  ZEMFrmEditor* NewDocumentEditor(const char* name) {
    Layout();
    auto document = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
    _documents.push_back(document);
    return Keep(new ZEMFrmEditor(document.get(), nullptr), name);
  }
  // An editor of a document the test holds.
  ZEMFrmEditor* NewEditorOf(ZEMDocument* document, const char* name) {
    Layout();
    return Keep(new ZEMFrmEditor(document, nullptr), name);
  }

  void End() {
    if (_ended) return;
    _ended = true;
    if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->SetEditor(nullptr);
    for (ZEMWeakRef<ZEMFrmEditor>& editor : _editors)
      if (editor.Get()) ZEMCommandDeletion(editor.Get());
    ZEMEventLoop::Get().RunUntilIdle();
    if (_main.Get()) ZEMCommandDeletion(_main.Get());
    ZEMEventLoop::Get().RunUntilIdle();
    ZEMAfrMainWindowClosing = 0;
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete ZEMFrmHeaderList;
    ZEMEventLoop::Get().RunUntilIdle();
    if (_application.Get()) ZEMCommandDeletion(_application.Get());
    ZEMEventLoop::Get().RunUntilIdle();
    _documents.clear();
  }

private:
  ZEMFrmEditor* Keep(ZEMFrmEditor* editor, const char* name) {
    editor->SetName(ZEMString(name));
    _editors.emplace_back(editor);
    return editor;
  }

  l_ZEMApplicationFrame* _letter;
  ZEMApplicationFrame* _envelope;
  ZEMWeakRef<ZEMInteractiveApplication> _application;
  ZEMWeakRef<ZEMApplicationDocument> _main;
  ZEMWeakRef<ZEMFrmLayout> _layout;
  std::vector<ZEMWeakRef<ZEMFrmEditor>> _editors;
  std::vector<ZEMHandle<ZEMDocument>> _documents;
  bool _ended = false;
};
