// Runs on an X server (under xvfb-run): starts the built orvix, waits for
// its top-level window of the given title to be mapped, grabs that window
// through Qt and saves the image.
//   DesktopShot <orvix> <title> <image.png> [step ...]
// Then the steps, in order, on the windows as a person meets them (a title
// "dialog:T" names a dialog window titled T, one transient for another;
// a bare T one that is not):
//   click:<title>:<fx>:<fy>  xdotool clicks at that fraction of its size
//   type:<title>:<text>      xdotool types the text where its focus is
//   drag:<title>:<fx>:<fy>:<x>:<y>  xdotool presses at that fraction of
//                            its size, moves to (x, y) of the screen, releases
//   where:<title>            prints "where <title> <x> <y>", its place on
//                            the screen
//   shot:<title>:<image>     grabs it as above
//   gone:<title>             waits until it is no longer mapped
//   screen:<image>           grabs the whole screen
//   close:<title>            its close box (WM_DELETE_WINDOW)
//   end                      waits for orvix to end by itself
// Exit: 0 shown and drawn; 2 no such window; 3 the image is blank (one
// colour); 4 orvix ended first; 5 usage or no X server; 6 a step failed.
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

// A mapped child of the root whose name is title, or 0; "dialog:" before
// the title asks for one transient for another window.
xcb_window_t FindWindow(xcb_connection_t* c, std::string title) {
  const bool dialog = title.rfind("dialog:", 0) == 0;
  if (dialog) title = title.substr(7);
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
    if (mapped && (Property(c, children[i], netName) == title || Property(c, children[i], XCB_ATOM_WM_NAME) == title) &&
        Property(c, children[i], XCB_ATOM_WM_TRANSIENT_FOR).empty() != dialog)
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

xcb_window_t WaitForWindow(xcb_connection_t* c, const std::string& title, const QProcess& orvix) {
  xcb_window_t window = 0;
  for (int attempt = 0; attempt < 300 && !window && orvix.state() == QProcess::Running; ++attempt) {
    Wait(100);
    window = FindWindow(c, title);
  }
  return window;
}

// Grabs window into file: 0 drawn, 3 blank.
int Grab(QGuiApplication& application, xcb_window_t window, const char* file) {
  const QImage image = application.primaryScreen()->grabWindow(window).toImage();
  image.save(QString::fromLocal8Bit(file));
  QSet<QRgb> colours;
  for (int y = 0; y < image.height() && colours.size() < 3; y += 2)
    for (int x = 0; x < image.width() && colours.size() < 3; x += 2) colours.insert(image.pixel(x, y));
  const int code = colours.size() < 3 ? 3 : 0;
  std::printf("window 0x%x %dx%d, %s\n", window, image.width(), image.height(), code ? "blank" : "drawn");
  return code;
}

// The point at that fraction of the window's size, in the window.
bool PointIn(xcb_connection_t* c, xcb_window_t window, double fx, double fy, int& x, int& y) {
  xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
  if (!geometry) return false;
  x = static_cast<int>(geometry->width * fx);
  y = static_cast<int>(geometry->height * fy);
  std::free(geometry);
  return true;
}

// One step (see the top); 0 when done.
int Step(QGuiApplication& application, xcb_connection_t* c, QProcess& orvix, const std::string& step) {
  const QStringList parts = QString::fromStdString(step).split(QLatin1Char(':'));
  if (parts.size() < 2 && parts[0] != "end") return 6;
  const std::string verb = parts[0].toStdString();
  if (verb == "end") return orvix.state() == QProcess::NotRunning || orvix.waitForFinished(10000) ? 0 : 6;
  if (verb == "screen")
    return Grab(application, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, parts[1].toLocal8Bit().constData());
  // A "dialog:" title spans two parts.
  int next = 1;
  std::string title = parts[next++].toStdString();
  if (title == "dialog" && next < parts.size()) title += ":" + parts[next++].toStdString();
  if (verb == "gone") {
    for (int attempt = 0; attempt < 100 && FindWindow(c, title); ++attempt) Wait(100);
    return FindWindow(c, title) ? 6 : 0;
  }
  const xcb_window_t window = WaitForWindow(c, title, orvix);
  if (!window) return orvix.state() == QProcess::Running ? 2 : 4;
  Wait(500);  // drawn and placed
  if (verb == "shot" && next < parts.size()) return Grab(application, window, parts[next].toLocal8Bit().constData());
  int x = 0, y = 0;
  if (verb == "click" && next + 1 < parts.size()) {
    if (!PointIn(c, window, parts[next].toDouble(), parts[next + 1].toDouble(), x, y)) return 6;
    const int code = QProcess::execute("xdotool", {"mousemove", "--window", QString::number(window), QString::number(x),
                                                   QString::number(y), "click", "1"});
    Wait(500);
    return code == 0 ? 0 : 6;
  }
  if (verb == "drag" && next + 3 < parts.size()) {
    if (!PointIn(c, window, parts[next].toDouble(), parts[next + 1].toDouble(), x, y)) return 6;
    const QString toX = parts[next + 2], toY = parts[next + 3];
    // Held a moment, then in a few moves, as a hand does.
    const int code = QProcess::execute(
        "xdotool", {"mousemove", "--window", QString::number(window), QString::number(x), QString::number(y),
                    "mousedown", "1", "sleep", "0.3", "mousemove_relative", "--", "40", "-40", "sleep", "0.3",
                    "mousemove", toX, toY, "sleep", "0.3", "mousemove", toX, toY, "sleep", "0.3", "mouseup", "1"});
    Wait(500);
    return code == 0 ? 0 : 6;
  }
  if (verb == "where") {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_translate_coordinates_reply_t* at =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr);
    if (!at) return 6;
    std::printf("where %s %d %d\n", title.c_str(), at->dst_x, at->dst_y);
    std::fflush(stdout);
    std::free(at);
    return 0;
  }
  if (verb == "type" && next < parts.size()) {
    const int code = QProcess::execute("xdotool", {"type", "--delay", "80", parts.mid(next).join(QLatin1Char(':'))});
    Wait(500);
    return code == 0 ? 0 : 6;
  }
  if (verb == "close") {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(c, "WM_PROTOCOLS");
    message.data.data32[0] = Atom(c, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    Wait(1000);
    return 0;
  }
  return 6;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return 5;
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

  const xcb_window_t window = WaitForWindow(connection, argv[2], orvix);
  int code = 0;
  if (!window) {
    code = orvix.state() == QProcess::Running ? 2 : 4;
  } else {
    Wait(1000);  // its first paint
    code = Grab(application, window, argv[3]);
  }
  for (int i = 4; i < argc && code == 0; ++i) {
    code = Step(application, connection, orvix, argv[i]);
    if (code) std::printf("step %s: %d\n", argv[i], code);
  }
  if (orvix.state() == QProcess::Running) orvix.terminate();
  if (!orvix.waitForFinished(5000)) orvix.kill();
  orvix.waitForFinished(5000);
  xcb_disconnect(connection);
  return code;
}
