#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "ZEMEventSubscriber.h"
#include "ZEMHandle.h"
#include "ZEMRep.h"
#include "ZEMSysWeakRef.h"
#include "ZEMIID.h"
#include "ZEMVisualizationExport.h"

class ZEMCommandSelector;
class ZEMModelIdentificator;
class ZEMPathElement;
class ZEMViewpoint;

// Puts model objects on viewpoints. Attaching a path shows the
// representation of its leaf (through the first identifier its leaf
// answers) last in the viewpoint's representation list, and follows the
// leaf's model events: a ZEMCreate adds the created object's
// representation to a bag, a ZEMDelete takes it out, a ZEMModifyMatrix
// moves it, and every ZEMModify goes to the leaf's ModifyRep. Headless, it
// records the attach and detach calls with their arguments.
class ExportedByZEMVisualization ZEMVisManager : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  // Made at the first call, for the process.
  static ZEMVisManager* GetVisManager();

  struct Call {
    std::string name;  // "AttachTo" or "DetachFrom"
    ZEMPathElement* path;
    ZEMViewpoint* viewpoint;
    std::vector<IID> identifiers;
    ZEMCommandSelector* selector;  // null for a detach
    std::vector<int> flags;        // the integers, in order
  };

  void AttachTo(ZEMPathElement* path, ZEMViewpoint* viewpoint, const std::vector<IID>& identifiers,
                ZEMCommandSelector* selector, int furtive, int a, int b, int c, int d);
  void DetachFrom(ZEMPathElement* path, ZEMViewpoint* viewpoint, const std::vector<IID>& identifiers, int mode);

  // The object's representation through identifier (its GiveRep), null when
  // it has none; no reference for the caller.
  ZEMRep* BuildRep(const ZEMModelIdentificator& object, const IID& identifier);

  const std::vector<Call>& GetCalls() const { return _calls; }
  void ClearCalls() { _calls.clear(); }
  // How many (path leaf, viewpoint) attachments are alive.
  int GetAttachmentCount() const;

private:
  ZEMVisManager();
  ~ZEMVisManager() override;
  void ModelEventCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

  struct Attached {
    ZEMViewpoint* viewpoint;
    IID identifier;
    ZEMHandle<ZEMRep> rep;
  };
  // A leaf attached somewhere, its attachments in attach order, and its one
  // model-event subscription (cookie 0 while it has none).
  struct Leaf {
    ZEMSysWeakRef alive;
    int cookie = 0;
    std::vector<Attached> attached;
  };

  // The leaf's entry, after forgetting a gone leaf that had its address.
  Leaf* Find(ZEMBaseUnknown* leaf);
  // Forgets the leaves gone without being detached, once the table has
  // doubled since the last sweep, so that a session of many viewers pays
  // for it once per attachment, not once per attachment alive.
  void SweepGone();

  std::unordered_map<ZEMBaseUnknown*, Leaf> _leaves;
  std::size_t _sweepAt = 64;
  std::vector<Call> _calls;
};
