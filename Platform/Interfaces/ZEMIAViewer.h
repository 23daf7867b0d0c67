#pragma once
#include <string>
#include <vector>

#include "ZEMBaseUnknown.h"
#include "ZEMInterfacesExport.h"

class ZEMIACamera;

// The automation surface of a viewer, through which journalled operations
// go. It writes each call to the process's automation journal as
// "<viewer>.<call>" (AutomationJournal); the stand-in's own objects (Create)
// do not reach the viewer, a frame's derived ones also act on it.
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
  // A new camera of the viewer's view, in its document; *camera gets one
  // reference. The stand-in's own viewer journals the call and makes none
  // (E_NOTIMPL); a frame's viewer does.
  virtual HRESULT NewCamera(ZEMIACamera** camera);

protected:
  void Write(const std::string& call);
  const std::string& Name() const { return _name; }

private:
  std::string _name;
};

// An automation array: the values of a point or a direction.
using ZEMAutomationArray = std::vector<double>;

// The automation viewpoint of a 2D viewer or camera: its origin (two
// values). A put writes "<owner>.Viewpoint2D.<property>=<values>" to the
// automation journal; values that are not finite, or too few or too many,
// are refused (E_INVALIDARG) and change nothing.
class ExportedByZEMInterfaces ZEMIAViewpoint2D : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  explicit ZEMIAViewpoint2D(const std::string& ownerName);
  ~ZEMIAViewpoint2D() override;
  HRESULT put_Origin(const ZEMAutomationArray& origin);
  const ZEMAutomationArray& get_Origin() const { return _origin; }

protected:
  // After every accepted put: a camera's viewpoint writes itself back.
  virtual void Changed() {}
  void Load(const ZEMAutomationArray& origin);

private:
  std::string _name;
  ZEMAutomationArray _origin{0.0, 0.0};
};

// The automation 3D viewpoint of a 3D viewer or camera: origin, sight and
// up directions (three values each), focus distance, field of view
// (degrees), zoom; projection mode 0 conic, 1 cylindric. A put writes
// "<owner>.Viewpoint3D.<property>=<values>" to the automation journal;
// values that are not finite, a wrong count, or a focus distance or zoom
// that is not positive are refused (E_INVALIDARG) and change nothing.
class ExportedByZEMInterfaces ZEMIAViewpoint3D : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  explicit ZEMIAViewpoint3D(const std::string& ownerName);
  ~ZEMIAViewpoint3D() override;
  void put_ProjectionMode(int mode);
  int get_ProjectionMode() const { return _projection; }
  HRESULT put_Origin(const ZEMAutomationArray& origin);
  HRESULT put_SightDirection(const ZEMAutomationArray& sight);
  HRESULT put_UpDirection(const ZEMAutomationArray& up);
  HRESULT put_FocusDistance(double distance);
  HRESULT put_FieldOfView(double degrees);
  HRESULT put_Zoom(double zoom);
  const ZEMAutomationArray& get_Origin() const { return _origin; }
  const ZEMAutomationArray& get_SightDirection() const { return _sight; }
  const ZEMAutomationArray& get_UpDirection() const { return _up; }
  double get_FocusDistance() const { return _focus; }
  double get_FieldOfView() const { return _fieldOfView; }
  double get_Zoom() const { return _zoom; }

  // "o(x,y,z) s(...) u(...) f=.. a=.. z=.. p=..": how a viewer journals it.
  std::string Describe() const;

protected:
  virtual void Changed() {}
  // Takes the values without journalling them.
  void Load(const ZEMAutomationArray& origin, const ZEMAutomationArray& sight, const ZEMAutomationArray& up,
            double focus, double fieldOfView, double zoom, int projection);

private:
  HRESULT PutArray(const char* property, ZEMAutomationArray& field, const ZEMAutomationArray& values);
  HRESULT PutValue(const char* property, double& field, double value, bool positive);

  std::string _name;
  ZEMAutomationArray _origin{0.0, 0.0, 0.0};
  ZEMAutomationArray _sight{1.0, 0.0, 0.0};
  ZEMAutomationArray _up{0.0, 0.0, 1.0};
  double _focus = 1.0;
  double _fieldOfView = 30.0;
  double _zoom = 1.0;
  int _projection = 0;
};

// The automation surface of a 2D viewer.
class ExportedByZEMInterfaces ZEMIAViewer2D : public ZEMIAViewer {
  ZEMDeclareClass;

public:
  explicit ZEMIAViewer2D(const std::string& viewerName);
  ~ZEMIAViewer2D() override;
  // Journals "<viewer>.Viewpoint2D=x,y"; E_POINTER for null.
  virtual HRESULT put_Viewpoint2D(ZEMIAViewpoint2D* viewpoint);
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
  // Journals "<viewer>.Viewpoint3D=" and the viewpoint's values; E_POINTER
  // for null.
  virtual HRESULT put_Viewpoint3D(ZEMIAViewpoint3D* viewpoint);

private:
  std::string _viewer;
};
