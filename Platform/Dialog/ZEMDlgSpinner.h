#pragma once
#include <string>

#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

// A slider with a value field: a number between a minimum and a maximum,
// moved in steps, shown with a printf format of one floating conversion
// ("%2.1f"). The value is kept as it was set, never snapped to a step, but
// always within the range: a value outside it stops at the nearer bound,
// one that is not a number at the minimum.
class ExportedByZEMDialog ZEMDlgSpinner : public ZEMDialog {
  ZEMDeclareClass;

public:
  ZEMDlgSpinner(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgSpinner() override;

  // A format that is not one conversion of f, e or g (flags, width and
  // precision of at most two digits allowed) shows as "%g".
  void SetFormat(const ZEMString& format);
  const ZEMString& GetFormat() const { return _format; }

  // steps: the number of steps from minimum to maximum (at least 1); mode
  // is recorded only. Bounds given the wrong way round are swapped; the
  // value is brought inside.
  void SetRange(float minimum, float maximum, int steps, int mode);
  float GetMinimum() const { return _minimum; }
  float GetMaximum() const { return _maximum; }
  int GetSteps() const { return _steps; }
  int GetRangeMode() const { return _rangeMode; }
  // The size of one step.
  float GetStep() const { return (_maximum - _minimum) / static_cast<float>(_steps); }

  // With notify non-zero the modify notification is sent, also when the
  // value does not change.
  void SetCurrentValue(float value, int notify);
  float GetCurrentValue() const { return _value; }
  // The value as the spinner shows it, through its format.
  std::string GetValueText() const;

  ZEMNotification* GetSpinnerModifyNotification();

  // " value=<v> shown=\"<text>\" range=<min>..<max>/<steps>"
  void DumpState(std::string& line) const override;

protected:
  friend class ZEMDialogDriver;
  // The user moved it or typed a value.
  virtual int UserSetValue(float value);

private:
  float Inside(float value) const;

  ZEMString _format;
  float _minimum = 0.0f;
  float _maximum = 100.0f;
  int _steps = 100;
  int _rangeMode = 0;
  float _value = 0.0f;
  ZEMNotification* _modify = nullptr;
};
