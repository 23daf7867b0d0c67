// Test feature module of the programming surface. Its general add-in
// declares the header "SrfTstShowDocument"; the command that header starts
// works on the frame only through the IUnknown-based interfaces and the two
// entry points: it shows the current document's name (read through the
// document controller) in the status bar through the frame controller, and
// retitles and disables "FileNew" through that header's ZEMICmdHeader.
#include <string>

#include "ZEMAfrControllers.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMDocument.h"
#include "ZEMExtension.h"
#include "ZEMExternalObject.h"
#include "ZEMIAfrGeneralWksAddin.h"
#include "ZEMICmdHeader.h"
#include "ZEMIDocumentController.h"
#include "ZEMIFrameController.h"
#include "ZEMInterfaceDictionary.h"

namespace {
const char* const kLibrary = "ZEMSrfTstFeature";

std::wstring Wide(const ZEMUnicodeString& text) {
  std::wstring wide;
  for (char16_t c : text.u16()) wide.push_back(static_cast<wchar_t>(c));
  return wide;
}

// The current document's name, through the controllers; empty when none.
std::wstring CurrentDocumentName(ZEMIFrameController* frame) {
  ZEMIDocumentController* controller = nullptr;
  if (frame->GetCurrentDocumentController(&controller) != S_OK || !controller) return L"";
  ZEMDocument* document = nullptr;
  std::wstring name;
  if (controller->GetDocument(&document) == S_OK && document)
    name = Wide(document->displayName().IsEmpty() ? document->StorageName() : document->displayName());
  controller->Release();
  return name;
}
}  // namespace

class ZEMSrfTstFeatureAddin : public ZEMExtension, public ZEMIAfrGeneralWksAddin {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAfrGeneralWksAddin>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  void CreateCommands() override {
    new ZEMCommandHeader(ZEMString("SrfTstShowDocument"), ZEMString(kLibrary), ZEMString("ZEMSrfTstShowDocument"),
                         nullptr, 1);
  }
  ZEMCmdContainer* CreateToolbars() override { return nullptr; }
};
ZEMImplementExtension(ZEMSrfTstFeatureAddin, CodeExtension, ZEMExtension, ZEMSrfTstFeature, "Tests");
ZEMImplementTIE(ZEMIAfrGeneralWksAddin, ZEMSrfTstFeature, ZEMSrfTstFeatureAddin);

class ZEMSrfTstShowDocument : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMSrfTstShowDocument(void*) : ZEMCommand(ZEMString("ZEMSrfTstShowDocument")) {
    ZEMIFrameController* frame = nullptr;
    if (ZEMAfrGetFrameController(&frame) == S_OK && frame) {
      const std::wstring name = CurrentDocumentName(frame);
      frame->SetMessage(0, (name.empty() ? std::wstring(L"No document") : L"Document: " + name).c_str());
      frame->Release();
    }
    if (ZEMCommandHeader* fileNew = ZEMCommandHeader::GetHeaderFromList(ZEMString("FileNew"), 1)) {
      ZEMICmdHeader* header = nullptr;
      if (fileNew->QueryInterface(ZEMICmdHeader::ClassId(), reinterpret_cast<void**>(&header)) == S_OK && header) {
        header->SetTitle(L"New (locked by the surface test)");
        header->SetAvailable(0);
        header->Release();
      }
    }
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMSrfTstShowDocument, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMSrfTstShowDocument);
