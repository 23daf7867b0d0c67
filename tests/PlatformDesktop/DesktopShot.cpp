// Runs on an X server (under xvfb-run): starts the built orvix, waits for
// its top-level window of the given title to be mapped, grabs that window
// through Qt and saves the image.
//   DesktopShot <orvix> <title> <image.png>
// Exit: 0 shown and drawn; 2 no such window; 3 the image is blank (one
// colour); 4 orvix ended first; 5 usage or no X server.
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QThread>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

std::string Property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property) {
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
  std::string value;
  if (reply) value.assign(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
  std::free(reply);
  return value;
}

// A mapped child of the root whose name is title, or 0.
xcb_window_t FindWindow(xcb_connection_t* c, const std::string& title) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_atom_t netName = Atom(c, "_NET_WM_NAME");
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
  if (!tree) return 0;
  xcb_window_t found = 0;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
    const bool mapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (mapped && (Property(c, children[i], netName) == title || Property(c, children[i], XCB_ATOM_WM_NAME) == title))
      found = children[i];
  }
  std::free(tree);
  return found;
}

void Wait(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(20);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 5;
  QGuiApplication application(argc, argv);
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (!connection || xcb_connection_has_error(connection)) return 5;

  QProcess orvix;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("ZEM_DISPLAY");
  environment.remove("QT_QPA_PLATFORM");
  orvix.setProcessEnvironment(environment);
  orvix.setProcessChannelMode(QProcess::ForwardedChannels);
  orvix.start(QString::fromLocal8Bit(argv[1]), {});
  if (!orvix.waitForStarted(10000)) return 4;

  xcb_window_t window = 0;
  for (int attempt = 0; attempt < 300 && !window && orvix.state() == QProcess::Running; ++attempt) {
    Wait(100);
    window = FindWindow(connection, argv[2]);
  }
  int code = 0;
  if (!window) {
    code = orvix.state() == QProcess::Running ? 2 : 4;
  } else {
    Wait(1000);  // its first paint
    const QImage image = application.primaryScreen()->grabWindow(window).toImage();
    image.save(QString::fromLocal8Bit(argv[3]));
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() < 3; y += 2)
      for (int x = 0; x < image.width() && colours.size() < 3; x += 2) colours.insert(image.pixel(x, y));
    code = colours.size() < 3 ? 3 : 0;
    std::printf("window 0x%x %dx%d, %s\n", window, image.width(), image.height(), code ? "blank" : "drawn");
  }
  orvix.terminate();
  if (!orvix.waitForFinished(5000)) orvix.kill();
  orvix.waitForFinished(5000);
  xcb_disconnect(connection);
  return code;
}
