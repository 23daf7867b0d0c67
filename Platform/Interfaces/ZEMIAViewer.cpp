/*
 * Turns automation calls on viewers and viewpoints into text lines in one process-wide journal. A
 * viewer only writes the line, prefixed with its name. A viewpoint setter checks its input, stores
 * it, writes the line and then calls Changed, so a refused value leaves no trace. Load fills a
 * viewpoint without journalling, and putting a viewpoint on a viewer writes down its current
 * values.
 */
#include "ZEMIAViewer.h"

#include <cmath>
#include <sstream>

ZEMImplementClass(ZEMIAViewer, Component, ZEMBaseUnknown, Interfaces);
ZEMImplementClass(ZEMIAViewer3D, Component, ZEMIAViewer, Interfaces);
ZEMImplementClass(ZEMIAViewpoint3D, Component, ZEMBaseUnknown, Interfaces);
ZEMImplementClass(ZEMIAViewpoint2D, Component, ZEMBaseUnknown, Interfaces);
ZEMImplementClass(ZEMIAViewer2D, Component, ZEMIAViewer, Interfaces);

namespace {
// The stream's default precision keeps six significant digits, so 0.1234567 is journalled as
// 0.123457; the stored value keeps its full precision.
std::string Text(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}
// Joins the values with commas and no spaces: 1, 2.5 and 0 give "1,2.5,0", and an empty array
// gives an empty text.
std::string Text(const ZEMAutomationArray& values) {
  std::string text;
  for (double value : values) text += (text.empty() ? "" : ",") + Text(value);
  return text;
}
// The size is checked first, so an array of the wrong length is refused whatever it holds; then
// one NaN or infinity is enough to refuse it.
bool Finite(const ZEMAutomationArray& values, std::size_t count) {
  if (values.size() != count) return false;
  for (double value : values)
    if (!std::isfinite(value)) return false;
  return true;
}
void Journal(const std::string& line) { ZEMIAViewer::AutomationJournal().push_back(line); }
}  // namespace

// Callers get the journal itself, not a copy. Nothing here trims it, so it grows until a caller
// clears it.
std::vector<std::string>& ZEMIAViewer::AutomationJournal() {
  static std::vector<std::string> journal;
  return journal;
}

// With threeD 0 the result is a plain ZEMIAViewer, not a ZEMIAViewer2D. Nothing here keeps the new
// object, so the caller must look after it.
ZEMIAViewer* ZEMIAViewer::Create(const std::string& viewerName, int threeD) {
  if (threeD) return new ZEMIAViewer3D(viewerName);
  return new ZEMIAViewer(viewerName);
}

ZEMIAViewer::ZEMIAViewer(const std::string& viewerName) : _name(viewerName) {}

ZEMIAViewer::~ZEMIAViewer() = default;

void ZEMIAViewer::Write(const std::string& call) { AutomationJournal().push_back(_name + "." + call); }

// The number is written as given, so an automation true passed as -1 reads "FullScreen=-1".
void ZEMIAViewer::put_FullScreen(short on) { Write("FullScreen=" + std::to_string(on)); }

void ZEMIAViewer::Reframe() { Write("Reframe"); }

void ZEMIAViewer::ZoomIn() { Write("ZoomIn"); }

void ZEMIAViewer::ZoomOut() { Write("ZoomOut"); }

HRESULT ZEMIAViewer::NewCamera(ZEMIACamera** camera) {
  // Nulled first, so a caller that ignores E_NOTIMPL does not go on with an uninitialized pointer.
  // The call is journalled all the same.
  if (camera) *camera = nullptr;
  Write("NewCamera");
  return E_NOTIMPL;
}

ZEMIAViewpoint2D::ZEMIAViewpoint2D(const std::string& ownerName) : _name(ownerName) {}

ZEMIAViewpoint2D::~ZEMIAViewpoint2D() = default;

HRESULT ZEMIAViewpoint2D::put_Origin(const ZEMAutomationArray& origin) {
  if (!Finite(origin, 2)) return E_INVALIDARG;
  _origin = origin;
  Journal(_name + ".Viewpoint2D.Origin=" + Text(origin));
  Changed();
  return S_OK;
}

// An origin that is not two finite numbers is ignored and the former one stays.
void ZEMIAViewpoint2D::Load(const ZEMAutomationArray& origin) {
  if (Finite(origin, 2)) _origin = origin;
}

ZEMIAViewpoint3D::ZEMIAViewpoint3D(const std::string& ownerName) : _name(ownerName) {}

ZEMIAViewpoint3D::~ZEMIAViewpoint3D() = default;

