#pragma once
#include <string>
#include <vector>

#include "ZEMDlgFrame.h"
#include "ZEMSysWeakRef.h"
#include "ZEMVisualizationExport.h"

class ZEM2DViewpoint;
class ZEMDlgContextualMenu;
class ZEMNotification;
class ZEM3DViewpoint;
class ZEMGraphicWindow;
class ZEMViewpoint;
class ZEMVizViewer;
class ZEMVizDisplayContext;
class ZEMViewpointEditor;
class ZEMI3DMultiViewpointViewer;

// A viewer: the widget a document window shows its scene in. Headless, it
// only keeps what its callers ask of it. One viewer of the process is the
// selected one, the viewer the user works in.
//
// It shows its main 3D viewpoint and the viewpoints added to it (holding a
// reference to each), in a graphic area of 1000 x 800 pixels when made,
// counts its redraws and keeps the cursor last set. VIEWER_DESTROYED goes
// out when the viewer is destroyed (sender the viewer), before its support
// and viewpoints go.
//
// It has a main 3D and a main 2D viewpoint; its main viewpoint is the 3D one
// unless it shows the 2D one (a 2D viewer always does). It reframes on its
// content, animates its main viewpoint to another (at once, counting), may
// replay or capture a recording, has a core viewer for the camera toolkit,
// and its dump line shows its main viewpoint, then a summary of its display
// context when it has one.
class ExportedByZEMVisualization ZEMViewer : public ZEMDlgFrame {
  ZEMDeclareClass;

public:
  explicit ZEMViewer(ZEMDialog* parent = nullptr, const ZEMString& name = ZEMString("Viewer"),
                     ZEMDlgStyle style = 0);
  ~ZEMViewer() override;

  // Null when none was selected or once it is gone.
  static ZEMViewer* GetSelectedViewer();
  static void SetSelectedViewer(ZEMViewer* viewer);

  static const char* VIEWER_DESTROYED();
  // Sent by the viewer (sender the viewer): the user clicked into it
  // (UserSelect: it is then the selected viewer), and its main viewpoint
  // moved (SendMainViewpointChanged, also by the zooms; its core viewer
  // tells it too).
  static const char* VIEWER_SELECTED();
  static const char* VIEWER_MAINVIEWPOINT_CHANGED();
  using ZEMDialog::UserSelect;
  void UserSelect();
  void SendMainViewpointChanged();

  // The widget its panels are shown over: the viewer itself here.
  ZEMDialog* GetMotif() { return this; }
  // Its background: a mode (0 when made), a colour of four components
  // (alpha 1), each set recorded ("BackgroundMode", "BackgroundColor").
  void SetBackgroundMode(int mode);
  int GetBackgroundMode() const { return _backgroundMode; }
  void SetBackgroundColor(float red, float green, float blue, int alpha);
  void GetBackgroundColor(float rgb[3]) const {
    for (int i = 0; i < 3; ++i) rgb[i] = _background[i];
  }
  // The callback that redraws it when the model changes; its owner
  // removes it when it lets the viewer go (recorded "RemoveUpdateCB").
  void RemoveUpdateCB();

  // The placement is kept as given. Adding one already there does nothing;
  // removing one absent is harmless.
  void AddViewpoint(ZEM3DViewpoint* viewpoint, int placement);
  void RemoveViewpoint(ZEM3DViewpoint* viewpoint);
  bool HasViewpoint(const ZEM3DViewpoint* viewpoint) const;
  int GetViewpointCount() const { return static_cast<int>(_viewpoints.size()); }
  int GetPlacement(const ZEM3DViewpoint* viewpoint) const;
  ZEM3DViewpoint* GetMain3DViewpoint() const { return _main; }
  ZEM2DViewpoint* GetMain2DViewpoint() const { return _main2D; }
  virtual ZEMViewpoint* GetMainViewpoint() const;
  void ShowMain2DViewpoint(int shown) { _shows2D = shown != 0; }

  static const char* VIEWER_END_VIEWPOINT_ANIMATION();
  // The main viewpoint of the same kind takes target's values; the
  // animations and the viewpoint animation mode of the last are counted.
  // The animation then runs until EndViewpointAnimation, called by the
  // test or at the next turn of the event loop; one started while another
  // runs joins it.
  void AnimateViewpoint(ZEMViewpoint* target);
  int IsAnimatingViewpoint() const { return _animating; }
  // Sends VIEWER_END_VIEWPOINT_ANIMATION (sender the viewer) when an
  // animation runs; nothing otherwise.
  void EndViewpointAnimation();
  int GetAnimationCount() const { return _animations; }
  int GetLastAnimationMode() const { return _lastAnimationMode; }
  // Its own reframe: the main 3D viewpoint on its content sphere.
  virtual void Reframe();
  int GetReframeCount() const { return _reframes; }
  int IsReplay() const { return _replay; }
  int IsCapture() const { return _capture; }
  void SetReplay(int replay) { _replay = replay; }
  void SetCapture(int capture) { _capture = capture; }
  ZEMVizViewer* GetVizViewer() const { return _core; }
  // What it draws lines with; null until one is set. The viewer holds a
  // reference to the context set (null removes it).
  ZEMVizDisplayContext* GetDisplayContext() const { return _context; }
  void SetDisplayContext(ZEMVizDisplayContext* context);

  void DumpState(std::string& line) const override;

