#pragma once
#include "ZEMEventSubscriber.h"
#include "ZEMObjectModelerExport.h"

// Whether a roll of the documents (the warm-start save of their state) may
// take place now. The document modeler asks the one instance installed
// (none: always) and listens to its RollAvailable event, dispatched on the
// instance's callback manager when a roll becomes possible again. An
// application installs its own instance, a subclass, to answer.
class ExportedByZEMObjectModeler ZEMRollAvailability : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  ZEMRollAvailability();
  ~ZEMRollAvailability() override;

  virtual bool IsRollAvailable();

  // The installed instance, not owned; null when none.
  static ZEMRollAvailability* GetInstance();
  static void SetInstance(ZEMRollAvailability* instance);
  // What the document modeler asks: the instance's answer, true without one.
  static bool RollMayTakePlace();

  static const char* RollAvailable();
};

// The platform's switch of the stacked activation of release 5: non-zero
// when stacking is on (the default). Tests turn it off and on.
ExportedByZEMObjectModeler int ZEMIADR5();
ExportedByZEMObjectModeler void ZEMSetIADR5(int on);
