/*
 * Turns a widget tree into text by a depth-first walk: DumpTree builds one line, appends it to the
 * shared output string, then calls itself for the children, so a parent's line comes before
 * theirs. Both exported functions are thin entries to the local helpers.
 */
#include "ZEMDialogDump.h"

#include <cstdio>

#include "ZEMDialog.h"

namespace {

void AppendQuoted(std::string& out, const std::string& text) {
  out += '"';
  // Read as unsigned so that UTF-8 bytes from 0x80 up take the plain branch; as negative chars
  // they would pass the c < 0x20 test and be escaped.
  for (unsigned char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02X", c);
          out += hex;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

void DumpTree(const ZEMDialog* widget, int depth, std::string& out) {
  // Returning here drops the whole subtree, since the recursion below is never reached.
  if (!widget || widget->IsDestroyed()) return;
  std::string line(static_cast<std::size_t>(depth) * 2, ' ');
  line += widget->IsA();
  line += ' ';
  AppendQuoted(line, widget->GetName().str());
  if (!widget->GetTitle().IsEmpty()) {
    line += " title=";
    AppendQuoted(line, widget->GetTitle().ToUTF8());
  }
  if (widget->GetVisibility() == ZEMDlgHide) line += " hidden";
  if (widget->GetSensitivity() == ZEMDlgDisable) line += " disabled";
  widget->DumpState(line);
  if (!widget->GetAcceleratorString().IsEmpty()) {
    line += " accel=";
    AppendQuoted(line, widget->GetAcceleratorString().ToUTF8());
  }
  if (!widget->GetIconName(0).IsEmpty()) {
    line += " icon=";
    AppendQuoted(line, widget->GetIconName(0).str());
  }
  out += line;
  out += '\n';
  // Child numbers start at 1 and run up to and including the count.
  for (int n = 1; n <= widget->GetChildCount(); ++n) DumpTree(widget->GetChildFromChildNumber(n), depth + 1, out);
}

}  // namespace

std::string ZEMDialogDump(const ZEMDialog* widget) {
  std::string out;
  DumpTree(widget, 0, out);
  return out;
}

void ZEMDialogDumpQuote(std::string& out, const std::string& text) { AppendQuoted(out, text); }
