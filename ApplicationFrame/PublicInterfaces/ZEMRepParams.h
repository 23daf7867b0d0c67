#pragma once
#include <cstdint>

#include "ZEMApplicationFrameExport.h"

class ZEMCmdStarter;
class ZEMDialog;

// Where a representation of a starter is made: menu or contextual menu.
enum ZEMKindOfRep : std::int32_t { ZEMKindOfRepMenu = 1, ZEMKindOfRepCtxMenu = 2 };

// A plain record of one representation built for a starter: it keeps what
// it is given, checks and owns nothing.
class ExportedByZEMApplicationFrame ZEMRepParams {
public:
  explicit ZEMRepParams(ZEMCmdStarter* starter = nullptr, ZEMDialog* dialog = nullptr,
                        ZEMKindOfRep kind = ZEMKindOfRepMenu);

  ZEMDialog* GetDialog() const { return _dialog; }
  ZEMCmdStarter* GetStarter() const { return _starter; }
  ZEMKindOfRep GetKindOfRep() const { return _kind; }

private:
  ZEMDialog* _dialog;
  ZEMCmdStarter* _starter;
  ZEMKindOfRep _kind;
};
