#pragma once
#include <iosfwd>
#include <string>

class ZEMDialog;

// The person's front end of the headless toolkit: after the start and after
// each action it prints the main window as text (title, menu bar, toolbars,
// document windows, status bar, the last lines of the message log), and it
// reads one action a line from its input:
//   menu File/New          choose the menu item at that path of titles or
//                          names ("/" or ">" between them; case is ignored
//                          when nothing matches exactly); a path that ends
//                          at a menu lists its items
//   press <title or name>  press a button of an open dialog (its tabs and
//                          its OK included), else of the main window's
//                          toolbars
//   drop <file>            drop a file on the main window (it opens)
//   run <command> [words]  start a command by its identifier, as "-e" does
//   button <n>             press and release button n of the 3D mouse (when
//                          its driver runs)
//   windows                list the document windows, the current one marked
//   window <title>         make the document window of that title current
//   close                  close the current document window (its close
//                          button; the last one closes its document)
//   answer ok|cancel|yes|no  the answer of the next message box
//   show                   print the main window again
//   dump                   print the main window's whole widget tree
//   help                   the list of actions
//   quit                   start "FileExit"
// The end of the input quits as well.
class ZEMOrvixConsole {
public:
  ZEMOrvixConsole(std::istream& in, std::ostream& out);
  // Until the application ends.
  void Run();

  // One action; false when the line asked to quit.
  bool Execute(const std::string& line);
  // The main window as text, then the prompt.
  void Show();
  // Runs the loop until nothing is left to do now (bounded).
  static void Drain();
  static bool Ended();

private:
  static ZEMDialog* MainWindow();
  void Quit();
  void ListMenu(ZEMDialog* menu);

  std::istream& _in;
  std::ostream& _out;
};
