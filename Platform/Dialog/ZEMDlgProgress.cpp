/*
 * Keeps a range and a position for a progress bar and reports a change only when a value really
 * differs.
 */
#include "ZEMDlgProgress.h"

#include <string>

ZEMImplementClass(ZEMDlgProgress, Component, ZEMDialog, Dialog);

ZEMDlgProgress::ZEMDlgProgress(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDialog(parent, name, style) {}

ZEMDlgProgress::~ZEMDlgProgress() = default;

void ZEMDlgProgress::SetRange(int minimum, int maximum) {
  if (minimum == _minimum && maximum == _maximum) return;
  _minimum = minimum;
  _maximum = maximum;
  Changed();
}

void ZEMDlgProgress::GetRange(int& minimum, int& maximum) const {
  minimum = _minimum;
  maximum = _maximum;
}

// The position is not clamped: with range 0..100, SetPos(150) is kept, and both GetPos and
// DumpState give 150.
void ZEMDlgProgress::SetPos(int position) {
  if (position == _position) return;
  _position = position;
  Changed();
}

void ZEMDlgProgress::DumpState(std::string& line) const {
  line += " range=" + std::to_string(_minimum) + ".." + std::to_string(_maximum) +
          " position=" + std::to_string(_position);
}
