#include "ZEMIAViewer.h"

ZEMImplementClass(ZEMIAViewer, Component, ZEMBaseUnknown, Interfaces);
ZEMImplementClass(ZEMIAViewer3D, Component, ZEMIAViewer, Interfaces);
ZEMImplementClass(ZEMIAViewpoint3D, Component, ZEMBaseUnknown, Interfaces);

std::vector<std::string>& ZEMIAViewer::AutomationJournal() {
  static std::vector<std::string> journal;
  return journal;
}

ZEMIAViewer* ZEMIAViewer::Create(const std::string& viewerName, int threeD) {
  if (threeD) return new ZEMIAViewer3D(viewerName);
  return new ZEMIAViewer(viewerName);
}

ZEMIAViewer::ZEMIAViewer(const std::string& viewerName) : _name(viewerName) {}

ZEMIAViewer::~ZEMIAViewer() = default;

void ZEMIAViewer::Write(const std::string& call) { AutomationJournal().push_back(_name + "." + call); }

void ZEMIAViewer::put_FullScreen(short on) { Write("FullScreen=" + std::to_string(on)); }

void ZEMIAViewer::Reframe() { Write("Reframe"); }

void ZEMIAViewer::ZoomIn() { Write("ZoomIn"); }

void ZEMIAViewer::ZoomOut() { Write("ZoomOut"); }

void ZEMIAViewpoint3D::put_ProjectionMode(int mode) {
  ZEMIAViewer::AutomationJournal().push_back(_name + ".Viewpoint3D.ProjectionMode=" + std::to_string(mode));
}

ZEMIAViewer3D::ZEMIAViewer3D(const std::string& viewerName) : ZEMIAViewer(viewerName), _viewer(viewerName) {}

ZEMIAViewer3D::~ZEMIAViewer3D() = default;

void ZEMIAViewer3D::put_RenderingMode(int mode) { Write("RenderingMode=" + std::to_string(mode)); }

ZEMIAViewpoint3D* ZEMIAViewer3D::get_Viewpoint3D() { return new ZEMIAViewpoint3D(_viewer); }
