/*
 * Shows times or memory figures in a toolbar title, depending on the kind given at construction.
 * Creating the toolbar representation makes the shared ZEMAfrStatusCommand if needed and registers
 * the header there; destroying the representation or the header takes it out again. While
 * registered, the header gets its titles from the command, and for kind 1 the memory icon.
 */
#include "ZEMAfrStatusHeader.h"

#include <cmath>
#include <cstdio>

#include "ZEMAfrHeaderFamily.h"
#include "ZEMAfrStatusCommand.h"

ZEMImplementClass(ZEMAfrStatusHeader, Component, ZEMFrameHeader, "ApplicationFrame");
ZEMAfrImplementHeaderResourceFile(ZEMAfrStatusHeader, ZEMFrameHeader, "ZEMAfrStatusHeader")

namespace {
// The icon of each band of 6.25 percent, band 0 first.
constexpr int kBandIcons[16] = {0, 50, 125, 187, 250, 370, 440, 500, 560, 620, 690, 750, 810, 870, 940, 999};

// -1 when the icon stays (above 100, not a number).
int Band(float occupation) {
  if (occupation <= 0 || occupation < 6.25f) return 0;
  // Band 15 runs from 93.75 up to but not including 100, so exactly 100 is taken here and larger
  // values fall through to -1.
  if (occupation == 100) return 15;
  for (int n = 1; n <= 15; ++n)
    if (n * 6.25f <= occupation && occupation < (n + 1) * 6.25f) return n;
  return -1;
}

void Unregister(ZEMAfrStatusHeader* header) {
  // Mode -1 lets the command end with its last header; Get(0) avoids making one just to leave it.
  if (ZEMAfrStatusCommand* command = ZEMAfrStatusCommand::Get(0)) command->Unregister(header, -1);
}
}  // namespace

ZEMAfrStatusHeader::ZEMAfrStatusHeader(ZEMCommandHeader* source) : ZEMFrameHeader(source) {
  if (auto* status = dynamic_cast<ZEMAfrStatusHeader*>(source)) _kind = status->_kind;
}

ZEMAfrStatusHeader::ZEMAfrStatusHeader(const ZEMString& identifier, const ZEMString& library,
                                       const ZEMString& className, void* argument, ZEMFrmState state, int kind)
    : ZEMFrameHeader(identifier, library, className, argument, state), _kind(kind) {}

ZEMAfrStatusHeader::~ZEMAfrStatusHeader() { Unregister(this); }

ZEMCommandHeader* ZEMAfrStatusHeader::Clone() { return new (std::nothrow) ZEMAfrStatusHeader(this); }

ZEMCmdRep* ZEMAfrStatusHeader::CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  ZEMAfrStatusCommand* command = ZEMAfrStatusCommand::Get(1);
  ZEMCmdRep* rep = ZEMCommandHeader::CreateToolbarRep(starter, parent);
  if (command) command->Register(this);
  ZEMUnicodeString title;
  if (_kind != 1) {
    title = ZEMUnicodeString::FromUTF8("ela: 00.00 s cpu: 00.00 s");
  } else if (command) {
    char text[96];
    std::snprintf(text, sizeof text, "occ:%4.2f%% frg:%4.2f%%", static_cast<double>(command->GetOccupation()),
                  static_cast<double>(command->GetFragmentation()));
    title = ZEMUnicodeString::FromUTF8(text);
    SetMemoryIcon(command->GetOccupation());
  } else {
    title = ZEMUnicodeString::FromUTF8("occ: 00.00 %% frg: 00.00 %%");
  }
  SetTitle(title);
  return rep;
}

void ZEMAfrStatusHeader::DestroyToolbarRep(ZEMCmdStarter* starter) {
  Unregister(this);
  ZEMCommandHeader::DestroyToolbarRep(starter);
}

HRESULT ZEMAfrStatusHeader::SetMemoryIcon(float occupation) {
  if (_kind != 1) return E_FAIL;
  const int band = Band(occupation);
  if (band < 0) return S_OK;
  char name[32];
  // An occupation of 30 lies between 25 and 31.25, band 4, and gives I_ZEMDbgVM1_250 with icon set
  // 1. Three digits are kept, so band 0 ends in 000.
  std::snprintf(name, sizeof name, "I_ZEMDbgVM%-d_%03d", ZEMAfrStatusCommand::GetIconSet(), kBandIcons[band]);
  SetIconName(ZEMString(name), 0);
  return S_OK;
}
