#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMCameraType.h"
#include "ZEMUnicodeString.h"
#include "ZEMVisualizationExport.h"

// A camera of the visualization camera toolkit: a name, a type and a
// reframe flag (0 when made). Reference counted.
class ExportedByZEMVisualization ZEMVizCamera : public ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  ZEMVizCamera(const ZEMUnicodeString& name, ZEMCameraType type) : _name(name), _type(type) {}
  ~ZEMVizCamera() override;

  const ZEMUnicodeString& GetName() const { return _name; }
  void SetName(const ZEMUnicodeString& name) { _name = name; }
  ZEMCameraType GetType() const { return _type; }
  int GetReframe() const { return _reframe; }
  void SetReframe(int reframe) { _reframe = reframe; }

protected:
  void StoreType(ZEMCameraType type) { _type = type; }

private:
  ZEMUnicodeString _name;
  ZEMCameraType _type;
  int _reframe = 0;
};
