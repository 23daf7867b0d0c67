/*
 * Stores and reads a view mode per document type in the FrameGeneral settings. The key is built
 * from the current window's document, so both functions act on whatever window is current at the
 * call; without one, reading gives 0 and writing does nothing.
 */
#include "ZEMViewModeSettings.h"

#include <string>

#include "ZEMDocument.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMSettingRepository.h"

namespace {
ZEMSettingRepository* FrameGeneral() {
  static ZEMSettingRepository* repository = nullptr;
  // Opened once, but again after the settings were forgotten (tests).
  static const bool listening = [] {
    ZEMSettingRepository::AddResetListener([] { repository = nullptr; });
    return true;
  }();
  (void)listening;
  if (!repository) repository = ZEMSettingRepository::GetRepository("FrameGeneral");
  return repository;
}

// The key of the current window's document type; empty without a current
// window or viewer.
std::string KeyFor(int customer) {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  ZEMFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  if (!window || !window->GetViewer()) return std::string();
  ZEMFrmEditor* editor = window->GetEditor();
  ZEMDocument* document = editor ? editor->GetDocument() : nullptr;
  // A document whose IsA() is Part gives RenderingStyle.Part, or CustomerViewMode.Part for a
  // nonzero customer.
  return std::string(customer ? "CustomerViewMode." : "RenderingStyle.") + (document ? document->IsA() : "Default");
}
}  // namespace

int ReadViewModeFromSettings(int customer) {
  const std::string key = KeyFor(customer);
  ZEMSettingRepository* settings = key.empty() ? nullptr : FrameGeneral();
  int mode = 0;
  // A failed read also gives 0, so callers cannot tell it from a stored 0.
  if (!settings || settings->ReadSetting(key.c_str(), mode) < 0) return 0;
  return mode;
}

void WriteViewModeToSettings(int mode, int customer) {
  const std::string key = KeyFor(customer);
  ZEMSettingRepository* settings = key.empty() ? nullptr : FrameGeneral();
  if (!settings) return;
  settings->WriteSetting(key.c_str(), mode);
  settings->SaveRepository();
}
