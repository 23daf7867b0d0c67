#pragma once
#include <deque>
#include <iosfwd>
#include <memory>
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
// While a long task runs inside one action (under the progress panel), the
// console prints the panel's lines as they change, and a "press" of the
// panel's button typed meanwhile reaches it at once (its immediate-press
// hook); any other line waits for the task to end.
// The verbs are one table in the source; "help" prints it whole. A control
// that is not there, of another kind or a line out of range gives one line
// saying so and changes nothing. The end of the input quits as well.
class ZEMOrvixConsole {
public:
  ZEMOrvixConsole(std::istream& in, std::ostream& out);
  ~ZEMOrvixConsole();
  // Until the application ends.
  void Run();

  // One action; false when the line asked to quit.
  bool Execute(const std::string& line);
  // The main window as text, then the prompt.
  void Show();
  // Runs the loop until nothing is left to do now (bounded).
  static void Drain();
  static bool Ended();

  // What the console does when the application refreshes the screen from
  // inside a long action.
  void Refresh();

  class Display;

private:
  static ZEMDialog* MainWindow();
  void Quit();
  // The next line: one that waited for a task first, then the input's.
  bool NextLine(std::string& line);
  // True when a whole line can be read without waiting.
  bool LineWaiting() const;

  std::istream& _in;
  std::ostream& _out;
  std::deque<std::string> _waiting;
  std::string _shownProgress;
  std::unique_ptr<Display> _display;
};
