/*
 * Holds a number clamped to a range and renders it through a printf format supplied by the caller.
 * SetFormat vets the format before storing it, because GetValueText later passes it to snprintf
 * with exactly one double. SetRange and SetCurrentValue both send the value through Inside, which
 * keeps it within the bounds.
 */
#include "ZEMDlgSpinner.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "ZEMDialogDump.h"
#include "ZEMDlgSpinnerModifyNotification.h"

ZEMImplementClass(ZEMDlgSpinner, Component, ZEMDialog, Dialog);

namespace {
// One conversion %[-+ 0#]*[0-9]{0,2}(.[0-9]{0,2})?[feg], text around it
// without another '%' (a "%%" is a plain percent).
bool IsFloatFormat(const std::string& format) {
  bool converted = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (i + 1 < format.size() && format[i + 1] == '%') {
      ++i;
      continue;
    }
    // A second conversion would make snprintf read an argument that is not passed.
    if (converted) return false;
    std::size_t j = i + 1;
    while (j < format.size() && std::string("-+ 0#").find(format[j]) != std::string::npos) ++j;
    // Steps over a run of digits and tells whether it had at most two; none at all is fine. So
    // "%5.1f" passes and "%100f" fails.
    auto digits = [&format, &j] {
      const std::size_t from = j;
      while (j < format.size() && format[j] >= '0' && format[j] <= '9') ++j;
      return j - from <= 2;
    };
    if (!digits()) return false;
    if (j < format.size() && format[j] == '.') {
      ++j;
      if (!digits()) return false;
    }
    // This also refuses "%*f", whose star would consume an extra argument.
    if (j >= format.size() || std::string("feg").find(format[j]) == std::string::npos) return false;
    converted = true;
    i = j;
  }
  return converted;
}

std::string Number(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}
}  // namespace

ZEMDlgSpinner::ZEMDlgSpinner(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDialog(parent, name, style), _format("%g") {}

ZEMDlgSpinner::~ZEMDlgSpinner() {
  if (_modify) _modify->Release();
}

void ZEMDlgSpinner::SetFormat(const ZEMString& format) {
  _format = IsFloatFormat(format.str()) ? format : ZEMString("%g");
  Changed();
}

void ZEMDlgSpinner::SetRange(float minimum, float maximum, int steps, int mode) {
  // NaN is replaced before the swap test, because comparing with it is false and would let it
  // through. NaN and -5 become 0 and -5, then the range -5 to 0.
  if (std::isnan(minimum)) minimum = 0.0f;
  if (std::isnan(maximum)) maximum = minimum;
  if (minimum > maximum) std::swap(minimum, maximum);
  _minimum = minimum;
  _maximum = maximum;
  _steps = steps < 1 ? 1 : steps;
  _rangeMode = mode;
  // A value of 80 becomes 50 when the range shrinks to 0 to 50.
  _value = Inside(_value);
  Changed();
}

float ZEMDlgSpinner::Inside(float value) const {
  if (std::isnan(value) || value < _minimum) return _minimum;
  return value > _maximum ? _maximum : value;
}

void ZEMDlgSpinner::SetCurrentValue(float value, int notify) {
  _value = Inside(value);
  Changed();
  if (notify) Notify(GetSpinnerModifyNotification());
}

std::string ZEMDlgSpinner::GetValueText() const {
  const double value = _value;
  // The first call only measures, so a wide format cannot be cut off; the extra byte below holds
  // the terminator. A failed or empty result falls back to "%g".
  const int size = std::snprintf(nullptr, 0, _format.ConvertToChar(), value);
  if (size <= 0) return Number(_value);
  std::vector<char> text(static_cast<std::size_t>(size) + 1);
  std::snprintf(text.data(), text.size(), _format.ConvertToChar(), value);
  return std::string(text.data());
}

ZEMNotification* ZEMDlgSpinner::GetSpinnerModifyNotification() {
  return OwnNotification<ZEMDlgSpinnerModifyNotification>(_modify);
}

int ZEMDlgSpinner::UserSetValue(float value) {
  SetCurrentValue(value, 1);
  return 1;
}

void ZEMDlgSpinner::DumpState(std::string& line) const {
  line += " value=" + Number(_value) + " shown=";
  ZEMDialogDumpQuote(line, GetValueText());
  line += " range=" + Number(_minimum) + ".." + Number(_maximum) + "/" + std::to_string(_steps);
}
