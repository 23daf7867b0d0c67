#pragma once
// The main window of the window tests, whose current document window shows
// a 3D navigation viewer of 1000 x 800 pixels, with the images of the
// in-viewer toolbars written into the test's resources.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "WindowsTestSupport.h"
#include "ZEM2DViewer.h"
#include "ZEM3DArcCircleGP.h"
#include "ZEM3DCustomRep.h"
#include "ZEM3DImagePixelGP.h"
#include "ZEM3DManipulator.h"
#include "ZEM3DPickingEvent.h"
#include "ZEM3DViewpoint.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMPixelImage.h"
#include "ZEMVisCmd.h"
#include "ZEMVisContainer.h"
#include "ZEMVisContextMenu.h"
#include "ZEMVisLayoutManager.h"
#include "ZEMVisTestCommands.h"
#include "ZEMVisToolbar.h"

struct Rgb {
  unsigned char r, g, b;
};

// A 24-bit BMP whose first pixel (top left) is background, the others fg.
inline void WriteBmp(const std::string& path, int w, int h, Rgb background, Rgb fg) {
  const int stride = (w * 3 + 3) / 4 * 4;
  std::vector<unsigned char> data(static_cast<std::size_t>(stride) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgb c = x == 0 && y == 0 ? background : fg;
      unsigned char* p = &data[static_cast<std::size_t>(h - 1 - y) * stride + x * 3];
      p[0] = c.b, p[1] = c.g, p[2] = c.r;
    }
  auto le = [](std::vector<unsigned char>& out, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  std::vector<unsigned char> file{'B', 'M'};
  le(file, 54 + static_cast<std::uint32_t>(data.size()), 4);
  le(file, 0, 4);
  le(file, 54, 4);
  le(file, 40, 4);
  le(file, static_cast<std::uint32_t>(w), 4);
  le(file, static_cast<std::uint32_t>(h), 4);
  le(file, 1, 2);
  le(file, 24, 2);
  for (int i = 0; i < 6; ++i) le(file, 0, 4);
  file.insert(file.end(), data.begin(), data.end());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                              static_cast<std::streamsize>(file.size()));
}

// Records what its buttons declare.
class RecordingContainer : public ZEMVisContainer {
public:
  explicit RecordingContainer(float scale) : ZEMVisContainer(scale) {}
  void DeclareAction(ZEMVisDialog*, ZEMVisCmdAction action) override { actions.push_back(action); }
  std::vector<int> actions;
};

class ImmersiveTest : public WindowsTest {
protected:
  ImmersiveTest() {
    ZEMVisLayoutManager::GetVisLayoutManager()->ResetCallCounts();
    ZEMVisTstLog().clear();
    WriteIcon("I_blankK3.bmp", 22, 22);
    WriteIcon("ImmersiveToolbarHandle.bmp", 8, 22);
  }
  ~ImmersiveTest() override {
    for (ZEMWeakRef<ZEMVisDialog>& element : _elements) Drop(element.Get());
    for (ZEMWeakRef<ZEMViewer>& viewer : _viewers)
      if (viewer.Get()) ZEMCommandDeletion(viewer.Get());
  }

  // <resources>/icons/<name>: a w x h image, first pixel background.
  std::string WriteIcon(const std::string& name, int w, int h, Rgb background = {240, 240, 240},
                        Rgb fg = {200, 100, 50}) {
    std::string folder = ResourceDir() + "/icons";
    ZEMWriteTestFile(folder + "/.keep", "");
    WriteBmp(folder + "/" + name, w, h, background, fg);
    return folder + "/" + name;
  }
  // The current window, showing a new viewer of that kind.
  template <class Viewer = ZEMNavigation3DViewer>
  Viewer* ShowViewer(const char* window = "doc.model") {
    auto* viewer = new Viewer();
    _viewers.emplace_back(viewer);
    OpenWindow(window)->SetViewer(viewer);
    return viewer;
  }
  // Cleaned and deleted at the end (or by Drop).
  template <class T>
  T* Keep(T* element) {
    _elements.emplace_back(element);
    return element;
  }
  static void Drop(ZEMVisDialog* element) {
    if (!element) return;
    element->Clean();
    ZEMCommandDeletion(element);
  }
  static ZEMVisLayoutManager* Manager() { return ZEMVisLayoutManager::GetVisLayoutManager(); }
  // Declared: the contextual menu holds a copy of it.
  static bool IsDeclared(const ZEMVisDialog* element) {
    ZEMVisContextMenu* menu = Manager()->GetContextMenu();
    return menu && menu->GetCopy(element);
  }
  static int Pixel(ZEMVisDialog* element, int axis) {
    int x = 0, y = 0;
    element->GetPixelPosition(x, y);
    return axis == 0 ? x : y;
  }

private:
  std::vector<ZEMWeakRef<ZEMVisDialog>> _elements;
  std::vector<ZEMWeakRef<ZEMViewer>> _viewers;
};
