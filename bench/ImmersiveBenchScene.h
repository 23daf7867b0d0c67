/*
 * Builds a complete in-viewer scene for a benchmark and takes it down again. The constructor
 * writes grey bitmaps, points the environment at their folder, makes a header list current, then
 * makes the layout, window and viewer. What a benchmark adds goes through Keep, directly or by way
 * of AddButtons, and the destructor works through that record before it deletes the viewer,
 * window, layout and list. Scenes share the environment and the current header list, so they are
 * used one after another.
 */
#pragma once
// The in-viewer benchmarks' scene: a layout whose current window shows a
// 3D navigation viewer of 1000 x 800 pixels, 22-pixel icons in a resource
// folder of their own, and the toolbars and buttons made in it (cleaned
// and deleted at the end).
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ZEM3DViewpoint.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMVisCmd.h"
#include "ZEMVisToolbar.h"

inline void WriteGreyBmp(const std::string& path, int w, int h) {
  // BMP rows are padded to a multiple of 4 bytes: 22 pixels take 66 bytes, so the stride is 68 and
  // a 22 x 22 file has 54 + 68 * 22 = 1550 bytes.
  const int stride = (w * 3 + 3) / 4 * 4;
  std::vector<unsigned char> file(54 + static_cast<std::size_t>(stride) * h, 128);
  // Writes the n low bytes of v, lowest first, as BMP headers need on a host of either byte order.
  auto put = [&file](std::size_t at, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) file[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  file[0] = 'B', file[1] = 'M';
  put(2, static_cast<std::uint32_t>(file.size()), 4);
  put(6, 0, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(w), 4);
  put(22, static_cast<std::uint32_t>(h), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  // The buffer was filled with 128, so the remaining header fields, compression among them, must
  // be zeroed.
  for (std::size_t at = 30; at < 54; ++at) file[at] = 0;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                              static_cast<std::streamsize>(file.size()));
}

struct ImmersiveViewerScene {
  ImmersiveViewerScene() : list(new ZEMCommandHeaderList(1)) {
    const std::string root = "/tmp/zem-bench-immersive";
    std::filesystem::create_directories(root + "/icons");
    WriteGreyBmp(root + "/icons/I_blankK3.bmp", 22, 22);
    WriteGreyBmp(root + "/icons/ImmersiveToolbarHandle.bmp", 8, 22);
    WriteGreyBmp(root + "/icons/IconBox.bmp", 12, 12);
    ::setenv("ZEM_RESOURCE_PATH", root.c_str(), 1);
    ::setenv("ZEM_SETTINGS_DIR", (root + "/settings").c_str(), 1);
    ZEMCommandHeaderList::SetCurrentList(list);
    layout = new ZEMFrmLayout();
    window = new ZEMFrmWindow(ZEMString("bench.model"), nullptr);
    layout->SetCurrentWindow(window);
    viewer = new ZEMNavigation3DViewer();
    viewer->GetMain3DViewpoint()->SetOrigin(ZEMMathPoint(0, 0, 300));
    viewer->GetMain3DViewpoint()->SetFocus(300);
    window->SetViewer(viewer);
  }
  ~ImmersiveViewerScene() {
    // A toolbar is kept before its buttons, so it also goes before them; the viewer that shows
    // them goes after them all.
    for (ZEMVisDialog* element : elements) {
      element->Clean();
      ZEMCommandDeletion(element);
    }
    ZEMCommandDeletion(viewer);
    ZEMCommandDeletion(window);
    ZEMCommandDeletion(layout);
    // Pending work is done while the header list is still current and alive.
    ZEMEventLoop::Get().RunUntilIdle();
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete list;
  }
  ImmersiveViewerScene(const ImmersiveViewerScene&) = delete;
  ImmersiveViewerScene& operator=(const ImmersiveViewerScene&) = delete;

  // Kept, cleaned and deleted at the end, in the order made.
  template <class T>
  T* Keep(T* element) {
    elements.push_back(element);
    return element;
  }
  // n buttons on headers of their own in parent.
  std::vector<ZEMVisCmd*> AddButtons(ZEMVisDialog* parent, int n, int declare) {
    std::vector<ZEMVisCmd*> buttons;
    for (int k = 0; k < n; ++k) {
      // made counts over the whole scene, so names never repeat: two toolbars of three buttons get
      // BenchVis0 to BenchVis5.
      auto* header = new ZEMCommandHeader(ZEMString("BenchVis" + std::to_string(made++)), 1);
      buttons.push_back(Keep(new ZEMVisCmd(header, parent, declare)));
    }
    return buttons;
  }

  ZEMCommandHeaderList* list;
  ZEMFrmLayout* layout;
  ZEMFrmWindow* window;
  ZEMNavigation3DViewer* viewer;
  std::vector<ZEMVisDialog*> elements;
  int made = 0;
};
