#pragma once
#include <string>
#include <vector>

#include "ZEMBaseUnknown.h"
#include "ZEMInterfacesExport.h"

// The automation surface of a viewer, through which journalled operations
// go. The stand-in does not reach the viewer: it writes each call to the
// process's automation journal as "<viewer>.<call>" (AutomationJournal).
class ExportedByZEMInterfaces ZEMIAViewer : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  // One reference for the caller: a 3D one (ZEMIAViewer3D) when threeD.
  static ZEMIAViewer* Create(const std::string& viewerName, int threeD);
  static std::vector<std::string>& AutomationJournal();

  explicit ZEMIAViewer(const std::string& viewerName);
  ~ZEMIAViewer() override;

  // -1 is true.
  void put_FullScreen(short on);
  void Reframe();
  void ZoomIn();
  void ZoomOut();

protected:
  void Write(const std::string& call);

private:
  std::string _name;
};

// The automation 3D viewpoint of a 3D viewer: projection mode 0 conic,
// 1 cylindric.
class ExportedByZEMInterfaces ZEMIAViewpoint3D : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  explicit ZEMIAViewpoint3D(const std::string& viewerName) : _name(viewerName) {}
  void put_ProjectionMode(int mode);

private:
  std::string _name;
};

class ExportedByZEMInterfaces ZEMIAViewer3D : public ZEMIAViewer {
  ZEMDeclareClass;

public:
  explicit ZEMIAViewer3D(const std::string& viewerName);
  ~ZEMIAViewer3D() override;
  // The render style as automation numbers it (0 to 8).
  void put_RenderingMode(int mode);
  // One reference for the caller.
  ZEMIAViewpoint3D* get_Viewpoint3D();

private:
  std::string _viewer;
};
