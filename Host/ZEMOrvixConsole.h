#pragma once
#include <iosfwd>
#include <string>

class ZEMDialog;

// The person's front end of the headless toolkit: after the start and after
// each action it prints the main window as text (title, menu bar, toolbars,
// open dialogs, document windows, status bar, the last lines of the message
// log), and it reads one action a line from its input: a verb and its words,
// such as
//   menu File/New          choose the menu item at that path
//   press <title or name>  press a button of an open dialog, else of a toolbar
//   type <editor> <text>, pick <list> <line> [activate], check <button>,
//   tab <page>, ok, cancel  the controls of the open dialogs
//   dialogs, dump [dialog] list the open dialogs, print one's widget tree
//   drag <button or list line> <toolbar> [before <button>]  while customising
// The verbs are one table in the source; "help" prints it whole. A control
// that is not there, of another kind or a line out of range gives one line
// saying so and changes nothing. The end of the input quits as well.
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

  std::istream& _in;
  std::ostream& _out;
};