  ZEMGraphicWindow* GetSupport() const { return _support; }
  void GetGraphicSize(int& width, int& height) const {
    width = _width;
    height = _height;
  }
  // The user resized the viewer: GRAPHICWINDOW_RESIZE on the support.
  void SetGraphicSize(int width, int height);

  // Answers the cursor set before.
  unsigned int SetCursor(unsigned int cursor);
  unsigned int GetCursor() const { return _cursor; }
  void Draw() { ++_draws; }
  int GetDrawCount() const { return _draws; }

  // The dynamic quality it draws with while the view moves: level of
  // detail and pixel culling; each call is counted.
  void SetDynamicQuality(float levelOfDetail, int pixelCulling);
  void GetDynamicQuality(float& levelOfDetail, int& pixelCulling) const {
    levelOfDetail = _dynamicLOD;
    pixelCulling = _dynamicCull;
  }
  int GetDynamicQualityCount() const { return _dynamicQualityCalls; }

  // The contextual menu being offered, null outside a request. A request
  // (the user's right click, with the viewer event at the pointer) drops
  // the previous menu, makes a new one, sends ZEMContext (the event as its
  // data) on the viewer under its class name so that subscribers fill the
  // menu, and opens it; once closed, it goes at the end of the turn with
  // its items.
  ZEMDlgContextualMenu* GetContextualMenu() const { return _contextualMenu.Get(); }
  void RequestContextualMenu(ZEMNotification* event);
  // The menu and its items go at once.
  void CloseContextualMenu();
  void ContextualMenuShownCB(ZEMCommand* sender, ZEMNotification* notification, void* data);

  int LogicalDeath() override;

  // The render style, a mask of 20 bits (0xFFFFF; shading, 0x1, when made).
  // ViewMode answers the bits of mask that are set (-1: all of them).
  int ViewMode(int mask = -1) const { return _viewMode & mask; }
  void SetViewMode(int bits, int on);
  // The whole render style at once.
  void SetViewMode(int mode) { _viewMode = mode; }

  // Its own view operations, each recorded in the call log ("FullScreen",
  // "ZoomIn", "ZoomOut", "Reframe", "Draw", "PreviousViewpoint",
  // "NextViewpoint"; the last 64), which the dump line does not show.
  void SetFullScreen(int on);
  int GetFullScreen() const { return _fullScreen; }
  // By the square root of 2: a 3D focus divided (the target stays), a 2D
  // zoom multiplied; ZoomOut the other way.
  void ZoomIn();
  void ZoomOut();
  void Redraw() {
    Draw();
    Record("Draw");
  }
  const std::vector<std::string>& GetCalls() const { return _calls; }
  void ClearCalls() { _calls.clear(); }

  // The viewpoints it went through: SaveViewpoint keeps the main 3D
  // viewpoint as the previous one (and forgets the next ones).
  void SaveViewpoint();
  int HasPreviousViewpoint() const { return _previous.empty() ? 0 : 1; }
  int HasNextViewpoint() const { return _next.empty() ? 0 : 1; }
  void GoToPreviousViewpoint();
  void GoToNextViewpoint();

  // Its 2D and 3D viewpoint editors, both there when made; a viewer may
  // drop them (RemoveViewpointEditors).
  ZEMViewpointEditor* GetViewpointEditor(int index) const { return index == 0 ? _editors[0] : index == 1 ? _editors[1] : nullptr; }
  void RemoveViewpointEditors();

  // Its multi-viewpoint display, null unless it has one.
  ZEMI3DMultiViewpointViewer* GetMultiViewpointViewer() const { return _multi; }
  ZEMI3DMultiViewpointViewer* MakeMultiViewpointViewer();

  // Adds a call to the call log (the platform's operations on a viewer).
  void Record(std::string call);

protected:
  // What a viewer kind adds to the dump line after the viewpoint's values.
  virtual void DumpModes(std::string& line) const;

private:
  void DumpViewpoint(std::string& line) const;

  struct Placed {
    ZEM3DViewpoint* viewpoint;
    int placement;
  };
  std::vector<Placed> _viewpoints;
  ZEM3DViewpoint* _main;
  ZEM2DViewpoint* _main2D;
  ZEMGraphicWindow* _support;
  ZEMVizViewer* _core;
  ZEMVizDisplayContext* _context = nullptr;
  bool _shows2D = false;
  int _animations = 0;
  int _lastAnimationMode = 0;
  int _animating = 0;
  int _reframes = 0;
  int _replay = 0;
  int _capture = 0;
  int _width = 1000;
  int _height = 800;
  unsigned int _cursor = 1;
  int _draws = 0;
  bool _destroyedSent = false;
  float _dynamicLOD = 0.0f;
  int _dynamicCull = -1;
  int _dynamicQualityCalls = 0;
  ZEMWeakRef<ZEMDlgContextualMenu> _contextualMenu;
  int _viewMode = 0x1;
  int _fullScreen = 0;
  std::vector<std::string> _calls;
  std::vector<ZEM3DViewpoint*> _previous;
  std::vector<ZEM3DViewpoint*> _next;
  ZEMViewpointEditor* _editors[2] = {nullptr, nullptr};
  ZEMI3DMultiViewpointViewer* _multi = nullptr;
  int _backgroundMode = 0;
  float _background[3] = {0.0f, 0.0f, 0.0f};
};