void ZEMIAViewpoint3D::put_ProjectionMode(int mode) {
  _projection = mode;
  Journal(_name + ".Viewpoint3D.ProjectionMode=" + std::to_string(mode));
  Changed();
}

// Shared by the three vector properties. Origin set to 1, 2, 3 for the owner "V" writes
// "V.Viewpoint3D.Origin=1,2,3". The field is stored before Changed, so whatever that call sets off
// reads the new value.
HRESULT ZEMIAViewpoint3D::PutArray(const char* property, ZEMAutomationArray& field, const ZEMAutomationArray& values) {
  if (!Finite(values, 3)) return E_INVALIDARG;
  field = values;
  Journal(_name + ".Viewpoint3D." + property + "=" + Text(values));
  Changed();
  return S_OK;
}

// With positive set, 0 and negative values are refused as well as NaN and infinities; without it,
// being finite is enough.
HRESULT ZEMIAViewpoint3D::PutValue(const char* property, double& field, double value, bool positive) {
  if (!std::isfinite(value) || (positive && !(value > 0.0))) return E_INVALIDARG;
  field = value;
  Journal(_name + ".Viewpoint3D." + property + "=" + Text(value));
  Changed();
  return S_OK;
}

HRESULT ZEMIAViewpoint3D::put_Origin(const ZEMAutomationArray& origin) { return PutArray("Origin", _origin, origin); }
HRESULT ZEMIAViewpoint3D::put_SightDirection(const ZEMAutomationArray& sight) {
  return PutArray("SightDirection", _sight, sight);
}
HRESULT ZEMIAViewpoint3D::put_UpDirection(const ZEMAutomationArray& up) { return PutArray("UpDirection", _up, up); }
HRESULT ZEMIAViewpoint3D::put_FocusDistance(double distance) {
  return PutValue("FocusDistance", _focus, distance, true);
}
HRESULT ZEMIAViewpoint3D::put_FieldOfView(double degrees) {
  return PutValue("FieldOfView", _fieldOfView, degrees, false);
}
HRESULT ZEMIAViewpoint3D::put_Zoom(double zoom) { return PutValue("Zoom", _zoom, zoom, true); }

// Packs the whole viewpoint into one journal text, for example "o(0,0,5) s(0,0,-1) u(0,1,0) f=5
// a=30 z=1 p=1".
std::string ZEMIAViewpoint3D::Describe() const {
  return "o(" + Text(_origin) + ") s(" + Text(_sight) + ") u(" + Text(_up) + ") f=" + Text(_focus) +
         " a=" + Text(_fieldOfView) + " z=" + Text(_zoom) + " p=" + std::to_string(_projection);
}

// Neither journals nor calls Changed, so loaded values do not appear as automation writes.
void ZEMIAViewpoint3D::Load(const ZEMAutomationArray& origin, const ZEMAutomationArray& sight,
                            const ZEMAutomationArray& up, double focus, double fieldOfView, double zoom,
                            int projection) {
  _origin = origin;
  _sight = sight;
  _up = up;
  _focus = focus;
  _fieldOfView = fieldOfView;
  _zoom = zoom;
  _projection = projection;
}

ZEMIAViewer2D::ZEMIAViewer2D(const std::string& viewerName) : ZEMIAViewer(viewerName) {}

ZEMIAViewer2D::~ZEMIAViewer2D() = default;

HRESULT ZEMIAViewer2D::put_Viewpoint2D(ZEMIAViewpoint2D* viewpoint) {
  if (!viewpoint) return E_POINTER;
  // The origin is read now and the viewpoint is not kept, so later changes to it do not reach this
  // line.
  Write("Viewpoint2D=" + Text(viewpoint->get_Origin()));
  return S_OK;
}

ZEMIAViewer3D::ZEMIAViewer3D(const std::string& viewerName) : ZEMIAViewer(viewerName), _viewer(viewerName) {}

ZEMIAViewer3D::~ZEMIAViewer3D() = default;

void ZEMIAViewer3D::put_RenderingMode(int mode) { Write("RenderingMode=" + std::to_string(mode)); }

// Each call makes a new viewpoint under the viewer's name; values set on an earlier one do not
// carry over.
ZEMIAViewpoint3D* ZEMIAViewer3D::get_Viewpoint3D() { return new ZEMIAViewpoint3D(_viewer); }

HRESULT ZEMIAViewer3D::put_Viewpoint3D(ZEMIAViewpoint3D* viewpoint) {
  if (!viewpoint) return E_POINTER;
  Write("Viewpoint3D=" + viewpoint->Describe());
  return S_OK;
}
