#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"

// "UserNebulon" of the header "WebBrowser": opens the user community page
// when it is made, then ends. The page is the address of the resource
// "CommunityPage.Address" of the catalogue "ZEMNebulon"; when ZEMNebulonPath
// is set, the "default.htm" found in its folders instead, and nothing when
// none holds one.
class ExportedByZEMApplicationFrame ZEMNebulon : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMNebulon(void* argument = nullptr);
  ~ZEMNebulon() override;
};
