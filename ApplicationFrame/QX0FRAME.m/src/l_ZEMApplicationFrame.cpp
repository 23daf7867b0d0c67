#include "l_ZEMApplicationFrame.h"

#include "ZEMCmdContainer.h"
#include "ZEMFrmContext.h"
#include "ZEMRscCatalog.h"

namespace {
l_ZEMApplicationFrame* theFrame = nullptr;
unsigned char loadAllWorkbenches = 0;
}  // namespace

l_ZEMApplicationFrame::l_ZEMApplicationFrame() : ZEMCmdWorkshop(ZEMString("Global"), Dynamic) {
  if (!theFrame) theFrame = this;
  _context = new ZEMFrmContext();
  _accessUnderConstruction = ZEMString("Global");
}

l_ZEMApplicationFrame::~l_ZEMApplicationFrame() {
  if (theFrame == this) theFrame = nullptr;
  if (ZEMFrmContext* context = _context) {
    _context = nullptr;
    context->Release();
  }
}

l_ZEMApplicationFrame* l_ZEMApplicationFrame::GetFrame() { return theFrame; }

ZEMCmdContainer* l_ZEMApplicationFrame::GetFrameMenu() { return theFrame ? theFrame->GetMenu() : nullptr; }

void l_ZEMApplicationFrame::SetCurrentWorkshopFromContext(ZEMCmdWorkshop* workshop, int) {
  _currentWorkshop = workshop;
}

unsigned char l_ZEMApplicationFrame::GetLoadAllWorkbenches() { return loadAllWorkbenches; }

void l_ZEMApplicationFrame::SetLoadAllWorkbenches(unsigned char value) { loadAllWorkbenches = value; }

int l_ZEMApplicationFrame::TlbVisHasChanged = 0;

HRESULT l_ZEMApplicationFrame::UpdateTables(const ZEMString& name) {
  const ZEMRscCatalog* catalog = ZEMRscCatalog::Get((_accessUnderConstruction + "Alias").ConvertToChar());
  if (!catalog || name.IsEmpty()) return E_FAIL;
  ZEMString alias;
  if (catalog->GetResource((name + ".Access").ConvertToChar(), alias) != 0) return E_FAIL;
  _aliasesOfName[name.str()].push_back(alias.str());
  _namesOfAlias[alias.str()].push_back(name.str());
  return S_OK;
}

HRESULT l_ZEMApplicationFrame::GetAliasId(const ZEMString& name, ZEMString& out) const {
  auto it = _aliasesOfName.find(name.str());
  if (it == _aliasesOfName.end() || it->second.empty()) return E_FAIL;
  out = ZEMString(it->second.front());
  return S_OK;
}

HRESULT l_ZEMApplicationFrame::GetNameId(const ZEMString& alias, ZEMString& out) const {
  auto it = _namesOfAlias.find(alias.str());
  if (it == _namesOfAlias.end() || it->second.empty()) return E_FAIL;
  out = ZEMString(it->second.front());
  return S_OK;
}
