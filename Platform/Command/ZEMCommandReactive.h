/*
 * Declares the extension that offers a command's analysis callbacks through an interface,
 * remembering each subscription so that it can be removed by its description.
 */
#pragma once
#include <string>
#include <vector>

#include "ZEMCommandExport.h"
#include "ZEMExtension.h"
#include "ZEMINotificationReactive.h"

// ZEMINotificationReactive of every command, over the command's own
// analysis callbacks.
class ExportedByZEMCommand ZEMCommandReactive : public ZEMExtension, public ZEMINotificationReactive {
  ZEMDeclareClass;

public:
  explicit ZEMCommandReactive(ZEMBaseUnknown* component = nullptr);
  ~ZEMCommandReactive() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  // Both bases declare the counting methods; these overrides send either path to the extension's
  // count.
  unsigned long AddRef() override { return ZEMExtension::AddRef(); }
  unsigned long Release() override { return ZEMExtension::Release(); }

  int AddAnalyseNotificationCB(ZEMCommand* sender, const char* className, const IID& iid, Method method,
                               void* data) override;
  int RemoveAnalyseNotificationCB(ZEMCommand* sender, const char* className, const IID& iid, void* data) override;

private:
  // What a removal is matched against; the cookie is what the command needs to drop the callback.
  struct Reaction {
    int cookie;
    ZEMCommand* sender;
    std::string className;
    IID iid;
    void* data;
  };
  std::vector<Reaction> _reactions;
};
